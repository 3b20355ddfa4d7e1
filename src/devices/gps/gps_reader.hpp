// The NMEA reader of the running program: every line a GPS source gives
// (the GPS port, a TNC port that carries GPS sentences, gpsd) and every
// NMEA line of a replay comes here.
//
// A live line first starts the silence counter again. The "ASTRAL"
// announcement of a live source runs the start-up dialogue. A sentence
// whose checksum is present and wrong is counted and not used. Any other
// sentence is read; a live one updates the GPS state and the own station,
// and with drawing a position is drawn and the sentence goes to the NMEA
// display. Lines that are no NMEA sentence are passed over.
#pragma once

#include <optional>
#include <string_view>

#include "devices/gps/gps_effects.hpp"
#include "devices/gps/gps_state.hpp"
#include "devices/gps/nmea_reading.hpp"
#include "platform/clock.hpp"

namespace korvane {

// Who hands the reader a line, which decides what the line may change:
// a GPS source is live, updates the own station and draws; a replay only
// draws.
enum class NmeaCaller : std::uint8_t { GpsSource, Replay };

// Written to the GPS port, each text is followed by this pause (units of
// 16 ms).
inline constexpr int kGpsWritePause = 20;

struct NmeaReadResult {
  NmeaLineKind kind = NmeaLineKind::NotNmea;
  std::optional<NmeaReading> reading{};  // set for a sentence that was read
};

struct GpsReaderParts {
  GpsState& state;
  GpsOwnStation& own;
  GpsDisplay& display;
  GpsPortLink& port;
  Clock& clock;
};

class GpsReader {
 public:
  explicit GpsReader(GpsReaderParts parts) : p_(parts) {}

  // Reads one line; returns what the line was and, for a sentence, what
  // was read from it.
  NmeaReadResult Read(std::string_view line, NmeaCaller caller);

  // Sends the initialisation sentence (also the NMEA display's "U" key).
  void InitialiseGps();
  // When the GPS port is open: the text written, offered to the raw-line
  // display, and the 20-unit pause.
  void WriteToGpsPort(std::string_view text);

 private:
  void StartupDialogue();

  GpsReaderParts p_;
};

}  // namespace korvane
