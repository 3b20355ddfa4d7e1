// The General Display dialog: map buttons and units.
#include "app/settings/settings_dialogs.hpp"

namespace korvane {

namespace {

class GeneralDisplayDialog final : public SettingsDialogModel {
 public:
  explicit GeneralDisplayDialog(SettingsContext context) : SettingsDialogModel(context) {
    AddCheck("mapButtons", "Enable buttons in map window", &SettingsRecord::mapButtons);
    AddChoice("metricUnits", "Units", {"English units", "Metric units"},
              [](auto& r) -> auto& { return r.metricUnits; }, DialogItemKind::Radio);
    AddButton("Revert", "Revert");
  }
  std::string Title() const override { return "General Display"; }
};

}  // namespace

std::unique_ptr<SettingsDialogModel> MakeGeneralDisplayDialog(SettingsContext context) {
  return std::make_unique<GeneralDisplayDialog>(context);
}

}  // namespace korvane
