// The Station dialog: call sign, own position, UTC offset, symbols, PHG and
// the state, county and city.
#include <cctype>
#include <cstdio>

#include "app/settings/own_position.hpp"
#include "app/settings/settings_checks.hpp"
#include "app/settings/settings_dialogs.hpp"

namespace korvane {

namespace {

std::string CharText(char c) { return c == 0 ? std::string() : std::string(1, c); }

class StationDialog final : public SettingsDialogModel {
 public:
  explicit StationDialog(SettingsContext context) : SettingsDialogModel(context) {
    AddLabel("transmitNote", "", [](const SettingsRecord& r) {
      const bool ready = IsUsableCallSign(r.callSign) && OwnPositionIsSet(r);
      return ready ? std::string() : std::string(kStationNeededToTransmitText);
    });
    AddText("callSign", "Call Sign:", kCallSignFieldSize - 1, &SettingsRecord::callSign);
    AddAngle("lat", "Latitude", &SettingsRecord::ownLatitude, {"N", "S"});
    AddAngle("lon", "Longitude", &SettingsRecord::ownLongitude, {"E", "W"});
    std::vector<std::string> offsets;
    for (int n = kMinUtcOffset; n <= kMaxUtcOffset; ++n) offsets.push_back(UtcOffsetEntryText(n));
    AddItem({"utcOffset", "UTC Offset", DialogItemKind::Choice, 0, offsets},
            [](const SettingsRecord& r) { return std::to_string(UtcOffsetEntryIndex(r.utcOffset)); },
            [](SettingsRecord& r, std::string_view text) {
              r.utcOffset = static_cast<std::int16_t>(UtcOffsetFromEntryIndex(ParseDialogNumber(text)));
            });
    AddCharacter("stationSymbol", "Station Icon:", &SettingsRecord::stationSymbol);
    AddCharacter("symbolTable", "Symbol Table:", &SettingsRecord::symbolTable);
    AddCharacter("gpsSymbol", "Default GPS ICON:", &SettingsRecord::gpsSymbol);
    AddNumber("phgPower", "Power:", [](auto& r) -> auto& { return r.phgPower; });
    AddNumber("phgHeight", "Ant Height:", [](auto& r) -> auto& { return r.phgHeight; });
    AddNumber("phgGain", "Ant Gain:", [](auto& r) -> auto& { return r.phgGain; });
    AddNumber("phgDirectivity", "Directivity:", [](auto& r) -> auto& { return r.phgDirectivity; });
    AddLabel("phgCode", "PHG Code:", [](const SettingsRecord& r) {
      if (r.phgCode[0] == 0) return std::string();
      return "PHG" + std::string(r.phgCode.begin(), r.phgCode.end());
    });
    AddText("ownState", "State", 2, &SettingsRecord::ownState);
    AddText("ownCounty", "County", kOwnCountyFieldSize - 1, &SettingsRecord::ownCounty);
    AddText("ownCity", "City", kOwnCityFieldSize - 1, &SettingsRecord::ownCity);
    AddButton("Default", "Default");
    AddButton("Revert", "Revert");
  }

  std::string Title() const override { return "Station Settings"; }

  std::optional<AlertTexts> AfterClose() const override {
    if (!OwnPositionOutsideNorthAmerica(context_.live)) return std::nullopt;
    return AlertTexts{kOutsideNorthAmericaText1, kOutsideNorthAmericaText2};
  }

 protected:
  void OnChanged(std::string_view id) override {
    if (id.starts_with("phg")) UpdatePhgCode(working_);
    if (id.starts_with("lat") || id.starts_with("lon")) RecomputeOwnPosition(working_);
  }

  void OnPress(std::string_view id) override {
    if (id != "Default") return;
    working_.phgPower = working_.phgHeight = working_.phgGain = working_.phgDirectivity = 0;
    UpdatePhgCode(working_);
    working_.stationSymbol = 'M';
    working_.gpsSymbol = '.';
    working_.symbolTable = '/';
  }

  std::optional<AlertTexts> Store() override {
    for (char& c : working_.callSign) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!IsUsableCallSign(working_.callSign)) return AlertTexts{kInvalidCallSignText, ""};
    const SymbolTableResult table = CheckSymbolTableCharacter(working_.symbolTable);
    working_.symbolTable = table.character;
    if (table.check == SymbolCheck::Replaced) context_.effects.Beep();
    RecomputeOwnPosition(working_);
    UpdatePhgCode(working_);
    context_.live = working_;  // the Station dialog copies the whole working record back
    return std::nullopt;
  }

  void AfterSave() override { context_.effects.StationSettingsChanged(); }

 private:
  // Degrees, minutes, the seconds-and-hundredths edit (read as whole seconds,
  // hundredths becoming 0) and the two hemisphere buttons of one axis.
  void AddAngle(const std::string& prefix, const std::string& label, AngleSetting SettingsRecord::*axis,
                std::vector<std::string> letters) {
    AddItem({prefix + "Degrees", label + " Deg", DialogItemKind::Number, 4, {}},
            [axis](const SettingsRecord& r) { return std::to_string((r.*axis).degrees); },
            [axis](SettingsRecord& r, std::string_view t) { (r.*axis).degrees = ParseDialogNumber(t); });
    AddItem({prefix + "Minutes", "Min", DialogItemKind::Number, 3, {}},
            [axis](const SettingsRecord& r) { return std::to_string((r.*axis).minutes); },
            [axis](SettingsRecord& r, std::string_view t) { (r.*axis).minutes = ParseDialogNumber(t); });
    AddItem({prefix + "Seconds", "Sec", DialogItemKind::Number, 6, {}},
            [axis](const SettingsRecord& r) {
              char text[32];
              std::snprintf(text, sizeof text, "%ld.%02ld", static_cast<long>((r.*axis).seconds),
                            static_cast<long>((r.*axis).hundredths));
              return std::string(text);
            },
            [axis](SettingsRecord& r, std::string_view t) {
              (r.*axis).seconds = ParseDialogNumber(t);
              (r.*axis).hundredths = 0;
            });
    const std::string first = letters[0];
    const std::string second = letters[1];
    AddItem({prefix + "Hemisphere", label, DialogItemKind::Radio, 0, letters},
            [axis, first, second](const SettingsRecord& r) {
              const char c = static_cast<char>(std::toupper(static_cast<unsigned char>((r.*axis).HemisphereLetter())));
              if (c == first[0]) return std::string("0");
              if (c == second[0]) return std::string("1");
              return std::string("-1");
            },
            [axis, first, second](SettingsRecord& r, std::string_view t) {
              const int index = ParseDialogNumber(t);
              if (index == 0) (r.*axis).hemisphere = first[0];
              if (index == 1) (r.*axis).hemisphere = second[0];
            });
  }

  void AddCharacter(std::string id, std::string label, char SettingsRecord::*field) {
    AddItem({std::move(id), std::move(label), DialogItemKind::Text, 1, {}},
            [field](const SettingsRecord& r) { return CharText(r.*field); },
            [field](SettingsRecord& r, std::string_view t) {
              if (!t.empty()) r.*field = t[0];
            });
  }
};

}  // namespace

std::unique_ptr<SettingsDialogModel> MakeStationDialog(SettingsContext context) {
  return std::make_unique<StationDialog>(context);
}

}  // namespace korvane
