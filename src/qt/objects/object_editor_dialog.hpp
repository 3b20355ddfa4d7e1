// The Qt faces of the object editor and the weather-object editor: the
// fields of the editor's model as widgets (their item numbers as object
// names), the symbol chosen from the symbol icons, the position typed or
// taken from the last map click or the own position. OK runs the model's
// check and shows its refusal under the fields.
#pragma once

#include <QDialog>

#include "app/objects/object_commands.hpp"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;

namespace korvane {

namespace object_editor_item {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kName = 3;
inline constexpr int kObject = 4;
inline constexpr int kItem = 5;
inline constexpr int kSymbolTable = 6;
inline constexpr int kSymbolCode = 7;
inline constexpr int kLatitudeDegrees = 8;
inline constexpr int kLatitudeMinutes = 9;
inline constexpr int kLatitudeHemisphere = 10;
inline constexpr int kLongitudeDegrees = 11;
inline constexpr int kLongitudeMinutes = 12;
inline constexpr int kLongitudeHemisphere = 13;
inline constexpr int kFromMapClick = 14;
inline constexpr int kOwnPosition = 15;
inline constexpr int kExtension = 16;
inline constexpr int kCourse = 17;
inline constexpr int kSpeed = 18;
inline constexpr int kPhg = 19;
inline constexpr int kAltitude = 20;
inline constexpr int kComment = 21;
inline constexpr int kLive = 22;
inline constexpr int kKilled = 23;
inline constexpr int kRefusal = 24;
inline constexpr int kWindDirection = 30;
inline constexpr int kWindSpeed = 31;
inline constexpr int kGust = 32;
inline constexpr int kTemperature = 33;
inline constexpr int kRainLastHour = 34;
inline constexpr int kRainLast24Hours = 35;
inline constexpr int kRainSinceMidnight = 36;
inline constexpr int kHumidity = 37;
inline constexpr int kPressure = 38;
}  // namespace object_editor_item

class ObjectEditorDialog final : public QDialog {
  Q_OBJECT

 public:
  ObjectEditorDialog(ObjectEditorFields fields, ObjectEditorContext context, QWidget* parent);
  const ObjectEditorFields& fields() const { return fields_; }
  // The fields as the widgets hold them now.
  ObjectEditorFields Read() const;

 public slots:
  void accept() override;

 private:
  void Build();
  void Show(const ObjectEditorFields& f);
  void ShowPosition(const ObjectEditorFields& f);
  void FillSymbols(char table);

  ObjectEditorFields fields_;
  ObjectEditorContext context_;
  QLineEdit* name_ = nullptr;
  QButtonGroup* form_ = nullptr;
  QComboBox* table_ = nullptr;
  QComboBox* code_ = nullptr;
  QLineEdit* latDegrees_ = nullptr;
  QLineEdit* latMinutes_ = nullptr;
  QComboBox* latHemisphere_ = nullptr;
  QLineEdit* lonDegrees_ = nullptr;
  QLineEdit* lonMinutes_ = nullptr;
  QComboBox* lonHemisphere_ = nullptr;
  QComboBox* extension_ = nullptr;
  QLineEdit* course_ = nullptr;
  QLineEdit* speed_ = nullptr;
  QLineEdit* phg_ = nullptr;
  QLineEdit* altitude_ = nullptr;
  QLineEdit* comment_ = nullptr;
  QButtonGroup* liveness_ = nullptr;
  QLabel* refusal_ = nullptr;
  QLineEdit* weather_[9] = {};
};

// The modal dialog over the fields; true on OK.
bool RunObjectEditorDialog(QWidget* parent, ObjectEditorFields& fields, const ObjectEditorContext& context);

}  // namespace korvane
