// A frame that does what a test of the shell does not look at: nothing. Its
// save dialog answers `savePath` (empty: cancelled), its open dialog cancels.
#pragma once

#include <string>
#include <string_view>

#include "app/menu/frame_operations.hpp"

namespace korvane::testing {

class QuietFrame final : public FrameOperations {
 public:
  void TileWindows() override {}
  void CascadeWindows() override {}
  void ArrangeIcons() override {}
  void ShowAboutBox() override {}
  void Quit() override {}
  std::string AskSaveFileName(std::string_view, std::string_view) override { return savePath; }
  std::string AskOpenFileName(std::string_view) override { return {}; }

  std::string savePath;
};

}  // namespace korvane::testing
