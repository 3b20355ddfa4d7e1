// Korvane: assembles the application state, the shell and the main frame,
// runs the event loop, then shuts down.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/settings/settings_dialog_model.hpp"
#include "app/program_folder_setup.hpp"
#include "app/startup/application_shell.hpp"
#include "platform/clock.hpp"
#include "qt/main_frame.hpp"
#include "qt/program_icon.hpp"
#include "qt/qt_text.hpp"
#include "app/map_windows/map_system.hpp"
#include "app/map_windows/map_wiring.hpp"
#include "qt/shell_qt_wiring.hpp"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvane"));
  QApplication::setWindowIcon(korvane::ProgramIcon());

  std::vector<std::string> arguments(argv, argv + argc);
  const std::string folder =
      korvane::ChooseProgramFolder(arguments, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  const std::string problem = korvane::PrepareProgramFolder(folder, KORVANE_DATA_DIR);
  if (!problem.empty()) {
    QMessageBox::warning(nullptr, QStringLiteral("Korvane Alert"), korvane::TextFromBytes(problem));
  }

  korvane::SystemClock clock;
  korvane::ApplicationState state(folder, clock);
  korvane::ApplicationShell shell(state);
  korvane::MainFrame frame(state, &shell);
  frame.ShowMaximisedFrame();

  shell.Start(frame);
  korvane::QtShellWiring wiring(state, shell, frame);
  std::unique_ptr<korvane::MapSystem> maps = korvane::InstallMapWindows(state, shell.openers());
  state.drawStationOnMaps = [&maps](int index) { maps->DrawStationOnAllMaps(index, korvane::WithIcon::Yes); };
  state.deadReckoningMinute = [&maps] { maps->DeadReckoningMinute(); };
  state.redrawAllMaps = [&maps] { maps->RedrawAll(); };
  state.openMapAt = [&maps](korvane::InternalPoint p) { maps->OpenBestMapForPoint(p.x, p.y); };
  wiring.AttachMaps(maps.get());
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
  wiring.AttachMaps(nullptr);
  state.drawStationOnMaps = nullptr;
  state.deadReckoningMinute = nullptr;
  state.openMapAt = nullptr;
  state.redrawAllMaps = nullptr;
  return state.shell.quitRequested ? state.shell.exitCode : code;
}
