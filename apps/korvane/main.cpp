// Korvane: assembles the application state and the main frame, then runs
// the event loop.
#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/application_state.hpp"
#include "app/program_folder_setup.hpp"
#include "platform/clock.hpp"
#include "qt/main_frame.hpp"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvane"));

  std::vector<std::string> arguments(argv, argv + argc);
  const std::string folder =
      korvane::ChooseProgramFolder(arguments, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  const std::string problem = korvane::PrepareProgramFolder(folder, KORVANE_DATA_DIR);
  if (!problem.empty()) {
    QMessageBox::warning(nullptr, QStringLiteral("Korvane Alert"), QString::fromStdString(problem));
  }

  korvane::SystemClock clock;
  korvane::ApplicationState state(folder, clock);
  korvane::MainFrame frame(state);
  frame.show();
  return QApplication::exec();
}
