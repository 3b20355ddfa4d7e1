// OutgoingReports: what the reception side asks the transmit side to send
// now: answers to queries, the acknowledgements of received messages and
// own messages of the message table. The transmit subsystem implements it
// (message sender, status and object reports); tests record it. Texts
// handed over here carry no control bytes; fields that came from the air
// are cleaned again by the transmit side before they reach a TNC.
#pragma once

#include <string_view>

namespace korvane {

class OutgoingReports {
 public:
  virtual ~OutgoingReports() = default;
  // A message to `addressee` without number, sent on the port with this port code.
  virtual void SendMessage(std::string_view addressee, std::string_view text, char portCode) = 0;
  // The own status text, now.
  virtual void SendOwnStatus(char portCode) = 0;
  // One own object (its station index), now.
  virtual void SendOwnObject(int stationIndex, char portCode) = 0;
  // The acknowledgement «:SENDER   :ack12» of message `number` from `sender`, now.
  virtual void SendAcknowledgement(std::string_view sender, std::string_view number, char portCode) = 0;
  // One record of the message table sent now on its own port code (the
  // message send): its line, then its last-sent time and counts.
  virtual void SendMessageRecord(int messageIndex) = 0;
};

// Sends nothing (the decode tool, until the transmit side is connected).
class NullOutgoingReports final : public OutgoingReports {
 public:
  void SendMessage(std::string_view, std::string_view, char) override {}
  void SendOwnStatus(char) override {}
  void SendOwnObject(int, char) override {}
  void SendAcknowledgement(std::string_view, std::string_view, char) override {}
  void SendMessageRecord(int) override {}
};

}  // namespace korvane
