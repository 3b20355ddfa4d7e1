// The transmit side's answer to what the reception side asks it to send
// now (replies to message queries, the own status, one own object, the
// acknowledgements of received messages, own messages of the message
// table): each goes out through the send line, with every field that came
// from the air cleaned by the air-text sanitiser first.
#pragma once

#include "core/outgoing_reports.hpp"
#include "tx/transmit_context.hpp"

namespace korvane {

class TransmitOutgoingReports final : public OutgoingReports {
 public:
  explicit TransmitOutgoingReports(TransmitContext& context) : context_(context) {}
  void SendMessage(std::string_view addressee, std::string_view text, char portCode) override;
  void SendOwnStatus(char portCode) override;
  void SendOwnObject(int stationIndex, char portCode) override;
  void SendAcknowledgement(std::string_view sender, std::string_view number, char portCode) override;
  void SendMessageRecord(int messageIndex) override;

 private:
  TransmitContext& context_;
};

}  // namespace korvane
