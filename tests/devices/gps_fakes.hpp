// Recording fakes of the GPS reader's effects: the own station, the
// drawing and NMEA display, and the GPS port, in one ordered transcript.
#pragma once

#include <string>
#include <vector>

#include "devices/gps/gps_effects.hpp"
#include "devices/gps/gps_reader.hpp"
#include "platform/clock.hpp"

namespace korvane::testing {

class RecordingGpsEffects final : public GpsOwnStation, public GpsDisplay, public GpsPortLink {
 public:
  void GpsLineHeard() override { ++linesHeard; }
  void MoveOwnStation(InternalPoint p) override {
    own = p;
    Add("own " + std::to_string(p.x) + "/" + std::to_string(p.y));
  }
  void SetOwnAltitude(std::int32_t feet) override { Add("altitude " + std::to_string(feet)); }
  void SetOwnMotion(std::int16_t course, std::int16_t speed) override {
    Add("motion " + std::to_string(course) + "/" + std::to_string(speed));
  }
  GpsInitialisationValues InitialisationValues() override { return initialisation; }

  void DrawGpsPosition(InternalPoint p) override { Add("draw " + std::to_string(p.x) + "/" + std::to_string(p.y)); }
  void ShowOnNmeaDisplay(const NmeaDisplayShow& show) override {
    Add("display " + std::string(show.sentence) + " status " + std::to_string(show.reading.statusCode));
  }

  bool GpsPortOpen() const override { return portOpen; }
  void WriteToGpsPort(std::string_view text) override {
    written.emplace_back(text);
    Add("write " + std::string(text));
  }
  void ShowWrittenLine(std::string_view text) override { Add("raw " + std::string(text)); }

  void Add(std::string entry) { transcript.push_back(std::move(entry)); }

  int linesHeard = 0;
  InternalPoint own;
  bool portOpen = true;
  GpsInitialisationValues initialisation;
  std::vector<std::string> written;
  std::vector<std::string> transcript;
};

// A reader over a fresh state with recording effects.
struct GpsReaderRig {
  GpsState state;
  RecordingGpsEffects effects;
  ManualClock clock{3'800'000'000u};
  GpsReader reader{GpsReaderParts{state, effects, effects, effects, clock}};
};

}  // namespace korvane::testing
