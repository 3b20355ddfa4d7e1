#include "app/application_state.hpp"

namespace korvane {

ApplicationState::ApplicationState(std::string programFolderHostPath, Clock& clockToUse)
    : programFolder(std::move(programFolderHostPath)), clock(clockToUse) {}

}  // namespace korvane
