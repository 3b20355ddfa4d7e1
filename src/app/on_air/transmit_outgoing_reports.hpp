// The transmit side's answer to what the reception side asks it to send
// now (replies to message queries, the own status, one own object, the
// acknowledgements of received messages, own messages of the message
// table): each goes out through the send line, with every field that came
// from the air cleaned by the air-text sanitiser first.
#pragma once

#include "app/objects/own_object_table.hpp"
#include "core/outgoing_reports.hpp"
#include "tx/transmit_context.hpp"

namespace korvane {

class TransmitOutgoingReports final : public OutgoingReports {
 public:
  // With the own-object table an own object goes out in its own form
  // (object, item or weather object); without it in the object form.
  explicit TransmitOutgoingReports(TransmitContext& context, const OwnObjectTable* ownObjects = nullptr)
      : context_(context), ownObjects_(ownObjects) {}
  void SendMessage(std::string_view addressee, std::string_view text, char portCode) override;
  void SendOwnStatus(char portCode) override;
  void SendOwnObject(int stationIndex, char portCode) override;
  void SendAcknowledgement(std::string_view sender, std::string_view number, char portCode) override;
  void SendMessageRecord(int messageIndex) override;

 private:
  TransmitContext& context_;
  const OwnObjectTable* ownObjects_;
};

}  // namespace korvane
