#include "app/settings/settings_dialog_model.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "app/settings/preferences_file.hpp"
#include "app/settings/settings_dialogs.hpp"
#include "ui/alert_box.hpp"

namespace korvane {

std::int16_t ParseDialogNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = std::min<long>(value * 10 + (text[i] - '0'), 100000);
  }
  if (negative) value = -value;
  return static_cast<std::int16_t>(std::clamp<long>(value, INT16_MIN, INT16_MAX));
}

std::optional<double> ParseDialogDecimal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  text.remove_prefix(i);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

std::string_view SettingsDialogMenuTitle(SettingsDialogKind kind) {
  switch (kind) {
    case SettingsDialogKind::GeneralDisplay: return "General Display";
    case SettingsDialogKind::Station: return "Station";
    case SettingsDialogKind::Aprs: return "APRS";
    case SettingsDialogKind::SerialPort: return "Serial port";
    case SettingsDialogKind::Tnc: return "TNC";
    case SettingsDialogKind::PositionReportRate: return "Position Report Rate";
    case SettingsDialogKind::Weather: return "Weather";
    case SettingsDialogKind::StationDisplayOptions: return "Station Display Options";
    case SettingsDialogKind::MapDisplayOptions: return "Map Display Options";
  }
  return "";
}

int SettingsDialogCommand(SettingsDialogKind kind) {
  switch (kind) {
    case SettingsDialogKind::GeneralDisplay: return 3001;
    case SettingsDialogKind::Station: return 3002;
    case SettingsDialogKind::Aprs: return 3003;
    case SettingsDialogKind::SerialPort: return 3004;
    case SettingsDialogKind::Tnc: return 3006;
    case SettingsDialogKind::PositionReportRate: return 3007;
    case SettingsDialogKind::Weather: return 3009;
    case SettingsDialogKind::StationDisplayOptions: return 8116;
    case SettingsDialogKind::MapDisplayOptions: return 8117;
  }
  return 0;
}

std::optional<SettingsDialogKind> SettingsDialogFromCommand(int command) {
  for (SettingsDialogKind kind : kAllSettingsDialogKinds) {
    if (SettingsDialogCommand(kind) == command) return kind;
  }
  return std::nullopt;
}

SettingsDialogModel::SettingsDialogModel(SettingsContext context) : context_(context), working_(context.live) {}

const DialogItem* SettingsDialogModel::FindItem(std::string_view id) const {
  for (const DialogItem& item : items_) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

std::string SettingsDialogModel::Value(std::string_view id) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].id == id) return bindings_[i].get ? bindings_[i].get(working_) : std::string();
  }
  return {};
}

void SettingsDialogModel::SetValue(std::string_view id, std::string_view text) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].id != id || !bindings_[i].set) continue;
    std::string_view cut = text;
    if (items_[i].maxLength > 0 && cut.size() > static_cast<std::size_t>(items_[i].maxLength)) {
      cut = cut.substr(0, static_cast<std::size_t>(items_[i].maxLength));
    }
    bindings_[i].set(working_, cut);
    OnChanged(id);
    return;
  }
}

void SettingsDialogModel::Press(std::string_view id) {
  if (id == "Revert") {
    Revert();
    return;
  }
  OnPress(id);
}

void SettingsDialogModel::Revert() { working_ = context_.live; }

AcceptResult SettingsDialogModel::Accept() {
  rejection_ = Store();
  if (rejection_) return AcceptResult::Rejected;
  SaveLivePreferences();
  AfterSave();
  return AcceptResult::Accepted;
}

void SettingsDialogModel::SaveLivePreferences() {
  saveError_ = SavePreferences(context_.live, context_.folder);
  if (saveError_ != file_error::kNone && context_.alerts != nullptr) {
    context_.alerts->ShowFileError(saveError_, kPreferencesFileName);
  }
}

std::optional<AlertTexts> SettingsDialogModel::Store() {
  StoreBoundItems();
  return std::nullopt;
}

void SettingsDialogModel::StoreBoundItems() {
  for (const Binding& b : bindings_) {
    if (b.get && b.set && b.storage == ItemStorage::Record) b.set(context_.live, b.get(working_));
  }
}

void SettingsDialogModel::LoadBoundItemsFrom(const SettingsRecord& source) {
  for (const Binding& b : bindings_) {
    if (b.get && b.set && b.storage == ItemStorage::Record) b.set(working_, b.get(source));
  }
}

void SettingsDialogModel::AddItem(DialogItem item, Getter get, Setter set, ItemStorage storage) {
  items_.push_back(std::move(item));
  bindings_.push_back({std::move(get), std::move(set), storage});
}

void SettingsDialogModel::AddText(std::string id, std::string label, std::size_t maxLength,
                                  std::string SettingsRecord::*field) {
  AddItem({std::move(id), std::move(label), DialogItemKind::Text, static_cast<int>(maxLength), {}},
          [field](const SettingsRecord& r) { return r.*field; },
          [field](SettingsRecord& r, std::string_view text) { r.*field = std::string(text); });
}

void SettingsDialogModel::AddCheck(std::string id, std::string label, std::uint8_t SettingsRecord::*field) {
  AddItem({std::move(id), std::move(label), DialogItemKind::Check, 0, {}},
          [field](const SettingsRecord& r) { return std::string(r.*field ? "1" : "0"); },
          [field](SettingsRecord& r, std::string_view text) { r.*field = text == "1" ? 1 : 0; });
}

void SettingsDialogModel::AddCheck16(std::string id, std::string label, std::int16_t SettingsRecord::*field) {
  AddItem({std::move(id), std::move(label), DialogItemKind::Check, 0, {}},
          [field](const SettingsRecord& r) { return std::string(r.*field ? "1" : "0"); },
          [field](SettingsRecord& r, std::string_view text) { r.*field = text == "1" ? 1 : 0; });
}

void SettingsDialogModel::AddLabel(std::string id, std::string label, Getter get) {
  AddItem({std::move(id), std::move(label), DialogItemKind::Label, 0, {}}, std::move(get), nullptr,
          ItemStorage::DialogOnly);
}

void SettingsDialogModel::AddButton(std::string id, std::string label) {
  AddItem({std::move(id), std::move(label), DialogItemKind::Button, 0, {}}, nullptr, nullptr,
          ItemStorage::DialogOnly);
}

std::unique_ptr<SettingsDialogModel> MakeSettingsDialogModel(SettingsDialogKind kind, SettingsContext context) {
  switch (kind) {
    case SettingsDialogKind::GeneralDisplay: return MakeGeneralDisplayDialog(context);
    case SettingsDialogKind::Station: return MakeStationDialog(context);
    case SettingsDialogKind::Aprs: return MakeAprsSettingsDialog(context);
    case SettingsDialogKind::SerialPort: return MakeSerialPortDialog(context);
    case SettingsDialogKind::Tnc: return MakeTncSettingsDialog(context);
    case SettingsDialogKind::PositionReportRate: return MakePositRateDialog(context);
    case SettingsDialogKind::Weather: return MakeWeatherSettingsDialog(context);
    case SettingsDialogKind::StationDisplayOptions: return MakeStationDisplayOptionsDialog(context);
    case SettingsDialogKind::MapDisplayOptions: return MakeMapDisplayOptionsDialog(context);
  }
  return nullptr;
}

}  // namespace korvane
