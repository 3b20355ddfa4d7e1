// The TNC Settings dialog: paths, the ten start-up commands, port switches,
// message retries, the TNC configuration and the GPS options, with the
// make buttons that load the built-in command sets; and the link of each
// TNC port (a text TNC, KISS serial or KISS TCP with its host and port),
// which is kept in Korvane.ini.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "app/settings/settings_defaults.hpp"
#include "app/settings/settings_dialogs.hpp"
#include "app/settings/tnc_command_sets.hpp"
#include "app/ports/tnc_link_ini.hpp"

namespace korvane {

namespace {

inline constexpr std::int16_t kMinRetries = 2;
inline constexpr std::int16_t kMaxRetries = 24;
inline constexpr std::size_t kMaxHostLength = 253;

// The two TNC ports whose link the dialog chooses, in the order shown.
struct LinkRole {
  PortRole role;
  const char* prefix;
  const char* label;
};
constexpr std::array<LinkRole, 2> kLinkRoles{{{PortRole::VhfTnc, "vhf", "VHF TNC"},
                                              {PortRole::HfTnc, "hf", "HF TNC"}}};

std::string Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return std::string(text);
}

class TncSettingsDialog final : public SettingsDialogModel {
 public:
  explicit TncSettingsDialog(SettingsContext context) : SettingsDialogModel(context), ini_(context.folder, nullptr) {
    // A file that cannot be read is not replaced on OK (Save refuses).
    (void)ini_.Load();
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
    AddLinkItems();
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

 protected:
  // The links go to Korvane.ini first: when it cannot be written the dialog
  // stays open and nothing is stored.
  std::optional<AlertTexts> Store() override {
    linksChanged_ = links_ != storedLinks_;
    if (linksChanged_) {
      for (std::size_t i = 0; i < kLinkRoles.size(); ++i) {
        if (links_[i] != storedLinks_[i]) SetTncLink(ini_.contents(), kLinkRoles[i].role, links_[i]);
      }
      const FileError error = ini_.Save();
      if (error != file_error::kNone) return AlertTexts{"Korvane.ini could not be saved:", FileErrorText(error)};
      storedLinks_ = links_;
    }
    StoreBoundItems();
    return std::nullopt;
  }

  // The port table opens the new links at the next open of a TNC port.
  void AfterSave() override {
    if (linksChanged_) context_.effects.SerialPortsChanged();
  }

 private:
  void AddLinkItems() {
    for (std::size_t i = 0; i < kLinkRoles.size(); ++i) {
      const LinkRole& role = kLinkRoles[i];
      storedLinks_[i] = TncLinkOf(ini_.contents(), role.role);
      links_[i] = storedLinks_[i];
      const std::string p = role.prefix;
      AddItem({p + "Link", std::string(role.label) + " link", DialogItemKind::Choice, 0,
               {std::string(TncLinkKindText(TncLinkKind::Text)), std::string(TncLinkKindText(TncLinkKind::KissSerial)),
                std::string(TncLinkKindText(TncLinkKind::KissTcp))}},
              [this, i](const SettingsRecord&) { return std::to_string(static_cast<int>(links_[i].kind)); },
              [this, i](SettingsRecord&, std::string_view t) {
                const int index = ParseDialogNumber(t);
                if (index >= 0 && index <= 2) links_[i].kind = static_cast<TncLinkKind>(index);
              },
              ItemStorage::DialogOnly);
      AddItem({p + "KissHost", "KISS host", DialogItemKind::Text, static_cast<int>(kMaxHostLength), {}},
              [this, i](const SettingsRecord&) { return links_[i].host; },
              [this, i](SettingsRecord&, std::string_view t) {
                const std::string host = Trimmed(t);
                links_[i].host = host.empty() ? std::string(kDefaultKissHost) : host;
              },
              ItemStorage::DialogOnly);
      // A port outside 1 to 65535 keeps the one shown before.
      AddItem({p + "KissPort", "KISS port", DialogItemKind::Number, 5, {}},
              [this, i](const SettingsRecord&) { return std::to_string(links_[i].port); },
              [this, i](SettingsRecord&, std::string_view t) {
                const std::string text = Trimmed(t);
                char* end = nullptr;
                const long value = std::strtol(text.c_str(), &end, 10);
                if (end != text.c_str() && *end == '\0' && value >= 1 && value <= 65535) {
                  links_[i].port = static_cast<std::uint16_t>(value);
                }
              },
              ItemStorage::DialogOnly);
    }
  }

  std::string note_;
  // The links are not in the settings record, so "Revert" leaves them as chosen.
  KorvaneIniFile ini_;
  std::array<KissLinkSettings, kLinkRoles.size()> storedLinks_{};
  std::array<KissLinkSettings, kLinkRoles.size()> links_{};
  bool linksChanged_ = false;
};

}  // namespace

std::unique_ptr<SettingsDialogModel> MakeTncSettingsDialog(SettingsContext context) {
  return std::make_unique<TncSettingsDialog>(context);
}

}  // namespace korvane
