// The object editor's model end to end below the dialog: the fields as
// typed (or a position taken from a map click) become the own object's
// record and the exact line sent, which the program's own intake, hearing
// it from another station, reads back to the same object; names that are
// too long or belong to another station are refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/application_state.hpp"
#include "app/objects/object_editor.hpp"
#include "app/objects/own_object_lines.hpp"
#include "app/settings/own_position.hpp"
#include "app/startup/own_station_line.hpp"
#include "app/startup/reception_wiring.hpp"
#include "core/line_intake.hpp"
#include "core/objects.hpp"
#include "tx/report_fields.hpp"
#include "support/core_fakes.hpp"
#include "support/local_time.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// The own station K1KVN at 42°30'N 71°15'W; W1XYZ heard with a position and
// an object of its own.
class ObjectEditorTest : public ::testing::Test {
 protected:
  ObjectEditorTest()
      : folder_(fs::temp_directory_path() / ("korvane-objects-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        clock_(testing::LocalSeconds(2026, 12, 18, 14, 37)),
        state_((fs::create_directories(folder_), folder_.string()), clock_),
        context_{state_.reception, effects_, clock_, nullptr, nullptr} {
    state_.settings.callSign = "K1KVN";
    state_.settings.ownLatitude = {42, 30, 0, 0, 'N'};
    state_.settings.ownLongitude = {71, 15, 0, 0, 'W'};
    RecomputeOwnPosition(state_.settings);
    FillReceptionSettings(state_);
    FeedOwnStationLine(context_, state_.settings, '0');
    ProcessMonitoredLine(context_, "W1XYZ>APRS,WIDE2-1:=4226.00N/07110.00W>Mobile", FromPort::TncPort, '2');
    ProcessMonitoredLine(context_, "W1XYZ>APRS:;LEADER   *181930z4225.00N/07105.00W>Convoy", FromPort::TncPort,
                         '2');
  }
  ~ObjectEditorTest() override { fs::remove_all(folder_); }

  ObjectEditorFields Typed(std::string name) const {
    ObjectEditorFields f;
    f.name = std::move(name);
    f.symbolTable = '/';
    f.symbolCode = ';';
    f.hasPosition = true;
    f.latitude = {42, 3050, 'N'};
    f.longitude = {71, 1525, 'W'};
    f.comment = "Field day";
    return f;
  }

  std::string Check(const ObjectEditorFields& f) const {
    return CheckObjectEditor(f, state_.reception.stations, state_.ownObjects, "K1KVN");
  }

  fs::path folder_;
  ManualClock clock_;
  ApplicationState state_;
  fakes::RecordingReceptionEffects effects_;
  ReceptionContext context_;
};

struct EditorCase {
  const char* name;
  ObjectEditorFields (*edit)(ObjectEditorFields);
  std::string_view refusal;  // empty: stored
  const char* line;          // the line sent (without the carriage return)
  char objectState;
};

ObjectEditorFields Unchanged(ObjectEditorFields f) { return f; }
ObjectEditorFields TenCharacters(ObjectEditorFields f) {
  f.name = "EVENTNAME1";
  return f;
}
ObjectEditorFields AnotherStation(ObjectEditorFields f) {
  f.name = "W1XYZ";
  return f;
}
ObjectEditorFields AnotherStationsObject(ObjectEditorFields f) {
  f.name = "LEADER";
  return f;
}
ObjectEditorFields OwnCall(ObjectEditorFields f) {
  f.name = "K1KVN";
  return f;
}
ObjectEditorFields AsItem(ObjectEditorFields f) {
  f.name = "AID";
  f.form = OwnObjectForm::Item;
  f.symbolCode = '+';
  f.comment = "First aid";
  return f;
}
ObjectEditorFields ShortItem(ObjectEditorFields f) {
  f = AsItem(f);
  f.name = "AD";
  return f;
}
ObjectEditorFields Killed(ObjectEditorFields f) {
  f.liveness = ObjectLiveness::Killed;
  return f;
}
// A click on a map at 42°31.00'N 71°16.00'W: the position as the map
// window's click gives it, in internal units.
ObjectEditorFields FromMapClick(ObjectEditorFields f) {
  SetFieldsPosition(f, InternalPoint{XFromDms(71, 16, 0, 0, 'W'), YFromDms(42, 31, 0, 0, 'N')});
  return f;
}
ObjectEditorFields Moving(ObjectEditorFields f) {
  f.extension = ObjectExtension::CourseSpeed;
  f.course = 88;
  f.speed = 36;
  f.altitude = 1200;
  return f;
}
ObjectEditorFields WithPhgAndAltitude(ObjectEditorFields f) {
  f.extension = ObjectExtension::Phg;
  f.phg = "5132";
  f.altitude = 950;
  return f;
}
ObjectEditorFields StreamSwitchInComment(ObjectEditorFields f) {
  f.comment = "A|B";
  return f;
}
ObjectEditorFields NoPosition(ObjectEditorFields f) {
  f.hasPosition = false;
  return f;
}
ObjectEditorFields LongComment(ObjectEditorFields f) {
  f = WithPhgAndAltitude(f);
  f.comment = "0123456789012345";  // 7 + 1 + 9 + 1 + 16 = 34 bytes with the prefixes
  return f;
}

// The stamp is 14:37 local time, UTC offset 0.
const EditorCase kEditorCases[] = {
    {"ValidObject", Unchanged, {}, ";EVENT    *181437z4230.50N/07115.25W; Field day", '+'},
    {"NameOfTenCharacters", TenCharacters, kObjectNameLengthText, nullptr, 0},
    {"NameOfAnotherStation", AnotherStation, kNameTakenText, nullptr, 0},
    {"NameOfAnotherStationsObject", AnotherStationsObject, kNameTakenText, nullptr, 0},
    {"NameOfTheOwnStation", OwnCall, kNameTakenText, nullptr, 0},
    {"Item", AsItem, {}, ")AID!4230.50N/07115.25W+First aid", '+'},
    {"ItemNameOfTwoCharacters", ShortItem, kItemNameLengthText, nullptr, 0},
    {"KilledObject", Killed, {}, ";EVENT    _181437z4230.50N/07115.25W; Field day", '_'},
    {"PositionFromAMapClick", FromMapClick, {}, ";EVENT    *181437z4231.00N/07116.00W; Field day", '+'},
    {"CourseSpeedAndAltitude", Moving, {}, ";EVENT    *181437z4230.50N/07115.25W;088/036/A=001200 Field day", '+'},
    {"PhgAndAltitude", WithPhgAndAltitude, {}, ";EVENT    *181437z4230.50N/07115.25W;PHG5132/A=000950 Field day", '+'},
    {"StreamSwitchInComment", StreamSwitchInComment, kCommentText, nullptr, 0},
    {"NoPosition", NoPosition, kPositionNeededText, nullptr, 0},
    {"CommentPastTheRecord", LongComment, kCommentText, nullptr, 0},
};

class ObjectEditorCases : public ObjectEditorTest, public ::testing::WithParamInterface<EditorCase> {};

TEST_P(ObjectEditorCases, FieldsBecomeTheRecordAndTheLineOrAreRefused) {
  const EditorCase& c = GetParam();
  const ObjectEditorFields fields = c.edit(Typed("EVENT"));
  const std::size_t before = state_.reception.stations.usedCount();
  const std::string refusal = Check(fields);
  ASSERT_EQ(refusal, std::string(c.refusal));
  if (!c.refusal.empty()) return;

  const StoredOwnObject stored =
      StoreOwnObject(context_, state_.ownObjects, ObjectEditorValues(fields, clock_.CurrentSeconds()), 0);
  EXPECT_EQ(stored.line, std::string(c.line) + "\r");
  ASSERT_GT(stored.stationIndex, 0);
  EXPECT_EQ(state_.reception.stations.usedCount(), before + 1) << "a record of its own";
  const Station& record = state_.reception.stations[stored.stationIndex];
  EXPECT_EQ(record.callsign.str(), fields.name);
  EXPECT_EQ(record.objectState, c.objectState);
  EXPECT_EQ(record.objectTime, clock_.CurrentSeconds());
  EXPECT_EQ(record.badgeCode, badge::kObject);
  EXPECT_EQ(record.symbolCode, fields.symbolCode);
  const InternalPoint typed = FieldsPosition(fields);
  EXPECT_EQ(record.longitude, typed.x);
  EXPECT_EQ(record.latitude, typed.y);
  // The later passes send the same line.
  const OwnObject* entry = state_.ownObjects.Find(fields.name);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(OwnObjectLine(record, entry, fields.liveness, ReportTime{clock_.CurrentSeconds(), 0}), stored.line);

  // Another station's program hears the line and reads the same object.
  fakes::ReceptionRig other;
  other.clock.Set(clock_.CurrentSeconds());
  ProcessMonitoredLine(other.context, "K1KVN>APRS:" + stored.line.substr(0, stored.line.size() - 1),
                       FromPort::TncPort, '2');
  const int heard = FindObjectStation(other.state.stations, fields.name);
  ASSERT_GE(heard, 0) << "the intake made no record of " << stored.line;
  const Station& h = other.state.stations[heard];
  if (fields.form == OwnObjectForm::Object) {
    EXPECT_EQ(h.objectState, fields.liveness == ObjectLiveness::Killed ? '_' : '*');
  }
  if (fields.liveness == ObjectLiveness::Killed) return;  // a killed object moves nothing
  EXPECT_EQ(h.symbolTable, record.symbolTable);
  EXPECT_EQ(h.symbolCode, record.symbolCode);
  EXPECT_NEAR(h.longitude, record.longitude, 100) << "within the line's whole seconds";
  EXPECT_NEAR(h.latitude, record.latitude, 100);
  EXPECT_EQ(h.course, record.course);
  EXPECT_EQ(h.speed, record.speed);
}

INSTANTIATE_TEST_SUITE_P(Fields, ObjectEditorCases, ::testing::ValuesIn(kEditorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectEditorTest, OpensOnAnOwnObjectToEditItAndOnAnotherStationWithItsPosition) {
  const ObjectEditorFields typed = Moving(Typed("EVENT"));
  const StoredOwnObject stored =
      StoreOwnObject(context_, state_.ownObjects, ObjectEditorValues(typed, clock_.CurrentSeconds()), 0);
  ASSERT_GT(stored.stationIndex, 0);
  const InternalPoint own{state_.settings.ownLongitudeValue, state_.settings.ownLatitudeValue};

  ObjectEditorFields edited = OpenObjectEditor(state_.reception.stations, state_.ownObjects, "K1KVN",
                                               stored.stationIndex, own, OwnObjectForm::Object);
  EXPECT_EQ(edited, typed) << "the own object comes back as it was typed";
  EXPECT_EQ(Check(edited), "") << "an own object may keep its name";

  const int w1xyz = state_.reception.stations.Lookup("W1XYZ");
  const ObjectEditorFields copied =
      OpenObjectEditor(state_.reception.stations, state_.ownObjects, "K1KVN", w1xyz, own, OwnObjectForm::Object);
  EXPECT_EQ(copied.name, "");
  EXPECT_EQ(copied.latitude, (CoordinateEntry{42, 2600, 'N'}));
  EXPECT_EQ(copied.longitude, (CoordinateEntry{71, 1000, 'W'}));

  const ObjectEditorFields empty =
      OpenObjectEditor(state_.reception.stations, state_.ownObjects, "K1KVN", -1, own, OwnObjectForm::WeatherObject);
  EXPECT_EQ(empty.latitude, (CoordinateEntry{42, 3000, 'N'})) << "the own position";
  EXPECT_EQ(empty.symbolCode, '_');
}

TEST(ObjectEditorPosition, TypedMinutesGoOutAsShownAndStayPutWhenOpenedAgain) {
  for (int hundredths = 0; hundredths < 6000; ++hundredths) {
    ObjectEditorFields typed;
    typed.latitude = {42, hundredths, 'N'};
    typed.longitude = {71, hundredths, 'W'};
    ObjectEditorFields opened;
    SetFieldsPosition(opened, FieldsPosition(typed));
    // What the line shows (whole seconds) is what the editor shows when
    // opened on the record, and storing that again moves nothing.
    const InternalPoint stored = FieldsPosition(typed);
    EXPECT_EQ(ReportLatitudeText(stored.y).substr(0, 7),
              std::to_string(opened.latitude.degrees) + MinutesText(opened.latitude.hundredthsOfMinute))
        << hundredths;
    EXPECT_EQ(FieldsPosition(opened), stored) << hundredths;
    EXPECT_GE(opened.latitude.hundredthsOfMinute, hundredths % 100 == 99 ? 0 : hundredths) << "never below the typed";
    EXPECT_LE(opened.latitude.hundredthsOfMinute - hundredths, 1) << hundredths;
  }
}

TEST_F(ObjectEditorTest, AReceivedObjectNeverTakesOverAnOwnObject) {
  StoreOwnObject(context_, state_.ownObjects, ObjectEditorValues(Typed("EVENT"), clock_.CurrentSeconds()), 0);
  ProcessMonitoredLine(context_, "W1XYZ>APRS:;EVENT    *181440z4100.00N/07000.00W>Taken", FromPort::TncPort, '2');
  const Station& record = state_.reception.stations[FindObjectStation(state_.reception.stations, "EVENT")];
  EXPECT_EQ(record.objectState, '+');
  EXPECT_EQ(record.latitude, FieldsPosition(Typed("EVENT")).y);
}

TEST(WeatherObjectReport, GivesThePositionedWeatherFormWithAbsentValuesDotted) {
  ObjectReportValues v;
  v.name = "WXSITE";
  v.symbolTable = '/';
  v.latitude = YFromDms(49, 3, 30, 0, 'N');
  v.longitude = XFromDms(72, 1, 45, 0, 'W');
  v.objectTime = testing::LocalSeconds(2026, 12, 9, 23, 45);
  v.comment = "Hilltop";
  WeatherObjectValues w;
  w.windDirection = 220;
  w.windSpeed = 4;
  w.gust = 5;
  w.temperature = 77;
  w.rainLastHour = 0;
  w.rainLast24Hours = 0;
  w.rainSinceMidnight = 0;
  w.humidity = 50;
  w.pressure = 9900;
  EXPECT_EQ(WeatherObjectReport(v, w, 0), ";WXSITE   *092345z4903.50N/07201.75W_220/004g005t077r000p000P000h50b09900 Hilltop\r");
  w.humidity = 100;
  w.temperature = -5;
  w.pressure.reset();
  w.gust.reset();
  v.comment.clear();
  v.liveness = ObjectLiveness::Killed;
  EXPECT_EQ(WeatherObjectReport(v, w, 0), ";WXSITE   _092345z4903.50N/07201.75W_220/004g...t-05r000p000P000h99b.....\r");
}

TEST_F(ObjectEditorTest, WeatherObjectIsReadBackWithItsWeather) {
  ObjectEditorFields f = Typed("WXSITE");
  f.form = OwnObjectForm::WeatherObject;
  f.comment = "";
  f.weather.windDirection = 220;
  f.weather.windSpeed = 4;
  f.weather.gust = 5;
  f.weather.temperature = 77;
  f.weather.humidity = 50;
  f.weather.pressure = 10132;
  ASSERT_EQ(Check(f), "");
  const StoredOwnObject stored =
      StoreOwnObject(context_, state_.ownObjects, ObjectEditorValues(f, clock_.CurrentSeconds()), 0);
  EXPECT_EQ(stored.line, ";WXSITE   *181437z4230.50N/07115.25W_220/004g005t077r...p...P...h50b10132\r");
  ASSERT_GT(stored.stationIndex, 0);
  const Station& record = state_.reception.stations[stored.stationIndex];
  EXPECT_EQ(record.symbolCode, '_');
  EXPECT_EQ(record.windDirection, 220);
  EXPECT_EQ(record.temperature, 77);
  EXPECT_EQ(record.humidity, 50);
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST(ObjectEditorTexts, MinutesAndNumbersAsTyped) {
  struct Row {
    const char* name;
    const char* text;
    std::optional<int> hundredths;
  };
  const Row rows[] = {
      {"TwoDecimals", "30.50", 3050}, {"OneDecimal", "30.5", 3050}, {"Whole", "7", 700},
      {"Spaces", " 05.25 ", 525},     {"Empty", "", std::nullopt},  {"ThreeDecimals", "30.505", std::nullopt},
      {"Letters", "3O.50", std::nullopt}, {"ThreeDigits", "100.0", std::nullopt}, {"Negative", "-1.00", std::nullopt},
  };
  for (const Row& row : rows) EXPECT_EQ(ParseMinutesText(row.text), row.hundredths) << row.name;
  EXPECT_EQ(MinutesText(525), "05.25");
  EXPECT_EQ(ParseWholeNumber("-3"), -3);
  EXPECT_EQ(ParseWholeNumber("+12"), 12);
  EXPECT_EQ(ParseWholeNumber(""), std::nullopt);
  EXPECT_EQ(ParseWholeNumber("12a"), std::nullopt);
}

}  // namespace
}  // namespace korvane
