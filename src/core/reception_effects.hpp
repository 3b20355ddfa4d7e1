// ReceptionEffects: everything the line intake, the station table and the
// decoders do outside their own state. The shell implements it (sounds,
// status strips, list windows, maps, logs, messaging); tests record it with
// RecordingReceptionEffects (tests/support/core_fakes.hpp).
//
// Every operation has an empty default, so an implementation overrides only
// what it carries and new effects can be added without breaking the others.
#pragma once

#include <string_view>

#include "core/coordinates.hpp"
#include "core/list_kinds.hpp"
#include "platform/four_char_code.hpp"

namespace korvane {

// Sound event numbers raised by reception.
namespace sound_event {
inline constexpr int kStationMoved = 1000;
inline constexpr int kTncConnected = 1001;
inline constexpr int kNewStation = 1002;
inline constexpr int kNewMessage = 3000;
inline constexpr int kNewBulletin = 3001;
inline constexpr int kSelectiveQuery = 6000;
inline constexpr int kLowTempAlarm = 6001;
inline constexpr int kHiTempAlarm = 6002;
inline constexpr int kDeltaTempAlarm = 6003;
inline constexpr int kProximityWarning = 6005;
inline constexpr int kProximityDanger = 6006;
inline constexpr int kHighWindAlarm = 8000;
}  // namespace sound_event

// The list kinds of the list refresh notice (always sent under the class
// 'LIST') are in core/list_kinds.hpp.

class ReceptionEffects {
 public:
  virtual ~ReceptionEffects() = default;

  // Raise a numbered sound event; `callsign` names the station for the
  // alarms that carry one (empty otherwise).
  virtual void PlaySoundEvent(int /*event*/, std::string_view /*callsign*/ = {}) {}
  // Line 0 of the status display ("Invalid callsign", ...).
  virtual void ShowStatusLine0(std::string_view /*text*/) {}
  // Tell the list windows of one kind to rebuild (class 'LIST').
  virtual void NoticeListRefresh(FourCharCode /*listKind*/) {}
  // Redraw one station on every map window.
  virtual void RedrawStationOnMaps(int /*stationIndex*/) {}
  // The station log: new stations are written only while it is open.
  virtual bool StationLogOpen() { return false; }
  virtual void WriteStationLog(std::string_view /*line*/) {}
  // A station with own messages pending was heard from a port: the message
  // store checks whether to resend.
  virtual void CheckMessageResend(int /*stationIndex*/) {}
  // The packet history got a record (`source` is the callsign whose
  // station information window must redraw; index < 0 for none).
  virtual void PacketHistoryAppended(std::string_view /*source*/, int /*stationIndex*/) {}
  // The packet history dropped its older half: station information windows rebuild.
  virtual void PacketHistoryTrimmed() {}
  // The packet-statistics hook: one packet read from a port with this code.
  virtual void CountPacketStatistics(char /*portCode*/) {}
  // Open the map that best covers `point`, centred on it (Mic-E emergency).
  virtual void OpenMapCentredOn(int /*stationIndex*/, InternalPoint /*point*/) {}
  // Mark the area of a "?APRS?" area query on the maps.
  virtual void MarkQueriedArea(InternalPoint /*centre*/, std::int32_t /*radiusMiles*/) {}

  // Messaging. The system beep.
  virtual void Beep() {}
  // One record of the message table changed: the message list window
  // refreshes its row when it is open.
  virtual void MessageRecordChanged(int /*messageIndex*/) {}
  // Records of the message table moved or went (compaction, the drop of the
  // four oldest, Clear Messages): the message list window rebuilds its lines.
  virtual void MessageTableRebuilt() {}
  // A new message to the own callsign: open the message list window or bring
  // it to the front, and refresh it.
  virtual void ShowMessageList() {}
  // The "Message Logging" log (written only while it is open): a message
  // heard on a port, its source and the information field as received.
  virtual void LogMessage(std::string_view /*source*/, std::string_view /*messageField*/) {}
};

// Effects that go nowhere (the decode tool, benchmarks).
class NullReceptionEffects final : public ReceptionEffects {};

}  // namespace korvane
