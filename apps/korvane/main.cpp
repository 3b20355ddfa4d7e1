// Korvane: assembles the application state, the shell and the main frame,
// runs the event loop, then shuts down.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/alerts/alert_system.hpp"
#include "app/application_state.hpp"
#include "app/command_line.hpp"
#include "app/shipped_data_location.hpp"
#include "app/menu/command_ids.hpp"
#include "app/settings/settings_dialog_model.hpp"
#include "app/program_folder_setup.hpp"
#include "app/startup/application_shell.hpp"
#include "platform/clock.hpp"
#include "platform/standard_options.hpp"
#include "qt/main_frame.hpp"
#include "qt/program_icon.hpp"
#include "qt/qt_text.hpp"
#include "app/direction_finding/direction_finding_wiring.hpp"
#include "app/map_windows/map_system.hpp"
#include "app/map_windows/map_wiring.hpp"
#include "qt/alerts/alert_dialogs.hpp"
#include "qt/shell_qt_wiring.hpp"
#include "tx/send_line.hpp"

// Builds the program's objects in dependency order, connects them, runs the Qt event loop and
// takes the connections apart again. Everything lives in locals of main, so destruction runs
// backwards from the maps to the application object. The state carries callbacks through which
// other code reaches the maps, and these capture main's locals by reference. They are therefore
// set once the maps exist and emptied after the loop, while the maps are still alive.
int main(int argc, char* argv[]) {
  // --help and --version answer before Qt starts, so they work without a display.
  if (const auto status = korvane::AnswerStandardOptions(argc, argv, "korvane", korvane::ProgramUsageText(), stdout)) {
    return *status;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvane"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.korvane.Korvane"));
  QApplication::setWindowIcon(korvane::ProgramIcon());

  // Qt has taken its own options out of argv; what is left is Korvane's.
  std::vector<std::string> arguments(argv, argv + argc);
  // An empty string means the arguments are acceptable. A bad one ends the program with status 2
  // before the program folder is chosen or prepared.
  if (const std::string wrong = korvane::CheckProgramArguments(arguments); !wrong.empty()) {
    std::fprintf(stderr, "korvane: %s\n", wrong.c_str());
    return 2;
  }
  const std::string folder =
      korvane::ChooseProgramFolder(arguments, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  const std::string shipped = korvane::FindShippedData(QCoreApplication::applicationDirPath().toStdString(),
                                                       KORVANE_INSTALLED_DATA, KORVANE_DATA_DIR);
  const std::string problem = korvane::PrepareProgramFolder(folder, shipped);
  if (!problem.empty()) {
    // A folder problem is reported but does not stop the start. The box has no parent because the
    // main frame does not exist yet.
    QMessageBox::warning(nullptr, QStringLiteral("Korvane Alert"), korvane::TextFromBytes(problem));
  }

  korvane::SystemClock clock;
  korvane::ApplicationState state(folder, clock);
  korvane::ApplicationShell shell(state);
  korvane::MainFrame frame(state, &shell);
  frame.ShowMaximisedFrame();

  std::unique_ptr<korvane::AlertSystem> alerts = korvane::InstallAlerts(state, shell.startup().receptionContext());
  korvane::InstallAlertDialogs(*alerts, &frame);
  shell.Start(frame);
  korvane::QtShellWiring wiring(state, shell, frame);
  std::unique_ptr<korvane::MapSystem> maps = korvane::InstallMapWindows(state, shell.openers());
  // The callbacks hold a reference to the unique_ptr itself, so they are valid only while this
  // local exists.
  state.drawStationOnMaps = [&maps](int index) { maps->DrawStationOnAllMaps(index, korvane::WithIcon::Yes); };
  state.deadReckoningMinute = [&maps] { maps->DeadReckoningMinute(); };
  state.redrawAllMaps = [&maps] { maps->RedrawAll(); };
  state.openMapAt = [&maps](korvane::InternalPoint p) { maps->OpenBestMapForPoint(p.x, p.y); };
  maps->sendToAllPorts = [&shell](const std::string& line) {
    // The on-air object is looked up for each line; while there is none, the line is dropped.
    if (korvane::StationOnAir* air = shell.onAir()) korvane::SendLine(air->onAir().context(), '-', line, 0);
  };
  wiring.AttachMaps(maps.get());
  korvane::InstallDirectionFinding(state, shell, *maps);
  korvane::AttachAlertMaps(*alerts, maps.get());
  if (shell.ShouldShowAboutBox()) frame.ShowAboutBox();
  if (shell.ShouldAskForStation()) {
    // First start: the station's call sign and position, after the About box.
    frame.AfterAboutBox([&state] {
      state.commands.Dispatch(korvane::SettingsDialogCommand(korvane::SettingsDialogKind::Station));
    });
  }
  if (shell.LoadStartWindows()) {
    // A fresh installation starts with one map window filling the frame.
    QTimer::singleShot(0, &frame, [&state, &frame] {
      // The zero timer delays this until the event loop runs, and having the frame as context
      // cancels it if the frame goes first. The map must be opened before tiling so that there is
      // a window to tile.
      state.commands.Dispatch(korvane::kCmdNewMapSquare);
      state.commands.Dispatch(korvane::kCmdTile);
      frame.UpdateActions();
    });
  }
  frame.UpdateActions();
  frame.StartTimers();
  const int code = QApplication::exec();
  shell.ShutDown();
  frame.DestroyWindows();
  // This needs the live map system, so it comes before the maps go out of scope.
  korvane::RemoveDirectionFinding(state, *maps);
  wiring.AttachMaps(nullptr);
  korvane::AttachAlertMaps(*alerts, nullptr);
  shell.startup().receptionContext().messageHandOffs = nullptr;
  state.loadCountyList = nullptr;
  state.expireWeatherAlerts = nullptr;
  state.drawStationOnMaps = nullptr;
  state.deadReckoningMinute = nullptr;
  state.openMapAt = nullptr;
  state.redrawAllMaps = nullptr;
  maps->sendToAllPorts = nullptr;
  // A quit requested through the shell decides the exit status: with exitCode 3 and an event loop
  // result of 0, the process returns 3.
  return state.shell.quitRequested ? state.shell.exitCode : code;
}
