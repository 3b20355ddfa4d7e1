#include "qt/objects/object_editor_dialog.hpp"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "maps/symbol_icons.hpp"
#include "qt/qt_canvas.hpp"
#include "qt/qt_text.hpp"

namespace korvane {

namespace {

QString ItemName(int item) { return QString::number(item); }

constexpr int kIconSize = 20;
constexpr char kFirstSymbolCode = '!';
constexpr char kLastSymbolCode = '~';

QLineEdit* Field(QWidget* parent, int item, int maxLength, int width = 60) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(ItemName(item));
  edit->setMaxLength(maxLength);
  edit->setFixedWidth(width);
  return edit;
}

QString Number(const std::optional<int>& value) { return value ? QString::number(*value) : QString(); }

std::optional<int> NumberOf(const QLineEdit* edit) { return ParseWholeNumber(BytesFromText(edit->text())); }

QIcon SymbolIcon(char table, char code) {
  QImage image(kIconSize, kIconSize, QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    QtCanvas canvas(image);
    DrawSymbolIcon(canvas, table, code, Point{2, 2});
  }
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace

ObjectEditorDialog::ObjectEditorDialog(ObjectEditorFields fields, ObjectEditorContext context, QWidget* parent)
    : QDialog(parent), fields_(std::move(fields)), context_(std::move(context)) {
  const std::string_view title =
      context_.form == OwnObjectForm::WeatherObject ? kWeatherObjectEditorTitle : kObjectEditorTitle;
  setWindowTitle(TextFromBytes(title));
  setObjectName(TextFromBytes(title));
  Build();
  Show(fields_);
}

void ObjectEditorDialog::Build() {
  namespace item = object_editor_item;
  const bool weather = context_.form == OwnObjectForm::WeatherObject;
  auto* top = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  top->addLayout(grid);
  int row = 0;

  grid->addWidget(new QLabel(QStringLiteral("Name:"), this), row, 0);
  name_ = Field(this, item::kName, 9, 110);
  grid->addWidget(name_, row, 1);
  form_ = new QButtonGroup(this);
  if (!weather) {
    auto* object = new QRadioButton(QStringLiteral("Object"), this);
    object->setObjectName(ItemName(item::kObject));
    auto* itemButton = new QRadioButton(QStringLiteral("Item"), this);
    itemButton->setObjectName(ItemName(item::kItem));
    form_->addButton(object, static_cast<int>(OwnObjectForm::Object));
    form_->addButton(itemButton, static_cast<int>(OwnObjectForm::Item));
    auto* forms = new QHBoxLayout;
    forms->addWidget(object);
    forms->addWidget(itemButton);
    grid->addLayout(forms, row, 2, 1, 3);
  }
  ++row;

  grid->addWidget(new QLabel(QStringLiteral("Symbol:"), this), row, 0);
  table_ = new QComboBox(this);
  table_->setObjectName(ItemName(item::kSymbolTable));
  table_->addItem(QStringLiteral("/ primary"), QChar('/'));
  table_->addItem(QStringLiteral("\\ alternate"), QChar('\\'));
  grid->addWidget(table_, row, 1);
  code_ = new QComboBox(this);
  code_->setObjectName(ItemName(item::kSymbolCode));
  code_->setIconSize(QSize(kIconSize, kIconSize));
  code_->setMaxVisibleItems(16);
  grid->addWidget(code_, row, 2, 1, 3);
  table_->setEnabled(!weather);
  code_->setEnabled(!weather);
  connect(table_, &QComboBox::currentIndexChanged, this, [this] {
    const QVariant code = code_->currentData();
    FillSymbols(table_->currentData().toChar().toLatin1());
    code_->setCurrentIndex(std::max(0, code_->findData(code)));
  });
  ++row;

  grid->addWidget(new QLabel(QStringLiteral("Latitude:"), this), row, 0);
  latDegrees_ = Field(this, item::kLatitudeDegrees, 2, 40);
  latMinutes_ = Field(this, item::kLatitudeMinutes, 5, 60);
  latHemisphere_ = new QComboBox(this);
  latHemisphere_->setObjectName(ItemName(item::kLatitudeHemisphere));
  latHemisphere_->addItems({QStringLiteral("N"), QStringLiteral("S")});
  auto* lat = new QHBoxLayout;
  lat->addWidget(latDegrees_);
  lat->addWidget(new QLabel(QStringLiteral("°"), this));
  lat->addWidget(latMinutes_);
  lat->addWidget(new QLabel(QStringLiteral("'"), this));
  lat->addWidget(latHemisphere_);
  lat->addStretch();
  grid->addLayout(lat, row, 1, 1, 2);
  auto* fromMap = new QPushButton(QStringLiteral("From map click"), this);
  fromMap->setObjectName(ItemName(item::kFromMapClick));
  fromMap->setAutoDefault(false);
  grid->addWidget(fromMap, row, 3);
  ++row;

  grid->addWidget(new QLabel(QStringLiteral("Longitude:"), this), row, 0);
  lonDegrees_ = Field(this, item::kLongitudeDegrees, 3, 40);
  lonMinutes_ = Field(this, item::kLongitudeMinutes, 5, 60);
  lonHemisphere_ = new QComboBox(this);
  lonHemisphere_->setObjectName(ItemName(item::kLongitudeHemisphere));
  lonHemisphere_->addItems({QStringLiteral("W"), QStringLiteral("E")});
  auto* lon = new QHBoxLayout;
  lon->addWidget(lonDegrees_);
  lon->addWidget(new QLabel(QStringLiteral("°"), this));
  lon->addWidget(lonMinutes_);
  lon->addWidget(new QLabel(QStringLiteral("'"), this));
  lon->addWidget(lonHemisphere_);
  lon->addStretch();
  grid->addLayout(lon, row, 1, 1, 2);
  auto* own = new QPushButton(QStringLiteral("Own position"), this);
  own->setObjectName(ItemName(item::kOwnPosition));
  own->setAutoDefault(false);
  grid->addWidget(own, row, 3);
  ++row;

  connect(fromMap, &QPushButton::clicked, this, [this] {
    const std::optional<InternalPoint> p = context_.mapClickPosition ? context_.mapClickPosition() : std::nullopt;
    if (!p) {
      refusal_->setText(QStringLiteral("Click on a map window first"));
      return;
    }
    ObjectEditorFields f = Read();
    SetFieldsPosition(f, *p);
    ShowPosition(f);
  });
  connect(own, &QPushButton::clicked, this, [this] {
    ObjectEditorFields f = Read();
    SetFieldsPosition(f, context_.ownPosition);
    ShowPosition(f);
  });

  if (!weather) {
    grid->addWidget(new QLabel(QStringLiteral("Extension:"), this), row, 0);
    extension_ = new QComboBox(this);
    extension_->setObjectName(ItemName(item::kExtension));
    extension_->addItem(QStringLiteral("None"), static_cast<int>(ObjectExtension::None));
    extension_->addItem(QStringLiteral("Course/Speed"), static_cast<int>(ObjectExtension::CourseSpeed));
    extension_->addItem(QStringLiteral("PHG"), static_cast<int>(ObjectExtension::Phg));
    grid->addWidget(extension_, row, 1);
    auto* ext = new QHBoxLayout;
    course_ = Field(this, item::kCourse, 3, 40);
    speed_ = Field(this, item::kSpeed, 3, 40);
    phg_ = Field(this, item::kPhg, 4, 50);
    ext->addWidget(new QLabel(QStringLiteral("Course"), this));
    ext->addWidget(course_);
    ext->addWidget(new QLabel(QStringLiteral("Speed (knots)"), this));
    ext->addWidget(speed_);
    ext->addWidget(new QLabel(QStringLiteral("PHG"), this));
    ext->addWidget(phg_);
    grid->addLayout(ext, row, 2, 1, 3);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("Altitude (ft):"), this), row, 0);
    altitude_ = Field(this, item::kAltitude, 6, 70);
    grid->addWidget(altitude_, row, 1);
    ++row;
  } else {
    const std::pair<int, const char*> labels[] = {
        {item::kWindDirection, "Wind from (deg)"}, {item::kWindSpeed, "Wind (mph)"},   {item::kGust, "Gust (mph)"},
        {item::kTemperature, "Temperature (F)"},   {item::kRainLastHour, "Rain 1 h (1/100 in)"},
        {item::kRainLast24Hours, "Rain 24 h"},     {item::kRainSinceMidnight, "Rain since midnight"},
        {item::kHumidity, "Humidity (%)"},         {item::kPressure, "Pressure (1/10 mb)"}};
    auto* wx = new QGridLayout;
    for (std::size_t i = 0; i < std::size(labels); ++i) {
      weather_[i] = Field(this, labels[i].first, 5, 60);
      wx->addWidget(new QLabel(QString::fromLatin1(labels[i].second), this), static_cast<int>(i / 3),
                    static_cast<int>(i % 3) * 2);
      wx->addWidget(weather_[i], static_cast<int>(i / 3), static_cast<int>(i % 3) * 2 + 1);
    }
    grid->addLayout(wx, row, 0, 1, 5);
    ++row;
  }

  grid->addWidget(new QLabel(QStringLiteral("Comment:"), this), row, 0);
  comment_ = Field(this, item::kComment, static_cast<int>(kOwnObjectCommentBytes), 300);
  grid->addWidget(comment_, row, 1, 1, 4);
  ++row;

  liveness_ = new QButtonGroup(this);
  auto* live = new QRadioButton(QStringLiteral("Live"), this);
  live->setObjectName(ItemName(item::kLive));
  auto* killed = new QRadioButton(QStringLiteral("Killed"), this);
  killed->setObjectName(ItemName(item::kKilled));
  liveness_->addButton(live, static_cast<int>(ObjectLiveness::Live));
  liveness_->addButton(killed, static_cast<int>(ObjectLiveness::Killed));
  auto* states = new QHBoxLayout;
  states->addWidget(live);
  states->addWidget(killed);
  states->addStretch();
  grid->addLayout(states, row, 1, 1, 3);
  ++row;

  refusal_ = new QLabel(this);
  refusal_->setObjectName(ItemName(item::kRefusal));
  refusal_->setStyleSheet(QStringLiteral("color: #b00000"));
  top->addWidget(refusal_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(ItemName(item::kOk));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(ItemName(item::kCancel));
  cancel->setAutoDefault(false);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  top->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &ObjectEditorDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &ObjectEditorDialog::reject);
}

void ObjectEditorDialog::FillSymbols(char table) {
  code_->clear();
  for (char c = kFirstSymbolCode; c <= kLastSymbolCode; ++c) {
    code_->addItem(SymbolIcon(table, c), QString(QChar(c)), QChar(c));
  }
}

void ObjectEditorDialog::ShowPosition(const ObjectEditorFields& f) {
  latDegrees_->setText(QString::number(f.latitude.degrees));
  latMinutes_->setText(TextFromBytes(MinutesText(f.latitude.hundredthsOfMinute)));
  latHemisphere_->setCurrentIndex(f.latitude.hemisphere == 'S' ? 1 : 0);
  lonDegrees_->setText(QString::number(f.longitude.degrees));
  lonMinutes_->setText(TextFromBytes(MinutesText(f.longitude.hundredthsOfMinute)));
  lonHemisphere_->setCurrentIndex(f.longitude.hemisphere == 'E' ? 1 : 0);
}

void ObjectEditorDialog::Show(const ObjectEditorFields& f) {
  name_->setText(TextFromBytes(f.name));
  if (QAbstractButton* b = form_->button(static_cast<int>(f.form))) b->setChecked(true);
  table_->setCurrentIndex(f.symbolTable == '\\' ? 1 : 0);
  FillSymbols(f.symbolTable == '\\' ? '\\' : '/');
  code_->setCurrentIndex(std::max(0, code_->findData(QChar(f.symbolCode))));
  if (f.hasPosition) ShowPosition(f);
  if (extension_ != nullptr) {
    extension_->setCurrentIndex(std::max(0, extension_->findData(static_cast<int>(f.extension))));
    course_->setText(f.extension == ObjectExtension::CourseSpeed ? QString::number(f.course) : QString());
    speed_->setText(f.extension == ObjectExtension::CourseSpeed ? QString::number(f.speed) : QString());
    phg_->setText(TextFromBytes(f.phg));
    altitude_->setText(f.altitude > 0 ? QString::number(f.altitude) : QString());
  }
  const WeatherObjectValues& w = f.weather;
  const std::optional<int> values[] = {w.windDirection, w.windSpeed,         w.gust,     w.temperature, w.rainLastHour,
                                       w.rainLast24Hours, w.rainSinceMidnight, w.humidity, w.pressure};
  for (std::size_t i = 0; i < std::size(values); ++i) {
    if (weather_[i] != nullptr) weather_[i]->setText(Number(values[i]));
  }
  comment_->setText(TextFromBytes(f.comment));
  if (QAbstractButton* b = liveness_->button(static_cast<int>(f.liveness))) b->setChecked(true);
}

ObjectEditorFields ObjectEditorDialog::Read() const {
  ObjectEditorFields f = fields_;
  f.name = BytesFromText(name_->text());
  if (form_->checkedId() >= 0) f.form = static_cast<OwnObjectForm>(form_->checkedId());
  f.symbolTable = table_->currentData().toChar().toLatin1();
  f.symbolCode = code_->currentData().toChar().toLatin1();
  const std::optional<int> latDegrees = NumberOf(latDegrees_);
  const std::optional<int> latMinutes = ParseMinutesText(BytesFromText(latMinutes_->text()));
  const std::optional<int> lonDegrees = NumberOf(lonDegrees_);
  const std::optional<int> lonMinutes = ParseMinutesText(BytesFromText(lonMinutes_->text()));
  f.hasPosition = latDegrees && latMinutes && lonDegrees && lonMinutes;
  f.latitude = {latDegrees.value_or(0), latMinutes.value_or(0), latHemisphere_->currentIndex() == 1 ? 'S' : 'N'};
  f.longitude = {lonDegrees.value_or(0), lonMinutes.value_or(0), lonHemisphere_->currentIndex() == 1 ? 'E' : 'W'};
  if (extension_ != nullptr) {
    f.extension = static_cast<ObjectExtension>(extension_->currentData().toInt());
    f.course = NumberOf(course_).value_or(-1);
    f.speed = NumberOf(speed_).value_or(0);
    f.phg = BytesFromText(phg_->text());
    f.altitude = altitude_->text().trimmed().isEmpty() ? 0 : NumberOf(altitude_).value_or(-1);
  }
  if (weather_[0] != nullptr) {
    WeatherObjectValues& w = f.weather;
    std::optional<int>* values[] = {&w.windDirection,   &w.windSpeed,         &w.gust,
                                    &w.temperature,     &w.rainLastHour,      &w.rainLast24Hours,
                                    &w.rainSinceMidnight, &w.humidity,        &w.pressure};
    for (std::size_t i = 0; i < std::size(values); ++i) *values[i] = NumberOf(weather_[i]);
  }
  f.comment = BytesFromText(comment_->text());
  if (liveness_->checkedId() >= 0) f.liveness = static_cast<ObjectLiveness>(liveness_->checkedId());
  return f;
}

void ObjectEditorDialog::accept() {
  const ObjectEditorFields f = Read();
  const std::string refusal = context_.check ? context_.check(f) : std::string();
  if (!refusal.empty()) {
    refusal_->setText(TextFromBytes(refusal));
    return;
  }
  fields_ = f;
  QDialog::accept();
}

bool RunObjectEditorDialog(QWidget* parent, ObjectEditorFields& fields, const ObjectEditorContext& context) {
  ObjectEditorDialog dialog(fields, context, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  fields = dialog.fields();
  return true;
}

}  // namespace korvane
