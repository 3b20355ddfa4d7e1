/*
 * Puts the parts of the application state together: the initialisers pass members to one another
 * by reference, and the body connects the windows and lists to the stores, error log and clock
 * they use.
 */
#include "app/application_state.hpp"

#include "ui/empty_map_window.hpp"

namespace korvane {

ApplicationState::ApplicationState(std::string programFolderHostPath, Clock& clockToUse)
    : programFolder(std::move(programFolderHostPath)),
      clock(clockToUse),
      errors(clockToUse),
      beeper(windows),
      logFiles(programFolder, files),
      logs(logFiles, clockToUse, beeper),
      locationStore_(windowLocations),
      layoutStore_(windowLocations) {
  startSeconds = clock.CurrentSeconds();
  windows.locations = &locationStore_;
  windows.errorLog = &errors;
  lists.reception = &reception;
  lists.clock = &clock;
  lists.layouts = &layoutStore_;
  // The captured pointer stays valid as long as the state does, since the state can be neither
  // copied nor moved.
  lists.today = [this] { return clock.CurrentTime(); };
  newMapWindow = [](ApplicationState& state) -> std::unique_ptr<CWindow> {
    return std::make_unique<EmptyMapWindow>(state.windows, state.windows.ScreenSize());
  };
}

}  // namespace korvane
