// The logic of the settings dialogs, below the Qt layer.
//
// Every settings dialog works on a working copy of the Settings record:
// opening copies the live record, "Revert" copies it again, "Cancel" changes
// nothing, "OK" checks the fields, writes them into the live record and saves
// the preferences file. A dialog is described by its items (object name,
// label, kind); the Qt layer builds widgets from them and talks to the model
// only through texts: Value(id) to show, SetValue(id, text) when the operator
// changes an item, Press(id) for a button, Accept() for OK.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/settings/settings_record.hpp"
#include "app/settings/alert_texts.hpp"
#include "platform/file_error.hpp"
#include "platform/clock.hpp"
#include "platform/program_folder.hpp"

namespace korvane {

class AlertBox;

enum class DialogItemKind {
  Text,    // a line edit; value is the text
  Number,  // a line edit holding an integer (or a decimal where the label says so)
  Check,   // a check box; value "1" or "0"
  Choice,  // a drop-down list; value is the index of the chosen entry
  Radio,   // a group of radio buttons; value is the index, "-1" for none
  Label,   // read-only text computed by the model (PHG code, hints, reminders)
  Button,  // a push button handled by Press
};

struct DialogItem {
  std::string id;       // the widget's object name
  std::string label;
  DialogItemKind kind = DialogItemKind::Text;
  int maxLength = 0;    // texts: at most this many characters (0: no limit)
  std::vector<std::string> choices;  // Choice and Radio entries
};

// Where a display dialog's choices go.
enum class DisplayTarget { CurrentMap, AllMaps };

// Manual weather entry (weather station type 1): the values typed in.
struct ManualWeatherValues {
  std::optional<double> temperature;    // degrees Fahrenheit, at most 120.0
  std::optional<double> windSpeed;      // miles per hour
  std::optional<int> windDirection;     // degrees, at most 360
  std::optional<double> rainLastHour;
  std::optional<double> rainLastDay;
  std::optional<double> pressure;       // tenths of a millibar (a value below 800 was whole millibars)
  bool operator==(const ManualWeatherValues&) const = default;
};

// What the dialogs ask of the rest of the program. Every operation has a
// do-nothing default, so a caller (and a test) overrides only what it wires.
class SettingsEffects {
 public:
  virtual ~SettingsEffects() = default;
  virtual void Beep() {}
  // The Station dialog's OK: rebuild the destination and paths, rebuild the
  // own position report and feed it to the line intake with port code 45,
  // send the unproto settings to each open TNC port again (the VHF port only
  // when the TNC configuration is not dual port), and transmit the position.
  virtual void StationSettingsChanged() {}
  // The Serial port dialog's OK: rebuild the port table.
  virtual void SerialPortsChanged() {}
  // The Weather dialog's OK: the weather port's role flag (off for Davis and
  // the WX-200, on otherwise).
  virtual void WeatherPortRoleChanged(bool weatherRoleOn) { (void)weatherRoleOn; }
  virtual void ManualWeatherEntered(const ManualWeatherValues& values) { (void)values; }
  // "Clear WX Hi/Low": reset the daily extremes.
  virtual void ClearWeatherHighLow() {}
  // The current pressure in tenths of a millibar, when a weather station gave one.
  virtual std::optional<int> CurrentPressureTenths() { return std::nullopt; }
  // The display dialogs: fill the display fields of `shown` from the front
  // map window (left as the stored defaults when there is none), and apply
  // the shown choices to one or all map windows.
  virtual void LoadFrontMapDisplayOptions(SettingsRecord& shown) { (void)shown; }
  virtual void ApplyDisplayOptions(const SettingsRecord& shown, DisplayTarget target) {
    (void)shown;
    (void)target;
  }
};

// What every dialog model needs from its caller. Everything is borrowed.
struct SettingsContext {
  SettingsRecord& live;
  const ProgramFolder& folder;
  SettingsEffects& effects;
  Clock& clock;
  // Where a failed save of the preferences is told (the dialog's own alert
  // box when the Qt layer opens it; none where nobody watches).
  AlertBox* alerts = nullptr;
};

// The nine settings dialogs.
enum class SettingsDialogKind {
  GeneralDisplay,
  Station,
  Aprs,
  SerialPort,
  Tnc,
  PositionReportRate,
  Weather,
  StationDisplayOptions,
  MapDisplayOptions,
};

inline constexpr SettingsDialogKind kAllSettingsDialogKinds[] = {
    SettingsDialogKind::GeneralDisplay,     SettingsDialogKind::Station,
    SettingsDialogKind::Aprs,               SettingsDialogKind::SerialPort,
    SettingsDialogKind::Tnc,                SettingsDialogKind::PositionReportRate,
    SettingsDialogKind::Weather,            SettingsDialogKind::StationDisplayOptions,
    SettingsDialogKind::MapDisplayOptions};

// The menu item that opens a dialog, and its command number.
std::string_view SettingsDialogMenuTitle(SettingsDialogKind kind);
int SettingsDialogCommand(SettingsDialogKind kind);
std::optional<SettingsDialogKind> SettingsDialogFromCommand(int command);

// Parses an integer the way the dialogs read their edits: leading blanks, a
// sign and digits; anything after is ignored; no digits give 0; the result is
// held within 16 bits.
std::int16_t ParseDialogNumber(std::string_view text);
std::optional<double> ParseDialogDecimal(std::string_view text);

// Result of OK.
enum class AcceptResult { Accepted, Rejected };

class SettingsDialogModel {
 public:
  explicit SettingsDialogModel(SettingsContext context);
  virtual ~SettingsDialogModel() = default;
  SettingsDialogModel(const SettingsDialogModel&) = delete;
  SettingsDialogModel& operator=(const SettingsDialogModel&) = delete;

  virtual std::string Title() const = 0;
  const std::vector<DialogItem>& Items() const { return items_; }
  const DialogItem* FindItem(std::string_view id) const;

  // The text an item shows now.
  std::string Value(std::string_view id) const;
  // The operator changed an item.
  void SetValue(std::string_view id, std::string_view text);
  // A button (other than OK and Cancel) was pressed; "Revert" is common to all.
  void Press(std::string_view id);

  // OK: on success the fields are in the live record and the preferences are
  // saved; on rejection the alert says why and nothing is stored.
  AcceptResult Accept();
  const std::optional<AlertTexts>& rejection() const { return rejection_; }
  // The outcome of the last save of the preferences (OK, "Make this the default").
  FileError saveError() const { return saveError_; }

  // Shown after the dialog closed, however it closed (may be empty).
  virtual std::optional<AlertTexts> AfterClose() const { return std::nullopt; }

  const SettingsRecord& working() const { return working_; }
  SettingsRecord& working() { return working_; }

 protected:
  using Getter = std::function<std::string(const SettingsRecord&)>;
  using Setter = std::function<void(SettingsRecord&, std::string_view)>;

  // Whether an item holds a field of the record or a value of the dialog only
  // (a typed pressure, manual weather values, a note).
  enum class ItemStorage { Record, DialogOnly };

  // Item builders: each binds an item to the working copy.
  void AddItem(DialogItem item, Getter get, Setter set, ItemStorage storage = ItemStorage::Record);
  void AddText(std::string id, std::string label, std::size_t maxLength, std::string SettingsRecord::*field);
  // `field` is a generic accessor, e.g. [](auto& r) -> auto& { return r.trackDelta; }.
  template <class F>
  void AddNumber(std::string id, std::string label, F field) {
    AddItem({std::move(id), std::move(label), DialogItemKind::Number, 6, {}},
            [field](const SettingsRecord& r) { return std::to_string(field(r)); },
            [field](SettingsRecord& r, std::string_view text) { field(r) = ParseDialogNumber(text); });
  }
  // A number that never goes below 0 (rates and alarms).
  template <class F>
  void AddNonNegative(std::string id, std::string label, F field) {
    AddItem({std::move(id), std::move(label), DialogItemKind::Number, 6, {}},
            [field](const SettingsRecord& r) { return std::to_string(field(r)); },
            [field](SettingsRecord& r, std::string_view text) {
              const std::int16_t v = ParseDialogNumber(text);
              field(r) = v < 0 ? std::int16_t{0} : v;
            });
  }
  void AddCheck(std::string id, std::string label, std::uint8_t SettingsRecord::*field);
  void AddCheck16(std::string id, std::string label, std::int16_t SettingsRecord::*field);
  // A Choice or Radio item whose entry index is the field's value.
  template <class F>
  void AddChoice(std::string id, std::string label, std::vector<std::string> choices, F field,
                 DialogItemKind kind = DialogItemKind::Choice) {
    const auto count = static_cast<int>(choices.size());
    AddItem({std::move(id), std::move(label), kind, 0, std::move(choices)},
            [field](const SettingsRecord& r) { return std::to_string(static_cast<int>(field(r))); },
            [field, count](SettingsRecord& r, std::string_view text) {
              const int index = ParseDialogNumber(text);
              if (index >= 0 && index < count) field(r) = static_cast<std::remove_cvref_t<decltype(field(r))>>(index);
            });
  }
  void AddLabel(std::string id, std::string label, Getter get);
  void AddButton(std::string id, std::string label);

  // Dialog-specific parts.
  virtual void OnChanged(std::string_view id) { (void)id; }
  virtual void OnPress(std::string_view id) { (void)id; }
  // Checks the working copy and stores it into the live record; a rejection
  // returns its alert.
  virtual std::optional<AlertTexts> Store();
  // Runs after the preferences were saved on OK.
  virtual void AfterSave() {}
  // Writes every record item of the working copy into the live record.
  void StoreBoundItems();
  // Shows the record items of `source` (e.g. the stored defaults).
  void LoadBoundItemsFrom(const SettingsRecord& source);
  // The items of the live record shown again (display dialogs: "Show Current Default").
  void Revert();
  // Saves the live record as "Korvane.prf"; a failure is kept as saveError()
  // and shown in the context's alert box with the file error's text.
  void SaveLivePreferences();

  SettingsContext context_;
  SettingsRecord working_;

 private:
  struct Binding {
    Getter get;
    Setter set;
    ItemStorage storage = ItemStorage::Record;
  };
  std::vector<DialogItem> items_;
  std::vector<Binding> bindings_;  // parallel to items_
  std::optional<AlertTexts> rejection_;
  FileError saveError_ = file_error::kNone;
};

std::unique_ptr<SettingsDialogModel> MakeSettingsDialogModel(SettingsDialogKind kind, SettingsContext context);

}  // namespace korvane
