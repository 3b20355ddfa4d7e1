// Own objects on the air and across a restart: a stored object goes out at
// once to HF and then VHF, a killed one goes out killed on the next three
// object passes and then no more, the rates warning after the editor, and
// "OwnObjects.txt" read back into a fresh program that sends the same lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/application_state.hpp"
#include "app/objects/object_editor.hpp"
#include "app/objects/own_objects_file.hpp"
#include "app/objects/own_objects_persistence.hpp"
#include "app/on_air/on_air.hpp"
#include "tx/transmit_commands.hpp"
#include "app/settings/own_position.hpp"
#include "app/startup/own_station_line.hpp"
#include "app/startup/reception_wiring.hpp"
#include "core/line_intake.hpp"
#include "core/station_table.hpp"
#include "support/core_fakes.hpp"
#include "support/local_time.hpp"
#include "platform/text_file.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// The VHF TNC port, open, keeping every write.
class VhfPort final : public TransmitPorts {
 public:
  bool IsOpen(PortRole role) const override { return role == PortRole::VhfTnc; }
  void Write(PortRole role, std::string_view bytes) override {
    if (IsOpen(role)) writes.emplace_back(bytes);
  }
  bool TerminalActive(PortRole) const override { return false; }
  // The object lines written, in order.
  std::vector<std::string> ObjectLines() const {
    std::vector<std::string> lines;
    for (const std::string& w : writes) {
      if (w.starts_with(";") || w.starts_with(")")) lines.push_back(w);
    }
    return lines;
  }
  std::vector<std::string> writes;
};

class RecordingFeedback final : public TransmitFeedback {
 public:
  void Alert(std::string_view text) override { alerts.emplace_back(text); }
  std::vector<std::string> alerts;
};

class NoPathPrompt final : public AlternatePathPrompt {
 public:
  std::optional<std::string> AskText(std::string_view, std::string_view) override { return std::nullopt; }
};

// One run of the program on a folder: the state, the reception context and
// the transmit side over a VHF TNC.
struct ProgramRun {
  ProgramRun(const fs::path& folder, ManualClock& clock)
      : state(folder.string(), clock), context{state.reception, effects, clock, nullptr, nullptr} {
    state.settings.callSign = "K1KVN";
    state.settings.ownLatitude = {42, 30, 0, 0, 'N'};
    state.settings.ownLongitude = {71, 15, 0, 0, 'W'};
    RecomputeOwnPosition(state.settings);
    state.settings.tncConfiguration = 1;
    state.settings.Rates(ReportPort::Vhf).objects = 10;
    FillReceptionSettings(state);
    FeedOwnStationLine(context, state.settings, '0');
  }
  StoredOwnObject Store(const ObjectEditorFields& f) {
    StoredOwnObject stored = StoreOwnObject(context, state.ownObjects, ObjectEditorValues(f, state.clock.CurrentSeconds()), 0);
    SaveOwnObjects(state);
    return stored;
  }
  ApplicationState state;
  fakes::RecordingReceptionEffects effects;
  ReceptionContext context;
  VhfPort ports;
  RecordingFeedback feedback;
  NoPathPrompt prompt;
  OnAir onAir{state, OnAirServices{ports, feedback, prompt, effects}};
};

class OwnObjectsOnAirTest : public ::testing::Test {
 protected:
  OwnObjectsOnAirTest()
      : folder_(fs::temp_directory_path() / ("korvane-own-objects-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        clock_(testing::LocalSeconds(2026, 12, 18, 14, 37)) {
    fs::create_directories(folder_);
  }
  ~OwnObjectsOnAirTest() override { fs::remove_all(folder_); }

  static ObjectEditorFields Event(ObjectLiveness liveness = ObjectLiveness::Live) {
    ObjectEditorFields f;
    f.name = "EVENT";
    f.symbolCode = ';';
    f.hasPosition = true;
    f.latitude = {42, 3050, 'N'};
    f.longitude = {71, 1525, 'W'};
    f.comment = "Field day";
    f.liveness = liveness;
    return f;
  }

  // Ten minute steps: one object pass at the VHF rate of 10.
  static void OnePass(ProgramRun& run, ManualClock& clock, int& minute) {
    for (int i = 0; i < 10; ++i) {
      clock.Advance(60);
      run.onAir.MinuteStep(minute++ % 60);
    }
  }

  fs::path folder_;
  ManualClock clock_;
};

constexpr const char* kLive = ";EVENT    *181437z4230.50N/07115.25W; Field day\r";
constexpr const char* kKilled = ";EVENT    _181437z4230.50N/07115.25W; Field day\r";

TEST_F(OwnObjectsOnAirTest, StoredObjectGoesOutAtOnceAndWarnsAboutARateOfZero) {
  ProgramRun run(folder_, clock_);
  run.state.settings.Rates(ReportPort::Vhf).objects = 0;
  const StoredOwnObject stored = run.Store(Event());
  run.onAir.SendStoredObject(stored.line, OnAir::ObjectRatesCheck::Warn);
  EXPECT_EQ(run.ports.ObjectLines(), std::vector<std::string>{kLive});
  EXPECT_EQ(run.feedback.alerts, std::vector<std::string>{"Please verify your object position rates"});

  run.state.settings.Rates(ReportPort::Vhf).objects = 10;
  run.onAir.SendStoredObject(stored.line, OnAir::ObjectRatesCheck::Warn);
  EXPECT_EQ(run.feedback.alerts.size(), 1u) << "a positive rate needs no warning";
}

TEST_F(OwnObjectsOnAirTest, KilledObjectGoesOutKilledOnThreePassesAndThenNoMore) {
  ProgramRun run(folder_, clock_);
  run.Store(Event());
  run.onAir.Initialise(PortRole::VhfTnc);  // loads the countdowns from the rates
  int minute = 38;
  OnePass(run, clock_, minute);
  ASSERT_EQ(run.ports.ObjectLines(), std::vector<std::string>{kLive}) << "a live object goes out on its pass";

  run.ports.writes.clear();
  run.Store(Event(ObjectLiveness::Killed));
  EXPECT_TRUE(run.ports.ObjectLines().empty());
  std::vector<std::size_t> perPass;
  for (int pass = 0; pass < 5; ++pass) {
    const std::size_t before = run.ports.ObjectLines().size();
    OnePass(run, clock_, minute);
    perPass.push_back(run.ports.ObjectLines().size() - before);
  }
  EXPECT_EQ(perPass, (std::vector<std::size_t>{1, 1, 1, 0, 0}));
  // Killed ten minutes after it was made: the kill's time goes out.
  for (const std::string& line : run.ports.ObjectLines()) {
    EXPECT_EQ(line, ";EVENT    _181447z4230.50N/07115.25W; Field day\r");
  }
  EXPECT_EQ(run.state.ownObjects.Find("EVENT"), nullptr) << "dropped after its killed passes";
  const int index = FindObjectStation(run.state.reception.stations, "EVENT");
  ASSERT_GT(index, 0);
  EXPECT_EQ(run.state.reception.stations[index].objectState, '_') << "the record stays, killed";

  // "Send Objects" no longer sends it either.
  run.ports.writes.clear();
  run.onAir.SettingsChanged();
  HandleTransmitCommand(run.onAir.context(), 3502);
  EXPECT_TRUE(run.ports.ObjectLines().empty());
}

TEST_F(OwnObjectsOnAirTest, OwnObjectsAreSavedAndLoadedAgainAndKeepGoingOut) {
  {
    ProgramRun first(folder_, clock_);
    first.Store(Event());
    ObjectEditorFields aid = Event();
    aid.name = "AID";
    aid.form = OwnObjectForm::Item;
    aid.symbolCode = '+';
    aid.extension = ObjectExtension::Phg;
    aid.phg = "2130";
    first.Store(aid);
    ObjectEditorFields wx = Event();
    wx.name = "WXSITE";
    wx.form = OwnObjectForm::WeatherObject;
    wx.comment = "Hilltop";
    wx.weather.windDirection = 90;
    wx.weather.temperature = -3;
    first.Store(wx);
    first.Store(Event(ObjectLiveness::Killed));
  }
  ASSERT_TRUE(fs::exists(folder_ / "OwnObjects.txt"));
  EXPECT_FALSE(fs::exists(folder_ / "OwnObjects.txt.new")) << "the temporary file was renamed";

  clock_.Advance(3600);
  ProgramRun second(folder_, clock_);
  LoadOwnObjects(second.state, second.context);
  EXPECT_EQ(second.state.errors.size(), 0u);
  ASSERT_NE(second.state.ownObjects.Find("EVENT"), nullptr);
  EXPECT_EQ(second.state.ownObjects.Find("EVENT")->killPassesLeft, 3);
  second.onAir.SettingsChanged();
  HandleTransmitCommand(second.onAir.context(), 3502);  // "Send Objects"
  EXPECT_EQ(second.ports.ObjectLines(),
            (std::vector<std::string>{kKilled, ")AID!4230.50N/07115.25W+PHG2130Field day\r",
                                      ";WXSITE   *181437z4230.50N/07115.25W_090/...g...t-03r...p...P...h..b..... Hilltop\r"}))
      << "the same lines, with the object time of the first run";
}

TEST_F(OwnObjectsOnAirTest, AnOwnObjectIsNeverTimedOutLikeAStationNotHeard) {
  ProgramRun run(folder_, clock_);
  const int object = run.Store(Event()).stationIndex;
  ProcessMonitoredLine(run.context, "W1XYZ>APRS:=4226.00N/07110.00W>Mobile", FromPort::TncPort, '2');
  const int heard = run.state.reception.stations.Lookup("W1XYZ");
  ASSERT_GT(object, 0);
  ASSERT_GT(heard, 0);
  run.state.reception.settings.stationTimeOutHours = 2;
  clock_.Advance(3 * 3600);
  TimeOutStations(run.context);
  EXPECT_FALSE(run.state.reception.stations[heard].inUse()) << "not heard for 3 hours";
  EXPECT_TRUE(run.state.reception.stations[object].inUse()) << "the own object goes on";
}

TEST(OwnObjectsFile, DamagedLinesAreSkippedAndCounted) {
  OwnObjectValues v;
  v.entry.name = "NET";
  v.entry.comment = "Tonight";
  v.symbolCode = 'n';
  v.longitude = 1000;
  v.latitude = 2000;
  v.objectTime = 77;
  const std::string good = OwnObjectsText({v});
  struct Row {
    const char* name;
    std::string text;
    std::size_t objects;
    int skipped;
  };
  const Row rows[] = {
      {"Good", good, 1, 0},
      {"CrLf", good.substr(0, good.size() - 1) + "\r\n", 1, 0},
      {"OtherLayout", "KVOBJ2" + good.substr(6), 0, 1},
      {"Truncated", good.substr(0, good.size() / 2) + "\n", 0, 1},
      {"BadNumber", [&] {
         std::string t = good;
         t.replace(t.find("\t1000\t"), 6, "\t1x00\t");
         return t;
       }(), 0, 1},
      {"NameOfTenCharacters", [&] {
         std::string t = good;
         t.replace(t.find("NET"), 3, "NETNETNETN");
         return t;
       }(), 0, 1},
      {"KilledWithoutPasses", [&] {
         std::string t = good;
         t.replace(t.find("\t+\t0\t"), 5, "\t_\t0\t");
         return t;
       }(), 0, 1},
      {"EmptyLinesIgnored", "\n\n" + good + "\n", 1, 0},
      // Found by fuzzing: a carriage return inside the name was read into
      // the object's name (and the file written again lost it).
      {"CarriageReturnInTheName", [&] {
         std::string t = good;
         t.replace(t.find("NET"), 3, "N\rET");
         return t;
       }(), 0, 1},
  };
  for (const Row& row : rows) {
    int skipped = -1;
    const std::vector<OwnObjectValues> objects = ParseOwnObjects(row.text, &skipped);
    EXPECT_EQ(objects.size(), row.objects) << row.name;
    EXPECT_EQ(skipped, row.skipped) << row.name;
    if (objects.size() == 1) {
      EXPECT_EQ(objects[0], v) << row.name;
    }
  }
}

TEST(OwnObjectsFile, AFailedWriteLeavesTheOldFile) {
  const fs::path folder = fs::temp_directory_path() / ("korvane-own-objects-file-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string path = (folder / "OwnObjects.txt").string();
  ASSERT_EQ(WriteWholeFile(path, "old\n"), file_error::kNone);
  fs::create_directories(folder / "OwnObjects.txt.new");  // the temporary file cannot be made
  EXPECT_NE(WriteWholeFile(path, "new\n"), file_error::kNone);
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "old\n");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace korvane
