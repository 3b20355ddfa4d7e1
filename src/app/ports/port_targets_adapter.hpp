// The ports' targets in the running program: TNC lines go to the line
// intake as heard live on their port ("1" or "2"), the port lines into the
// APRS, NMEA and direction-finding logs as they arrive, the device lines to
// the readers, and the raw lines and blocks to the windows that show them.
#pragma once

#include <functional>
#include <string_view>

#include "app/logging/log_set.hpp"
#include "app/settings/settings_record.hpp"
#include "core/reception_state.hpp"
#include "devices/port_readers.hpp"
#include "devices/port_targets.hpp"

namespace korvane {

class ApplicationPortTargets final : public PortTargets {
 public:
  ApplicationPortTargets(LogSet& logs, ReceptionContext& reception, const SettingsRecord& settings,
                         PortReaders& readers)
      : logs_(logs), reception_(reception), settings_(settings), readers_(readers) {}

  HandOffSettings Settings() const override;
  void TakeTncLine(std::string_view line, char portCode) override;
  void LogAprsLine(std::string_view line) override { logs_.LogAprsLine(line); }
  void LogNmeaSentence(std::string_view sentence) override { logs_.LogNmeaSentence(sentence); }
  void LogDirectionFindingLine(std::string_view line) override { logs_.LogRdfLine(line); }
  void ReadNmeaSentence(std::string_view sentence) override { readers_.ReadNmeaSentence(sentence); }
  void ReadWeatherData(std::int16_t weatherStationType, std::string_view data) override {
    readers_.ReadWeatherData(weatherStationType, data);
  }
  void ReadDirectionFinding(std::string_view line) override { readers_.ReadDirectionFinding(line); }
  void ShowRawLine(std::string_view line, int kind) override;
  void TerminalBlock(PortRole role, std::string_view bytes) override;
  bool TerminalActive(PortRole role) const override;

  // The active window's raw-line display and the terminal windows attach
  // here; unset, they take nothing (and no terminal is active).
  std::function<void(std::string_view line, int kind)> rawLineDisplay;
  std::function<void(PortRole role, std::string_view bytes)> terminalBlock;
  std::function<bool(PortRole role)> terminalActive;
  // Every line heard on a TNC port, after the intake (the igate's radio side).
  std::function<void(std::string_view line, char portCode)> heardOnRadio;

 private:
  LogSet& logs_;
  ReceptionContext& reception_;
  const SettingsRecord& settings_;
  PortReaders& readers_;
};

}  // namespace korvane
