#include "app/on_air/transmit_outgoing_reports.hpp"

#include "app/objects/own_object_lines.hpp"
#include "tx/message_lines.hpp"
#include "tx/message_table_passes.hpp"
#include "tx/object_report.hpp"
#include "tx/send_line.hpp"
#include "tx/transmit_sends.hpp"

namespace korvane {

namespace {

// Object reports leave a pause after each, like the scheduled ones.
constexpr int kObjectPause = 5;

}  // namespace

void TransmitOutgoingReports::SendMessage(std::string_view addressee, std::string_view text, char portCode) {
  // Query replies carry no message number; the message line cleans the
  // addressee and the text, which may echo a received header.
  SendLine(context_, portCode, MessageLine(addressee, text, {}), 0);
}

void TransmitOutgoingReports::SendOwnStatus(char portCode) { SendStatus(context_, portCode); }

void TransmitOutgoingReports::SendOwnObject(int stationIndex, char portCode) {
  StationTable& stations = context_.reception.stations;
  if (!stations.ValidIndex(stationIndex)) return;
  const ReportTime now{context_.clock.CurrentSeconds(), context_.settings.utcOffsetHours};
  const Station& station = stations[stationIndex];
  const OwnObject* entry = ownObjects_ != nullptr ? ownObjects_->Find(station.callsign.str()) : nullptr;
  SendLine(context_, portCode, OwnObjectLine(station, entry, ObjectLiveness::Live, now), kObjectPause);
}

void TransmitOutgoingReports::SendAcknowledgement(std::string_view sender, std::string_view number, char portCode) {
  SendLine(context_, portCode, AcknowledgementLine(sender, number), 0);
}

void TransmitOutgoingReports::SendMessageRecord(int messageIndex) { korvane::SendMessageRecord(context_, messageIndex); }

}  // namespace korvane
