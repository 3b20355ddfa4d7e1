// A save that fails is told to the operator: the alert box with the file
// error's text and the file's name where the operator asked for the save,
// the error log where the program saved on its own (the hourly histories).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/application_state.hpp"
#include "app/logging/error_log.hpp"
#include "app/logging/history_events.hpp"
#include "app/logging_fakes.hpp"
#include "app/menu/command_ids.hpp"
#include "app/settings/settings_defaults.hpp"
#include "app/settings/settings_dialog_model.hpp"
#include "app/settings_test_folder.hpp"
#include "app/sound/sound_events.hpp"
#include "app/startup/application_shell.hpp"
#include "platform/text_file.hpp"
#include "support/fake_window_system.hpp"
#include "support/quiet_frame.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::RecordingAlertPresenter;

enum class DialogAction { MakeDefault, Ok };

// The settings dialogs save "Korvane.prf" on "Make this the default" and on
// OK. A program folder that is gone makes the save fail with "File not found".
TEST(FileSaveErrors, SettingsDialogsTellAFailedSaveOfThePreferences) {
  struct Case {
    const char* name;
    SettingsDialogKind kind;
    DialogAction action;
    bool folderPresent;
    std::vector<std::string> alerts;
    FileError saveError;
  };
  const Case cases[] = {
      {"map options default, folder gone", SettingsDialogKind::MapDisplayOptions, DialogAction::MakeDefault, false,
       {"File not found Korvane.prf"}, file_error::kNotFound},
      {"station options default, folder gone", SettingsDialogKind::StationDisplayOptions, DialogAction::MakeDefault,
       false, {"File not found Korvane.prf"}, file_error::kNotFound},
      {"general display OK, folder gone", SettingsDialogKind::GeneralDisplay, DialogAction::Ok, false,
       {"File not found Korvane.prf"}, file_error::kNotFound},
      {"map options default, folder present", SettingsDialogKind::MapDisplayOptions, DialogAction::MakeDefault, true,
       {}, file_error::kNone},
      {"general display OK, folder present", SettingsDialogKind::GeneralDisplay, DialogAction::Ok, true, {},
       file_error::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TemporaryProgramFolder temp;
    const fs::path root = c.folderPresent ? temp.File(".") : temp.File("gone");
    const ProgramFolder folder(root.string());
    SettingsRecord live = DefaultSettings();
    SettingsEffects effects;
    ManualClock clock;
    RecordingAlertPresenter presenter;
    AlertBox alerts(&presenter);
    const auto dialog = MakeSettingsDialogModel(c.kind, SettingsContext{live, folder, effects, clock, &alerts});
    if (c.action == DialogAction::MakeDefault) {
      dialog->Press("MakeDefault");
    } else {
      EXPECT_EQ(dialog->Accept(), AcceptResult::Accepted) << "a failed save does not keep the dialog open";
    }
    EXPECT_EQ(presenter.texts, c.alerts);
    EXPECT_EQ(dialog->saveError(), c.saveError);
    EXPECT_EQ(fs::exists(root / "Korvane.prf"), c.folderPresent);
  }
}

class ProbeWindow final : public CWindow {
 public:
  explicit ProbeWindow(WindowEnvironment& env) : CWindow(env, "Probe", kKindText, kSubHelp, 300, 300) {
    canSave_ = true;
  }
  int WriteText(std::string& out) override {
    out = "station text";
    return 0;
  }
};

// "Save" of a window: a failed write names the file error and the chosen
// file, and the window does not take the name as its own.
TEST(FileSaveErrors, WindowSaveTellsAFailedWrite) {
  WindowEnvironment env;
  testing::FakeWindowSystem system;
  RecordingAlertPresenter presenter;
  env.system = &system;
  env.alerts.SetPresenter(&presenter);
  env.askSaveName = [](const std::string&, const std::string&) { return std::string("Stations.txt"); };
  FileError result = file_error::kWrite;
  env.writeSaveFile = [&result](const std::string&, const std::string&) { return result; };
  auto* window = static_cast<ProbeWindow*>(OpenWindow(std::make_unique<ProbeWindow>(env)));
  ASSERT_NE(window, nullptr);

  window->Save();
  EXPECT_EQ(presenter.texts, (std::vector<std::string>{"Disk Write error Stations.txt"}));
  EXPECT_EQ(window->saveName(), "") << "the window keeps no name it could not save under";

  result = file_error::kNone;
  window->Save();
  EXPECT_EQ(presenter.texts.size(), 1u) << "a save that works shows nothing";
  EXPECT_EQ(window->saveName(), "Stations.txt");
  system.hosts.clear();
}

// The hourly history saves run with nobody to ask: a failure becomes an
// error-log entry naming the error, the operation and the file.
TEST(FileSaveErrors, HourlyHistorySavesEnterAFailureInTheErrorLog) {
  testing::TemporaryProgramFolder temp;
  ASSERT_EQ(WriteWholeFile(temp.File("Logs").string(), "a file where the folder should be"), file_error::kNone);
  const ProgramFolder folder = temp.folder();
  ManualClock clock{DateToSeconds(DateTimeRecord{2026, 12, 20, 5, 0, 0, 1})};
  testing::FakeLogFiles files;
  testing::CountingBeeper beeper;
  LogSet logs{files, clock, beeper};
  PacketStatistics statistics;
  WeatherChartHistory weather;
  ErrorLog errors(clock);
  LoggingHistories histories{logs, statistics, &weather, folder, &errors};

  LoggingHourEvent(histories, clock.CurrentTime(), 3, WeatherPortState::Open);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors.entry(0).severity, static_cast<std::int16_t>(ErrorSeverity::Error));
  EXPECT_EQ(errors.entry(0).message, "File not found");
  EXPECT_EQ(errors.entry(0).source, "PacketStatistics::Save");
  EXPECT_EQ(errors.entry(0).detail, ":Logs:PktStatistics.binary");
  EXPECT_EQ(errors.entry(1).message, "File not found");
  EXPECT_EQ(errors.entry(1).source, "SaveWeatherChartFile");
  EXPECT_EQ(errors.entry(1).detail, ":logs:WXHist.bin");

  fs::remove(temp.File("Logs"));
  LoggingHourEvent(histories, clock.CurrentTime(), 3, WeatherPortState::Open);
  EXPECT_EQ(errors.size(), 2u) << "saves that work add nothing";
}

// The shell's own saves: "Enable Sound" saves the preferences, "Save Window
// Configuration" the chosen file; both tell a failure in the alert box.
TEST(FileSaveErrors, ShellCommandsTellAFailedSave) {
  testing::TemporaryProgramFolder temp;
  fs::create_directories(temp.File("Maps"));
  ManualClock clock{DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 21, 6})};
  testing::FakeWindowSystem system;
  RecordingAlertPresenter presenter;
  testing::QuietFrame frame;
  ApplicationState state(temp.File(".").string(), clock);
  ApplicationShell shell(state);
  state.windows.system = &system;
  state.windows.alerts.SetPresenter(&presenter);
  shell.Start(frame);
  presenter.texts.clear();  // whatever the start said

  frame.savePath = temp.File("gone/Saved.CFG").string();
  state.commands.Dispatch({kCmdSaveWindowConfig, MenuButton::Left});
  EXPECT_EQ(presenter.texts, (std::vector<std::string>{"File not found " + frame.savePath}));

  fs::remove(temp.File("Korvane.prf"));
  fs::create_directory(temp.File("Korvane.prf"));  // a folder where the file should be
  state.commands.Dispatch({kEnableSoundCommand, MenuButton::Left});
  ASSERT_EQ(presenter.texts.size(), 2u);
  EXPECT_EQ(presenter.texts[1], "Error #-1 Korvane.prf");
  system.hosts.clear();
}

}  // namespace
}  // namespace korvane
