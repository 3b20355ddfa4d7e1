// What the menu commands ask of the frame window: the MDI arrangements, the
// About box, quitting and the standard file dialogs.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

class FrameOperations {
 public:
  virtual ~FrameOperations() = default;
  virtual void TileWindows() = 0;
  virtual void CascadeWindows() = 0;
  virtual void ArrangeIcons() = 0;
  virtual void ShowAboutBox() = 0;
  // Ends the message loop (after the exit code and quit flag are set).
  virtual void Quit() = 0;
  // Host paths; empty when cancelled.
  virtual std::string AskSaveFileName(std::string_view title, std::string_view proposedName) = 0;
  virtual std::string AskOpenFileName(std::string_view title) = 0;
};

}  // namespace korvane
