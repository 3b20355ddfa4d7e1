// "APRS Icons": a browser of the symbol icons. Every symbol code from 32 to
// 254 has a 16-pixel cell in a grid below the header; a click on a cell or
// the Left and Right keys select a code, and the header then shows the icon
// large with the code, its table, its character and the symbol's name.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/graph/graph_window.hpp"

namespace korvane {

inline constexpr std::string_view kIconWindowTitle = "APRS Icons";
inline constexpr int kIconHeaderHeight = 55;
inline constexpr int kIconSize = 16;
inline constexpr int kIconSpacing = 1;
inline constexpr int kIconCell = kIconSize + kIconSpacing;
inline constexpr int kIconGridMargin = 5;
inline constexpr int kFirstIconCode = 32;
inline constexpr int kLastIconCode = 254;
inline constexpr int kIconRecordCount = 255;
inline constexpr int kIconDescriptionMax = 64;
inline constexpr int kSelectedIconSize = 32;

struct IconRecord {
  std::uint8_t code = 0;
  std::int16_t iconNumber = 0;
  Rect cell;                // empty until the grid was drawn
  std::string description;  // filled on first selection, at most 64 characters
};

// The cells a row holds in a window `width` pixels wide: never fewer than one.
int IconCellsPerRow(int width);
// The table character of a code: "/" below 128, a back-slash from 128 on.
char IconTableCharacter(int code);
// The header line of a selected code: "Icon # %d %c'%c' - %s".
std::string IconSelectionText(int code, std::string_view description);

class CIconWindow final : public CGraphWindow {
 public:
  CIconWindow(WindowEnvironment& environment, int minFontSize);

  int selection() const { return selection_; }
  const IconRecord& record(int code) const { return records_[static_cast<std::size_t>(code)]; }
  // Selects `code` (32 to 254) and shows it when a host can draw.
  void Select(int code);

  void DrawForPrint(Canvas& canvas, int page) override;
  bool GraphClick(Point p, Canvas& canvas) override;
  KeyHandling DoKeyDown(int key) override;

 private:
  void DrawSelection(Canvas& canvas);
  void ShowSelection();

  int minFontSize_;
  int selection_ = -1;
  std::array<IconRecord, kIconRecordCount> records_{};
};

// Brings the icon window to the front or opens one.
CWindow* OpenIconWindow(WindowEnvironment& environment, int minFontSize, int menuItem);

}  // namespace korvane
