// OutgoingReports: what the reception side asks the transmit side to send
// now, in answer to queries. The transmit subsystem implements it (message
// sender, status and object reports); tests record it. Texts handed over
// here carry no control bytes.
#pragma once

#include <string_view>

namespace korvane {

class OutgoingReports {
 public:
  virtual ~OutgoingReports() = default;
  // A message to `addressee`, sent on the port with this port code.
  virtual void SendMessage(std::string_view addressee, std::string_view text, char portCode) = 0;
  // The own status text, now.
  virtual void SendOwnStatus(char portCode) = 0;
  // One own object (its station index), now.
  virtual void SendOwnObject(int stationIndex, char portCode) = 0;
};

// Sends nothing (the decode tool, until the transmit side is connected).
class NullOutgoingReports final : public OutgoingReports {
 public:
  void SendMessage(std::string_view, std::string_view, char) override {}
  void SendOwnStatus(char) override {}
  void SendOwnObject(int, char) override {}
};

}  // namespace korvane
