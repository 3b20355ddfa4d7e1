// The Position Report Rate dialog ("Posit Rate Settings"): the eleven rates
// shown and the six alternate paths.
#include "app/settings/settings_dialogs.hpp"

namespace korvane {

namespace {

inline constexpr const char* kRateReminder =
    "Automatic Weather Reports should be 5 min or greater  Stationary Posit has 10 min Minimum Objects "
    "(other than Wx) should be 30 min or greater";

class PositRateDialog final : public SettingsDialogModel {
 public:
  explicit PositRateDialog(SettingsContext context) : SettingsDialogModel(context) {
    // Rates never go below 0.
    AddNonNegative("hfStationary", "HF Stationary", [](auto& r) -> auto& { return r.reportRates[0].stationary; });
    AddNonNegative("vhfStationary", "VHF Stationary", [](auto& r) -> auto& { return r.reportRates[1].stationary; });
    AddNonNegative("tcpStationary", "TCP/IP Stationary", [](auto& r) -> auto& { return r.reportRates[2].stationary; });
    AddNonNegative("hfMoving", "HF Moving", [](auto& r) -> auto& { return r.reportRates[0].moving; });
    AddNonNegative("vhfMoving", "VHF Moving", [](auto& r) -> auto& { return r.reportRates[1].moving; });
    AddNonNegative("hfWeather", "HF Weather", [](auto& r) -> auto& { return r.reportRates[0].weather; });
    AddNonNegative("vhfWeather", "VHF Weather", [](auto& r) -> auto& { return r.reportRates[1].weather; });
    AddNonNegative("tcpWeather", "TCP/IP Weather", [](auto& r) -> auto& { return r.reportRates[2].weather; });
    AddNonNegative("hfObjects", "HF Objects", [](auto& r) -> auto& { return r.reportRates[0].objects; });
    AddNonNegative("vhfObjects", "VHF Objects", [](auto& r) -> auto& { return r.reportRates[1].objects; });
    AddNonNegative("tcpObjects", "TCP/IP Objects", [](auto& r) -> auto& { return r.reportRates[2].objects; });
    for (std::size_t k = 0; k < kAltPathCount; ++k) {
      const std::string n = std::to_string(k + 1);
      AddPath("altHfPath" + n, "Alt HF Path " + n, k, &SettingsRecord::altHfPaths);
    }
    for (std::size_t k = 0; k < kAltPathCount; ++k) {
      const std::string n = std::to_string(k + 1);
      AddPath("altVhfPath" + n, "Alt VHF Path " + n, k, &SettingsRecord::altVhfPaths);
    }
    AddLabel("reminder", "", [](const SettingsRecord&) { return std::string(kRateReminder); });
    AddButton("Default", "Default");
    AddButton("Revert", "Revert");
  }

  std::string Title() const override { return "Posit Rate Settings"; }

 protected:
  void OnPress(std::string_view id) override {
    if (id != "Default") return;
    for (ReportRates& rates : working_.reportRates) rates = {30, 10, 10, 30};
  }

 private:
  void AddPath(std::string id, std::string label, std::size_t k,
               std::array<std::string, kAltPathCount> SettingsRecord::*paths) {
    AddItem({std::move(id), std::move(label), DialogItemKind::Text, static_cast<int>(kAltPathFieldSize - 1), {}},
            [paths, k](const SettingsRecord& r) { return (r.*paths)[k]; },
            [paths, k](SettingsRecord& r, std::string_view t) { (r.*paths)[k] = std::string(t); });
  }
};

}  // namespace

std::unique_ptr<SettingsDialogModel> MakePositRateDialog(SettingsContext context) {
  return std::make_unique<PositRateDialog>(context);
}

}  // namespace korvane
