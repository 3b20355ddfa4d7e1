// The TNC Settings dialog: paths, the ten start-up commands, port switches,
// message retries, the TNC configuration and the GPS options, with the
// make buttons that load the built-in command sets.
#include <algorithm>

#include "app/settings/settings_defaults.hpp"
#include "app/settings/settings_dialogs.hpp"
#include "app/settings/tnc_command_sets.hpp"

namespace korvane {

namespace {

inline constexpr std::int16_t kMinRetries = 2;
inline constexpr std::int16_t kMaxRetries = 24;

class TncSettingsDialog final : public SettingsDialogModel {
 public:
  explicit TncSettingsDialog(SettingsContext context) : SettingsDialogModel(context) {
    AddText("unprotoPath", "Unproto KVNDM via", kMaxTextLength, &SettingsRecord::unprotoPath);
    AddText("gatewayPath", "Gateway:", kMaxTextLength, &SettingsRecord::gatewayPath);
    for (std::size_t k = 0; k < kTncCommandCount; ++k) {
      AddItem({"cmd" + std::to_string(k + 1), "Cmd " + std::to_string(k + 1) + ":", DialogItemKind::Text,
               static_cast<int>(kMaxTextLength), {}},
              [k](const SettingsRecord& r) { return r.tncCommands[k]; },
              [k](SettingsRecord& r, std::string_view t) { r.tncCommands[k] = std::string(t); });
    }
    AddText("hfPortSwitch", "P1 (HF) Switch", kPortSwitchFieldSize - 1, &SettingsRecord::hfPortSwitch);
    AddText("vhfPortSwitch", "P2 (VHF) Switch", kPortSwitchFieldSize - 1, &SettingsRecord::vhfPortSwitch);
    // Retries are kept between 2 and 24.
    AddItem({"messageRetries", "Retries", DialogItemKind::Number, 3, {}},
            [](const SettingsRecord& r) { return std::to_string(r.messageRetries); },
            [](SettingsRecord& r, std::string_view t) {
              r.messageRetries = std::clamp(ParseDialogNumber(t), kMinRetries, kMaxRetries);
            });
    AddItem({"tncConfiguration", "TNC", DialogItemKind::Radio, 0,
             {"Receive Only", "Single Port", "Dual Port", "Two Ports"}},
            [](const SettingsRecord& r) { return std::to_string(r.tncConfiguration); },
            [](SettingsRecord& r, std::string_view t) {
              const int index = ParseDialogNumber(t);
              if (index >= 0 && index <= 3) r.tncConfiguration = index;
            });
    AddCheck("picoGpsHf", "Pico HF", &SettingsRecord::picoGpsHf);
    AddCheck("picoGpsVhf", "Pico VHF", &SettingsRecord::picoGpsVhf);
    AddCheck("gpsOnHf", "GPS on HF", &SettingsRecord::gpsOnHf);
    AddCheck("gpsOnVhf", "GPS on VHF", &SettingsRecord::gpsOnVhf);
    AddLabel("note", "", [this](const SettingsRecord&) { return note_; });
    AddButton("AEA", "AEA");
    AddButton("Kan", "Kan");
    AddButton("MFJ", "MFJ");
    AddButton("Pico", "Pico");
    AddButton("KenwoodDC", "Kenwood DC");
    AddButton("Default", "Default");
    AddButton("Revert", "Revert");
  }

  std::string Title() const override { return "TNC Settings"; }

 protected:
  void OnPress(std::string_view id) override {
    TncMake make;
    if (id == "AEA") make = TncMake::Aea;
    else if (id == "Kan") make = TncMake::Kantronics;
    else if (id == "MFJ") make = TncMake::Mfj;
    else if (id == "Pico") make = TncMake::Pico;
    else if (id == "KenwoodDC") make = TncMake::KenwoodDc;
    else if (id == "Default") make = TncMake::Generic;
    else return;
    const TncPorts ports = working_.tncConfiguration == static_cast<std::int32_t>(TncConfiguration::DualPort)
                               ? TncPorts::Dual
                               : TncPorts::SingleOrTwo;
    const TncCommandSet set = BuiltInTncCommandSet(make, ports);
    SettingsRecord& w = working_;
    w.unprotoPath = std::string(kDefaultUnprotoPath);
    w.gatewayPath = set.gatewayPath;
    w.tncCommands = set.commands;
    w.hfPortSwitch = set.hfPortSwitch;
    w.vhfPortSwitch = set.vhfPortSwitch;
    w.picoGpsHf = w.picoGpsVhf = w.gpsOnHf = w.gpsOnVhf = 0;
    if (make == TncMake::Pico || make == TncMake::KenwoodDc || make == TncMake::Generic) {
      w.tncConfiguration = static_cast<std::int32_t>(TncConfiguration::SinglePort);
    }
    if (make == TncMake::KenwoodDc) w.gpsOnVhf = 1;
    if (make == TncMake::Generic) w.messageRetries = 5;
    note_ = kTncSuggestionNote;
  }

 private:
  std::string note_;
};

}  // namespace

std::unique_ptr<SettingsDialogModel> MakeTncSettingsDialog(SettingsContext context) {
  return std::make_unique<TncSettingsDialog>(context);
}

}  // namespace korvane
