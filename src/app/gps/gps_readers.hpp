// The GPS reader's two roads besides the GPS sources, in the running
// program: NMEA sentences in other stations' packets (the reception core
// hands them over as ExternalReaders), and the NMEA lines of a log import
// (which move the import's GPS position and are drawn, but change neither
// the GPS state nor the own station).
#pragma once

#include "app/gps/gps_own_station.hpp"
#include "app/replay/intake_replay_targets.hpp"
#include "core/external_readers.hpp"
#include "devices/gps/gps_reader.hpp"
#include "devices/gps/import_gps_position.hpp"

namespace korvane {

struct ApplicationState;

class ApplicationGpsReaders final : public ExternalReaders, public ReplayDeviceReaders {
 public:
  explicit ApplicationGpsReaders(ApplicationState& state);

  // ExternalReaders
  int ReadNmeaForStation(std::string_view sentence, DecodedReport& report) override;
  // A received direction-finding report: the station's bearing and quality.
  void ReadDirectionFinding(std::string_view field, Station& station) override;

  // ReplayDeviceReaders
  void StartGpsFromOwnPosition() override;
  void ReadNmeaSentence(std::string_view sentence) override;
  // A direction-finding line of an imported log, from the import's GPS position.
  void ReadDirectionFinding(std::string_view line) override;

  const ImportGpsPosition& importPosition() const { return import_; }

 private:
  // A replay writes nothing to the receiver.
  class NoGpsPort final : public GpsPortLink {
   public:
    bool GpsPortOpen() const override { return false; }
    void WriteToGpsPort(std::string_view) override {}
    void ShowWrittenLine(std::string_view) override {}
  };

  ApplicationState& state_;
  ApplicationGpsStation station_;
  NoGpsPort noPort_;
  GpsReader reader_;
  ImportGpsPosition import_;
};

}  // namespace korvane
