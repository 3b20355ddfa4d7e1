// Recording fakes for the reception interfaces: tests assert the transcript.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/external_readers.hpp"
#include "core/reception_effects.hpp"
#include "core/reception_state.hpp"
#include "platform/clock.hpp"

namespace korvane::fakes {

struct SoundRecord {
  int event = 0;
  std::string callsign;
  bool operator==(const SoundRecord&) const = default;
};

class RecordingReceptionEffects final : public ReceptionEffects {
 public:
  void PlaySoundEvent(int event, std::string_view callsign) override {
    sounds.push_back({event, std::string(callsign)});
  }
  void ShowStatusLine0(std::string_view text) override { statusLines.emplace_back(text); }
  void NoticeListRefresh(FourCharCode listKind) override { listNotices.push_back(listKind); }
  void RedrawStationOnMaps(int stationIndex) override { redraws.push_back(stationIndex); }
  bool StationLogOpen() override { return stationLogOpen; }
  void WriteStationLog(std::string_view line) override { stationLog.emplace_back(line); }
  void CheckMessageResend(int stationIndex) override { resendChecks.push_back(stationIndex); }
  void PacketHistoryAppended(std::string_view source, int stationIndex) override {
    historyAppends.push_back({std::string(source), stationIndex});
  }
  void PacketHistoryTrimmed() override { ++historyTrims; }
  void CountPacketStatistics(char portCode) override { statisticsPorts.push_back(portCode); }
  void OpenMapCentredOn(int stationIndex, InternalPoint point) override {
    mapsOpened.push_back({stationIndex, point});
  }
  void MarkQueriedArea(InternalPoint centre, std::int32_t radiusMiles) override {
    queriedAreas.push_back({centre, radiusMiles});
  }
  void Beep() override { ++beeps; }
  void MessageRecordChanged(int messageIndex) override { messageRows.push_back(messageIndex); }
  void MessageTableRebuilt() override { ++messageRebuilds; }
  void ShowMessageList() override { ++messageListShown; }
  void LogMessage(std::string_view source, std::string_view messageField) override {
    messageLog.push_back({std::string(source), std::string(messageField)});
  }

  std::vector<int> SoundEvents() const {
    std::vector<int> events;
    for (const SoundRecord& s : sounds) events.push_back(s.event);
    return events;
  }
  std::vector<std::string> ListNoticeTexts() const {
    std::vector<std::string> texts;
    for (FourCharCode code : listNotices) texts.push_back(FourCCText(code));
    return texts;
  }
  void Forget() { *this = RecordingReceptionEffects{}; }

  bool stationLogOpen = false;
  std::vector<SoundRecord> sounds;
  std::vector<std::string> statusLines;
  std::vector<FourCharCode> listNotices;
  std::vector<int> redraws;
  std::vector<std::string> stationLog;
  std::vector<int> resendChecks;
  std::vector<std::pair<std::string, int>> historyAppends;
  int historyTrims = 0;
  std::vector<char> statisticsPorts;
  std::vector<std::pair<int, InternalPoint>> mapsOpened;
  std::vector<std::pair<InternalPoint, std::int32_t>> queriedAreas;
  int beeps = 0;
  std::vector<int> messageRows;
  int messageRebuilds = 0;
  int messageListShown = 0;
  std::vector<std::pair<std::string, std::string>> messageLog;
};

// The device readers, replaced by canned results.
class FakeExternalReaders final : public ExternalReaders {
 public:
  int ReadNmeaForStation(std::string_view sentence, DecodedReport& report) override {
    nmeaSentences.emplace_back(sentence);
    report.longitude = nmeaReport.longitude;
    report.latitude = nmeaReport.latitude;
    report.altitude = nmeaReport.altitude;
    report.course = nmeaReport.course;
    report.speed = nmeaReport.speed;
    report.time = nmeaReport.time;
    return nmeaFix;
  }
  void ReadDirectionFinding(std::string_view field, Station& station) override {
    dfFields.emplace_back(field);
    station.dfBearing = dfBearing;
    station.dfQuality = dfQuality;
  }

  DecodedReport nmeaReport;
  int nmeaFix = -1;
  std::int16_t dfBearing = 0;
  std::int16_t dfQuality = 0;
  std::vector<std::string> nmeaSentences;
  std::vector<std::string> dfFields;
};

// A reception fixture's parts in one place: state, recording effects, a
// manual clock and the context over them.
struct ReceptionRig {
  explicit ReceptionRig(ReceptionCapacities capacities = {}, ClockSeconds start = 3'900'000'000u)
      : state(capacities), clock(start), context{state, effects, clock, &readers, nullptr} {}

  ReceptionState state;
  RecordingReceptionEffects effects;
  ManualClock clock;
  FakeExternalReaders readers;
  ReceptionContext context;
};

}  // namespace korvane::fakes
