#include "devices/gps/gps_reader.hpp"

#include "devices/gps/gps_initialisation.hpp"
#include "devices/gps/nmea_display_record.hpp"

namespace korvane {

NmeaReadResult GpsReader::Read(std::string_view line, NmeaCaller caller) {
  const bool live = caller == NmeaCaller::GpsSource;
  if (live) p_.own.GpsLineHeard();
  const NmeaLineKind kind = ClassifyNmeaLine(line);
  switch (kind) {
    case NmeaLineKind::Astral:
      if (live) StartupDialogue();
      return {kind, std::nullopt};
    case NmeaLineKind::ChecksumWrong:
      if (live) ++p_.state.checksumRejected;
      return {kind, std::nullopt};
    case NmeaLineKind::NotNmea:
      return {kind, std::nullopt};
    case NmeaLineKind::Sentence:
      break;
  }
  const NmeaFields fields(line);
  const NmeaSentenceType type = SentenceTypeOf(line);
  const NmeaReading reading = ReadNmeaFields(type, fields);
  if (live) ApplyLiveReading(p_.state, reading, OwnStationUpdate::On, p_.own);
  // Both callers draw.
  if (reading.position) p_.display.DrawGpsPosition(*reading.position);
  const NmeaDisplayRecord record = DisplayRecordOf(type, fields);
  p_.display.ShowOnNmeaDisplay(NmeaDisplayShow{line, reading, record});
  return {kind, reading};
}

void GpsReader::WriteToGpsPort(std::string_view text) {
  if (!p_.port.GpsPortOpen()) return;
  p_.port.WriteToGpsPort(text);
  p_.port.ShowWrittenLine(text);
  p_.clock.Delay(kGpsWritePause);
}

void GpsReader::InitialiseGps() { WriteToGpsPort(InitialisationSentence(p_.own.InitialisationValues())); }

void GpsReader::StartupDialogue() {
  ++p_.state.astralLines;
  const ClockSeconds now = p_.clock.CurrentSeconds();
  if (now - p_.state.lastStartupDialogue <= kAstralDialogueInterval) return;
  p_.state.lastStartupDialogue = now;
  WriteToGpsPort(kAstralQuery);
  p_.clock.Delay(kAstralQueryPause);
  InitialiseGps();
  for (const std::string_view request : kAstralLoggingRequests) WriteToGpsPort(request);
}

}  // namespace korvane
