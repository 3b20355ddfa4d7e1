// The four passes over the message table that the minute step runs. The
// message table owns its records and their selection rules; the schedule
// only decides at which minutes each pass runs.
#pragma once

namespace korvane {

class MessagePasses {
 public:
  virtual ~MessagePasses() = default;
  // Every minute: unacknowledged outgoing messages sent fewer than
  // `retryLimit` times, and pending acknowledgements.
  virtual void MessagePass(int retryLimit) = 0;
  // Minutes 0, 20 and 40: outgoing bulletins.
  virtual void BulletinPass() = 0;
  // The announcement slot: outgoing announcements.
  virtual void AnnouncementPass() = 0;
  // Minutes 0, 18, 36 and 54 while weather-service messaging is on.
  virtual void AlertPass() = 0;
};

// Passes over an empty message table.
class NullMessagePasses final : public MessagePasses {
 public:
  void MessagePass(int) override {}
  void BulletinPass() override {}
  void AnnouncementPass() override {}
  void AlertPass() override {}
};

}  // namespace korvane
