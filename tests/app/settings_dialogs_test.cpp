// The settings dialogs' logic: working copy, validation, what OK stores, "Default".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/preferences_file.hpp"
#include "app/settings/settings_defaults.hpp"
#include "app/settings/own_position.hpp"
#include "app/settings/settings_dialog_model.hpp"
#include "app/settings_test_folder.hpp"

namespace korvane {
namespace {

// Works the settings dialogs through their models, with no window on screen. A test opens a model
// on the live record, sets items by name as text, presses buttons, accepts, and then looks at the
// live record, the preferences file and the recorded effects. Edits stay in the model's working
// copy until Accept, or until a button that stores. The fixture shares one live record, folder,
// effects recorder and clock among the dialogs a test opens, so a change made through one is seen
// by the next.
class RecordingEffects final : public SettingsEffects {
 public:
  void Beep() override { calls.push_back("Beep"); }
  void StationSettingsChanged() override { calls.push_back("StationSettingsChanged"); }
  void SerialPortsChanged() override { calls.push_back("SerialPortsChanged"); }
  // The flag is folded into the recorded name, so one list comparison checks both the order of the
  // calls and their values.
  void WeatherPortRoleChanged(bool on) override { calls.push_back(on ? "WeatherRoleOn" : "WeatherRoleOff"); }
  void ManualWeatherEntered(const ManualWeatherValues& v) override {
    calls.push_back("ManualWeather");
    manual = v;
  }
  void ClearWeatherHighLow() override { calls.push_back("ClearHiLow"); }
  // Without a value set by the test there is no current pressure to work from.
  std::optional<int> CurrentPressureTenths() override { return currentPressure; }
  void ApplyDisplayOptions(const SettingsRecord& shown, DisplayTarget target) override {
    calls.push_back(target == DisplayTarget::AllMaps ? "ApplyAll" : "ApplyCurrent");
    // The shown record is copied here, so a test can compare what was sent to the maps with what
    // was stored as the default.
    applied = shown;
  }
  std::vector<std::string> calls;
  ManualWeatherValues manual;
  std::optional<int> currentPressure;
  SettingsRecord applied;
};

class SettingsDialogTest : public ::testing::Test {
 protected:
  // A new model is made on each call. Tests that need other starting values change the live record
  // first.
  std::unique_ptr<SettingsDialogModel> Open(SettingsDialogKind kind) {
    return MakeSettingsDialogModel(kind, SettingsContext{live, folder, effects, clock});
  }
  // Each test has a fixture and folder of its own, so the existence of the file is proof that this
  // test saved.
  bool PreferencesWritten() const { return std::filesystem::exists(temp.File("Korvane.prf")); }
  SettingsRecord SavedRecord() const {
    SettingsRecord saved = DefaultSettings();
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns a record.
    EXPECT_TRUE(LoadPreferences(saved, folder));
    return saved;
  }

  // The temporary folder comes first because the next member is taken from it, and members are
  // destroyed in reverse order, so it also goes last.
  testing::TemporaryProgramFolder temp;
  ProgramFolder folder = temp.folder();
  SettingsRecord live = DefaultSettings();
  RecordingEffects effects;
  // The timed status text takes its stamp from this time: day 14, 09:05.
  ManualClock clock{DateToSeconds({2024, 3, 14, 9, 5, 0, 0})};
};

TEST_F(SettingsDialogTest, EveryKindHasItsMenuTitleCommandAndItems) {
  struct Case {
    SettingsDialogKind kind;
    const char* title;
    int command;
  };
  const Case cases[] = {{SettingsDialogKind::GeneralDisplay, "General Display", 3001},
                        {SettingsDialogKind::Station, "Station", 3002},
                        {SettingsDialogKind::Aprs, "APRS", 3003},
                        {SettingsDialogKind::SerialPort, "Serial port", 3004},
                        {SettingsDialogKind::Tnc, "TNC", 3006},
                        {SettingsDialogKind::PositionReportRate, "Position Report Rate", 3007},
                        {SettingsDialogKind::Weather, "Weather", 3009},
                        {SettingsDialogKind::StationDisplayOptions, "Station Display Options", 8116},
                        {SettingsDialogKind::MapDisplayOptions, "Map Display Options", 8117}};
  for (const Case& c : cases) {
    EXPECT_EQ(SettingsDialogMenuTitle(c.kind), c.title);
    EXPECT_EQ(SettingsDialogCommand(c.kind), c.command);
    // The table is checked in both directions, so a command changed on one side alone is noticed.
    EXPECT_EQ(SettingsDialogFromCommand(c.command), c.kind);
    const auto model = Open(c.kind);
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->Items().empty()) << c.title;
  }
  EXPECT_EQ(SettingsDialogFromCommand(3005), std::nullopt) << "Select TNC Type is the TNC selection dialog";
  EXPECT_EQ(Open(SettingsDialogKind::Aprs)->Title(), "Korvane Settings");
}

TEST_F(SettingsDialogTest, StationRejectsAnUnusableCallSignAndStoresNothing) {
  const auto dialog = Open(SettingsDialogKind::Station);
  // The check itself compares exactly and would let lower case through. The dialog has to raise
  // the letters first for this one to be refused.
  dialog->SetValue("callSign", "n0call-9");
  dialog->SetValue("latDegrees", "42");
  EXPECT_EQ(dialog->Accept(), AcceptResult::Rejected);
  ASSERT_TRUE(dialog->rejection().has_value());
  EXPECT_EQ(dialog->rejection()->first, "Please enter valid call sign");
  EXPECT_EQ(live.callSign, "N0CALL");
  // The latitude was valid, but one refused field holds back the whole dialog: no field, file or
  // effect changes.
  EXPECT_EQ(live.ownLatitude.degrees, 0);
  EXPECT_FALSE(PreferencesWritten());
  EXPECT_TRUE(effects.calls.empty());
}

TEST_F(SettingsDialogTest, StationOkStoresTheWholeWorkingCopyAndSaves) {
  const auto dialog = Open(SettingsDialogKind::Station);
  dialog->SetValue("callSign", "k1abc-9");
  dialog->SetValue("latDegrees", "42");
  dialog->SetValue("latMinutes", "21");
  dialog->SetValue("latSeconds", "30.75");  // whole seconds; hundredths become 0
  // Choice items take the index of the entry as text. Here 0 is north, and for the longitude 1 is
  // west.
  dialog->SetValue("latHemisphere", "0");
  dialog->SetValue("lonDegrees", "71");
  dialog->SetValue("lonMinutes", "3");
  dialog->SetValue("lonSeconds", "45");
  dialog->SetValue("lonHemisphere", "1");
  // Entry 7 is 7 - 12 = -5 hours.
  dialog->SetValue("utcOffset", "7");
  EXPECT_EQ(dialog->Value("latSeconds"), "30.00");
  dialog->SetValue("phgPower", "100");
  dialog->SetValue("phgHeight", "6000");
  dialog->SetValue("phgGain", "12");
  dialog->SetValue("phgDirectivity", "400");
  // The limits are applied while typing, so the code and the corrected power can be read back
  // before Accept. The limited values 81, 5120, 9 and 360 give the digits 9, 9, 9 and 8.
  EXPECT_EQ(dialog->Value("phgCode"), "PHG9998");
  EXPECT_EQ(dialog->Value("phgPower"), "81");
  dialog->SetValue("symbolTable", "x");
  // The state field holds two letters, so the third is dropped. The lower-case symbol table
  // character above is a valid overlay and is stored in upper case.
  dialog->SetValue("ownState", "MAS");
  ASSERT_EQ(dialog->Accept(), AcceptResult::Accepted);

  EXPECT_EQ(live.callSign, "K1ABC-9");
  EXPECT_EQ(live.ownLatitude, (AngleSetting{42, 21, 30, 0, 'N'}));
  EXPECT_EQ(live.ownLongitude, (AngleSetting{71, 3, 45, 0, 'W'}));
  EXPECT_EQ(live.ownLatitudeText, "4221.50N");
  EXPECT_EQ(live.ownLongitudeText, "07103.75W");
  EXPECT_EQ(live.utcOffset, -5);
  EXPECT_EQ(live.phgHeight, 5120);
  EXPECT_EQ(live.phgCode, (std::array<char, 4>{'9', '9', '9', '8'}));
  EXPECT_EQ(live.symbolTable, 'X');
  EXPECT_EQ(live.ownState, "MA");
  EXPECT_EQ(effects.calls, (std::vector<std::string>{"StationSettingsChanged"}));
  // Comparing the encoded bytes covers all fields of the record format at once, including those
  // this test did not touch.
  EXPECT_EQ(EncodeSettingsRecord(SavedRecord()), EncodeSettingsRecord(live));
  EXPECT_FALSE(dialog->AfterClose().has_value());
}

TEST_F(SettingsDialogTest, StationBadSymbolTableBeepsAndBecomesSlash) {
  // The default call sign would be refused, so a usable one is needed before Accept can get as far
  // as the symbol table.
  live.callSign = "K1ABC";
  const auto dialog = Open(SettingsDialogKind::Station);
  dialog->SetValue("symbolTable", "*");
  ASSERT_EQ(dialog->Accept(), AcceptResult::Accepted);
  EXPECT_EQ(live.symbolTable, '/');
  // A bad table character is corrected with a beep instead of rejecting the dialog, and the beep
  // comes before the other effects.
  EXPECT_EQ(effects.calls.front(), "Beep");
}

TEST_F(SettingsDialogTest, StationOutsideNorthAmericaIsCheckedHoweverItClosed) {
  live.callSign = "VK2XYZ";
  const auto dialog = Open(SettingsDialogKind::Station);
  dialog->SetValue("latDegrees", "33");
  dialog->SetValue("latHemisphere", "1");  // S
  ASSERT_EQ(dialog->Accept(), AcceptResult::Accepted);
  // The question is asked after the dialog has closed and only warns: the position is already
  // stored by then.
  const auto alert = dialog->AfterClose();
  ASSERT_TRUE(alert.has_value());
  EXPECT_EQ(alert->first, "You have selected a location outside of North America.");
  EXPECT_EQ(alert->second, "Please verify that this is correct.");
}

// The first start opens the Station dialog; it says why it is there while
// the call sign or the position is missing.
TEST_F(SettingsDialogTest, StationDialogSaysACallAndPositionAreNeededToTransmit) {
  const auto fresh = Open(SettingsDialogKind::Station);
  ASSERT_NE(fresh->FindItem("transmitNote"), nullptr);
  EXPECT_EQ(fresh->FindItem("transmitNote")->kind, DialogItemKind::Label);
  EXPECT_NE(fresh->Value("transmitNote").find("call sign and position to transmit"), std::string::npos);
  live.callSign = "K1ABC";
  // The dialog is opened again for each check so that the note is worked out from the live record
  // as it now stands.
  EXPECT_NE(Open(SettingsDialogKind::Station)->Value("transmitNote"), "") << "the position is still missing";
  live.ownLatitude = AngleSetting{42, 30, 0, 0, 'N'};
  live.ownLongitude = AngleSetting{71, 15, 0, 0, 'W'};
  // The angles were set by hand, so the values and texts derived from them have to be brought up
  // to date.
  RecomputeOwnPosition(live);
  EXPECT_EQ(Open(SettingsDialogKind::Station)->Value("transmitNote"), "");
}

TEST_F(SettingsDialogTest, StationDefaultAndRevert) {
  live.stationSymbol = 'Z';
  live.phgPower = 25;
  const auto dialog = Open(SettingsDialogKind::Station);
  dialog->SetValue("callSign", "W1AW");
  // Default changes symbols and PHG values in the working copy. Revert then reloads the live
  // record, which brings back Z and also undoes the typed call sign.
  dialog->Press("Default");
  EXPECT_EQ(dialog->Value("stationSymbol"), "M");
  EXPECT_EQ(dialog->Value("gpsSymbol"), ".");
  EXPECT_EQ(dialog->Value("symbolTable"), "/");
  EXPECT_EQ(dialog->Value("phgPower"), "0");
  EXPECT_EQ(dialog->Value("phgCode"), "");
  EXPECT_EQ(dialog->Value("callSign"), "W1AW") << "Default leaves the call sign";
  dialog->Press("Revert");
  EXPECT_EQ(dialog->Value("callSign"), "N0CALL");
  EXPECT_EQ(dialog->Value("stationSymbol"), "Z");
  EXPECT_EQ(live.phgPower, 25) << "nothing stored before OK";
}

TEST_F(SettingsDialogTest, StationHemisphereStaysUnsetUntilChosen) {
  live.callSign = "K1ABC";
  const auto dialog = Open(SettingsDialogKind::Station);
  // -1 means no entry is chosen. Storing N or S in its place would count as an entered position,
  // since a hemisphere alone is enough for that.
  EXPECT_EQ(dialog->Value("latHemisphere"), "-1");
  ASSERT_EQ(dialog->Accept(), AcceptResult::Accepted);
  EXPECT_FALSE(OwnPositionIsSet(live)) << "saving the call sign alone does not invent a position";
}

TEST_F(SettingsDialogTest, AprsOkWritesItsFieldsAndRebuildsTheTimedStatus) {
  const auto dialog = Open(SettingsDialogKind::Aprs);
  dialog->SetValue("statusText", "Net tonight");
  dialog->SetValue("trackDelta", "7");
  dialog->SetValue("aprsLogging", "1");
  live.callSign = "K1ABC";  // changed elsewhere while the dialog is open: OK must not undo it
  // This dialog writes just its own fields into the live record, unlike the Station dialog, which
  // stores its whole working copy.
  ASSERT_EQ(dialog->Accept(), AcceptResult::Accepted);
  EXPECT_EQ(live.statusText, "Net tonight");
  EXPECT_EQ(live.timedStatusText, ">140905 Net tonight");
  EXPECT_EQ(live.trackDelta, 7);
  EXPECT_EQ(live.aprsLogging, 1);
  EXPECT_EQ(live.callSign, "K1ABC");
  EXPECT_EQ(SavedRecord().statusText, "Net tonight");
}

TEST_F(SettingsDialogTest, AprsDefault) {
  const auto dialog = Open(SettingsDialogKind::Aprs);
  dialog->SetValue("statusText", "x");
  dialog->SetValue("stationLogging", "1");
  // Default also switches logging off again and clears the status text, so settings typed a moment
  // ago are lost from the working copy.
  dialog->Press("Default");
  EXPECT_EQ(dialog->Value("positComment"), "Pelmark  2.2.7");
  EXPECT_EQ(dialog->Value("statusText"), "");
  EXPECT_EQ(dialog->Value("trackPointsToSave"), "500");
  EXPECT_EQ(dialog->Value("trackDelta"), "5");
  EXPECT_EQ(dialog->Value("alarmDelta"), "10");
  EXPECT_EQ(dialog->Value("stationTimeOutHours"), "24");
  EXPECT_EQ(dialog->Value("stationDimOutHours"), "18");
  EXPECT_EQ(dialog->Value("minFontSize"), "9");
  EXPECT_EQ(dialog->Value("stationLogging"), "0");
  EXPECT_EQ(dialog->Value("autoTrackMoving"), "1");
}

TEST_F(SettingsDialogTest, TextsAreCutToTheirFields) {
  const auto dialog = Open(SettingsDialogKind::Aprs);
  dialog->SetValue("positComment", std::string(300, 'c'));
  dialog->SetValue("specialEvent", "TOOLONGEVENT");
  ASSERT_EQ(dialog->Accept(), AcceptResult::Accepted);
  // The comment is cut from 300 to 127 characters, and the 12-character event name to its first 7.
  EXPECT_EQ(live.positComment.size(), 127u);
  EXPECT_EQ(live.specialEvent, "TOOLONG");
}

TEST_F(SettingsDialogTest, PositRatesNeverGoBelowZeroAndDefault) {
  const auto dialog = Open(SettingsDialogKind::PositionReportRate);
  dialog->SetValue("vhfStationary", "-5");
  dialog->SetValue("tcpObjects", "45");
  dialog->SetValue("altVhfPath2", "WIDE2-2");
  // The negative rate is already 0 before Accept, and 0 passes the ten minute minimum because it
  // means the report is off.
  EXPECT_EQ(dialog->Value("vhfStationary"), "0");
  ASSERT_EQ(dialog->Accept(), AcceptResult::Accepted);
  EXPECT_EQ(live.Rates(ReportPort::Vhf).stationary, 0);
  EXPECT_EQ(live.Rates(ReportPort::TcpIp).objects, 45);
  // Item names count the paths from 1, the array from 0.
  EXPECT_EQ(live.altVhfPaths[1], "WIDE2-2");

  const auto again = Open(SettingsDialogKind::PositionReportRate);
  again->Press("Default");
  EXPECT_EQ(again->Value("tcpObjects"), "30");
  EXPECT_EQ(again->Value("vhfStationary"), "30");
  EXPECT_EQ(again->Value("hfMoving"), "10");
  EXPECT_NE(again->Value("reminder").find("Stationary Posit has 10 min Minimum"), std::string::npos);
}

// The rates are checked on OK: letters are refused and a stationary rate
// below its 10 minute minimum too, each with a message naming the field;
// nothing is stored then.
TEST_F(SettingsDialogTest, PositRatesAreCheckedWithTheFieldNamed) {
  struct Row {
    const char* name;
    const char* id;
    const char* text;
    const char* message;  // empty: accepted
  };
  // The text must be a number from end to end, so 5x fails although it starts with a digit, while
  // blanks around a number do no harm. For stationary rates 2 is refused and 10 is accepted, with
  // 0 as the exception below the minimum.
  const Row rows[] = {
      {"letters", "hfMoving", "ten", "HF Moving: please enter a whole number of minutes"},
      {"digits then letters", "tcpWeather", "5x", "TCP/IP Weather: please enter a whole number of minutes"},
      {"empty", "vhfObjects", "", "VHF Objects: please enter a whole number of minutes"},
      {"stationary below its minimum", "vhfStationary", "2", "VHF Stationary: Stationary Posit has 10 min Minimum"},
      {"stationary at its minimum", "tcpStationary", "10", ""},
      {"stationary off", "hfStationary", "0", ""},
      {"blanks around a number", "hfWeather", " 15 ", ""},
      {"a negative rate becomes 0", "vhfMoving", "-3", ""},
  };
  for (const Row& row : rows) {
    // Accepted rows store their value, so the live record is reset before each row to keep the
    // rows independent.
    live = DefaultSettings();
    const auto dialog = Open(SettingsDialogKind::PositionReportRate);
    dialog->SetValue(row.id, row.text);
    const AcceptResult result = dialog->Accept();
    if (row.message[0] == '\0') {
      EXPECT_EQ(result, AcceptResult::Accepted) << row.name;
      continue;
    }
    ASSERT_EQ(result, AcceptResult::Rejected) << row.name;
    ASSERT_TRUE(dialog->rejection().has_value());
    EXPECT_EQ(dialog->rejection()->first, row.message) << row.name;
    EXPECT_EQ(live.reportRates, DefaultSettings().reportRates) << row.name << ": nothing stored";
  }
}

TEST_F(SettingsDialogTest, PositRateTextsReplacedByDefaultAreNotChecked) {
  const auto dialog = Open(SettingsDialogKind::PositionReportRate);
  dialog->SetValue("hfMoving", "abc");
  // Default overwrites the letters in the field, so Accept finds the number 10 there and has
  // nothing left to refuse. A check made on the first typed text would still reject it.
  dialog->Press("Default");
  EXPECT_EQ(dialog->Accept(), AcceptResult::Accepted);
  EXPECT_EQ(live.reportRates[0].moving, 10);
}

TEST_F(SettingsDialogTest, TncRetriesAreKeptBetweenTwoAndTwentyFour) {
  const auto dialog = Open(SettingsDialogKind::Tnc);
  // The limit works as soon as a value is set: 1 becomes 2 and 99 becomes 24, so the screen shows
  // what will be stored.
  dialog->SetValue("messageRetries", "1");
  EXPECT_EQ(dialog->Value("messageRetries"), "2");
  dialog->SetValue("messageRetries", "99");
  EXPECT_EQ(dialog->Value("messageRetries"), "24");
}

TEST_F(SettingsDialogTest, TncMakeButtonsLoadTheBuiltInSets) {
  const auto dialog = Open(SettingsDialogKind::Tnc);
  dialog->SetValue("tncConfiguration", "2");  // Dual Port
  dialog->SetValue("gpsOnHf", "1");
  dialog->SetValue("unprotoPath", "APRS VIA WIDE3-3");
  // A make button replaces more than the commands. It also resets the unproto path and the GPS
  // switch, but this one leaves the chosen Dual Port configuration alone.
  dialog->Press("AEA");
  EXPECT_EQ(dialog->Value("gatewayPath"), "mygate gate");
  EXPECT_EQ(dialog->Value("cmd3"), "monitor on/on");
  EXPECT_EQ(dialog->Value("cmd8"), "CHSwitch $7C");
  EXPECT_EQ(dialog->Value("hfPortSwitch"), "|0");
  EXPECT_EQ(dialog->Value("vhfPortSwitch"), "|A");
  EXPECT_EQ(dialog->Value("unprotoPath"), "WIDE1-1,WIDE2-1");
  EXPECT_EQ(dialog->Value("gpsOnHf"), "0");
  EXPECT_EQ(dialog->Value("tncConfiguration"), "2");
  EXPECT_EQ(dialog->Value("note"), "Note: These are suggestions, your settings may need to be different");

  dialog->Press("KenwoodDC");
  EXPECT_EQ(dialog->Value("cmd4"), "GPSTEXT  $GPGGA");
  // This set has no second command and no gateway path. Both are cleared, so nothing of the AEA
  // set stays behind.
  EXPECT_EQ(dialog->Value("cmd2"), "");
  EXPECT_EQ(dialog->Value("gatewayPath"), "");
  EXPECT_EQ(dialog->Value("gpsOnVhf"), "1");
  // Unlike the set before, this one also changes the configuration, from 2 to 1.
  EXPECT_EQ(dialog->Value("tncConfiguration"), "1");

  dialog->SetValue("tncConfiguration", "3");
  dialog->Press("Kan");
  EXPECT_EQ(dialog->Value("cmd1"), "int term") << "two ports take the single set";

  dialog->SetValue("messageRetries", "9");
  // Default goes further than the make buttons tried here: the retries just typed return to 5 and
  // the configuration to 1.
  dialog->Press("Default");
  EXPECT_EQ(dialog->Value("cmd1"), "HEADERLN OFF");
  EXPECT_EQ(dialog->Value("messageRetries"), "5");
  EXPECT_EQ(dialog->Value("tncConfiguration"), "1");
  ASSERT_EQ(dialog->Accept(), AcceptResult::Accepted);
  // Command items count from 1 and the stored array from 0, so index 2 is the third command.
  EXPECT_EQ(live.tncCommands[2], "MSTAMP OFF");
  EXPECT_EQ(SavedRecord().tncCommands[0], "HEADERLN OFF");
}

TEST_F(SettingsDialogTest, WeatherStationChoiceHintAndGauge) {
  const auto dialog = Open(SettingsDialogKind::Weather);
  const DialogItem* type = dialog->FindItem("weatherStationType");
  ASSERT_NE(type, nullptr);
  ASSERT_EQ(type->choices.size(), 11u);
  // Choosing a station also fills the hint and sets the rain gauge that goes with it.
  dialog->SetValue("weatherStationType", "6");  // Texas Wx Station
  EXPECT_EQ(dialog->Value("hint"), "Texas WX Instruments");
  EXPECT_EQ(dialog->Value("rainGaugeType"), "1");
  // The list index is not always the stored type: entry 10 is stored as type 11, so the two must
  // not be used for each other.
  dialog->SetValue("weatherStationType", "10");  // Davis without pressure, type 11
  EXPECT_EQ(dialog->Value("hint"), "Davis, Set baud rate to 2400");
  // Negative numbers are treated by field. A temperature change below zero becomes 0, while a low
  // temperature alarm keeps its sign.
  dialog->SetValue("deltaTempAlarm", "-3");
  dialog->SetValue("lowTempAlarm", "-10");
  ASSERT_EQ(dialog->Accept(), AcceptResult::Accepted);
  EXPECT_EQ(live.weatherStationType, 11);
  EXPECT_EQ(live.deltaTempAlarm, 0);
  EXPECT_EQ(live.lowTempAlarm, -10) << "a low temperature alarm may be below zero";
  EXPECT_EQ(effects.calls, (std::vector<std::string>{"WeatherRoleOff"}));
}

TEST_F(SettingsDialogTest, WeatherManualEntryBecomesTheLiveValues) {
  const auto dialog = Open(SettingsDialogKind::Weather);
  dialog->SetValue("weatherStationType", "1");
  // Typed values are limited on the way to the effects: 130.5 degrees becomes 120 and a direction
  // of 400 becomes 360. Pressure is handed on in tenths, so 750 becomes 7500.
  dialog->SetValue("manualTemperature", "130.5");
  dialog->SetValue("manualWindDirection", "400");
  dialog->SetValue("manualWindSpeed", "12");
  dialog->SetValue("pressure", "750");
  ASSERT_EQ(dialog->Accept(), AcceptResult::Accepted);
  EXPECT_EQ(effects.calls, (std::vector<std::string>{"ManualWeather", "WeatherRoleOn"}));
  EXPECT_EQ(effects.manual.temperature, 120.0);
  EXPECT_EQ(effects.manual.windDirection, 360);
  EXPECT_EQ(effects.manual.windSpeed, 12.0);
  EXPECT_EQ(effects.manual.pressure, 7500.0);
  // A field left empty is passed as no value, which keeps it apart from a measured zero.
  EXPECT_EQ(effects.manual.rainLastHour, std::nullopt);
  EXPECT_EQ(live.pressureOffset, 0) << "manual entry sets the value, not the offset";
}

TEST_F(SettingsDialogTest, WeatherTypedPressureFillsTheOffset) {
  live.weatherStationType = 2;
  // The offset is the typed pressure less the current one: 1013.2 - 1010.0 = 3.2, stored in tenths
  // as 32. It needs a current pressure, so the recorder is given one before the dialog opens.
  effects.currentPressure = 10100;  // 1010.0 mb
  const auto dialog = Open(SettingsDialogKind::Weather);
  dialog->SetValue("pressure", "1013.2");
  EXPECT_EQ(dialog->Value("pressureOffset"), "3.2");
  dialog->Press("ClearHiLow");
  ASSERT_EQ(dialog->Accept(), AcceptResult::Accepted);
  EXPECT_EQ(live.pressureOffset, 32);
  EXPECT_EQ(effects.calls.front(), "ClearHiLow");
}

TEST_F(SettingsDialogTest, WeatherDefault) {
  const auto dialog = Open(SettingsDialogKind::Weather);
  dialog->SetValue("weatherStationType", "3");
  dialog->Press("Default");
  // The station type returns to entry 0, and the alarm limits are refilled with it.
  EXPECT_EQ(dialog->Value("weatherStationType"), "0");
  EXPECT_EQ(dialog->Value("highTempAlarm"), "100");
  EXPECT_EQ(dialog->Value("deltaTempAlarm"), "10");
  EXPECT_EQ(dialog->Value("highWindAlarm"), "25");
  EXPECT_EQ(dialog->Value("wxAlarmRadius"), "50");
  EXPECT_EQ(dialog->Value("rainGaugeType"), "0");
}

TEST_F(SettingsDialogTest, SerialPortOptionsExcludeEachOther) {
  live.picoGpsVhf = 1;
  const auto dialog = Open(SettingsDialogKind::SerialPort);
  // Turning this option on also turns on GPS for the same port and switches off the other option,
  // which the live record had on. Going back the other way removes this option but leaves GPS
  // allowed.
  dialog->SetValue("hspVhf", "1");
  EXPECT_EQ(dialog->Value("gpsOnVhf"), "1");
  EXPECT_EQ(dialog->Value("picoGpsVhf"), "0");
  dialog->SetValue("picoGpsVhf", "1");
  EXPECT_EQ(dialog->Value("hspVhf"), "0");
  EXPECT_EQ(dialog->Value("gpsOnVhf"), "1") << "Allow GPS stays";
  EXPECT_EQ(dialog->Value("hspHf"), "0") << "the other port is untouched";

  dialog->SetValue("gpsSpeed", "38400");
  dialog->SetValue("gpsPort", "3");
  dialog->SetValue("gpsParity", "2");
  // Data bits are a choice too: entry 0 is stored as 7. A port whose item was not touched keeps
  // its stored 0, so Accept must not rewrite unchanged ports.
  dialog->SetValue("wxDataBits", "0");
  ASSERT_EQ(dialog->Accept(), AcceptResult::Accepted);
  EXPECT_EQ(live.serialPorts[3], (SerialPortSetting{3, 38400, 0, 2, 0}));
  EXPECT_EQ(live.serialPorts[4].dataBits, 7);
  EXPECT_EQ(live.serialPorts[2].dataBits, 0) << "an unchanged 'means 8' value is kept";
  // Several ports were edited, yet the change is announced once for the whole dialog.
  EXPECT_EQ(effects.calls, (std::vector<std::string>{"SerialPortsChanged"}));
}

TEST_F(SettingsDialogTest, GeneralDisplay) {
  const auto dialog = Open(SettingsDialogKind::GeneralDisplay);
  // Switches are set as the texts 0 and 1 and stored as numbers.
  dialog->SetValue("mapButtons", "0");
  dialog->SetValue("metricUnits", "1");
  ASSERT_EQ(dialog->Accept(), AcceptResult::Accepted);
  EXPECT_EQ(live.mapButtons, 0);
  EXPECT_EQ(live.metricUnits, 1);
  EXPECT_EQ(SavedRecord().metricUnits, 1);
}

TEST_F(SettingsDialogTest, DisplayOptionsDefaultsAndApplying) {
  const auto dialog = Open(SettingsDialogKind::MapDisplayOptions);
  // Sizes below 9 are raised at once, so the later MakeDefault stores 9 and not the typed 4.
  dialog->SetValue("labelFontSize", "4");
  EXPECT_EQ(dialog->Value("labelFontSize"), "9");
  dialog->SetValue("alwaysGridSquares", "1");
  dialog->Press("ApplyAll");
  EXPECT_EQ(effects.applied.alwaysGridSquares, 1);
  EXPECT_EQ(live.alwaysGridSquares, 0) << "applying to maps leaves the defaults";
  // MakeDefault stores and saves without Accept, which ApplyAll does not do: that one hands the
  // working copy to the maps.
  dialog->Press("MakeDefault");
  EXPECT_EQ(live.alwaysGridSquares, 1);
  EXPECT_EQ(live.labelFontSize, 9);
  EXPECT_EQ(SavedRecord().alwaysGridSquares, 1);
  // The factory values fill the working copy alone. ShowDefault can therefore bring back the grid
  // squares setting stored just before.
  dialog->Press("FactoryDefault");
  EXPECT_EQ(dialog->Value("alwaysGridSquares"), "0");
  EXPECT_EQ(dialog->Value("labelFontSize"), "14");
  dialog->Press("ShowDefault");
  EXPECT_EQ(dialog->Value("alwaysGridSquares"), "1");

  const auto station = Open(SettingsDialogKind::StationDisplayOptions);
  station->SetValue("stationShowAge", "1");
  station->SetValue("wxStationLabelPos", "3");
  // For display options, accepting applies the values to the current map and leaves the stored
  // defaults alone, which is why the live record still has 0 for the age.
  ASSERT_EQ(station->Accept(), AcceptResult::Accepted);
  EXPECT_EQ(effects.calls.back(), "ApplyCurrent");
  EXPECT_EQ(effects.applied.wxStationLabelPos, 3);
  EXPECT_EQ(live.stationShowAge, 0);
}

TEST_F(SettingsDialogTest, CancelIsSimplyNotAccepting) {
  {
    // The inner block destroys the model without Accept, as cancelling does, so its destruction
    // must not store or save anything.
    const auto dialog = Open(SettingsDialogKind::Tnc);
    dialog->SetValue("unprotoPath", "CHANGED");
  }
  EXPECT_EQ(live.unprotoPath, "WIDE1-1,WIDE2-1");
  EXPECT_FALSE(PreferencesWritten());
}

}  // namespace
}  // namespace korvane
