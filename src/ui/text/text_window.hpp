// CTextWindow: a window that shows a block of text in platform text boxes
// filling the window below its header: read-only for documents and station
// texts, editable where a derived window wants typing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/cwindow.hpp"
#include "ui/text_box.hpp"

namespace korvane {

inline constexpr std::size_t kMaxTextBoxes = 50;
inline constexpr int kTextWindowWidth = 600;
inline constexpr int kTextWindowHeightReserve = 50;
inline constexpr int kTextBoxLeft = 5;
inline constexpr int kTextBoxBottomReserve = 17;
inline constexpr int kTextBottomRuleAbove = 16;
inline constexpr std::string_view kTextSaveSuffix = ".TXT";

enum class TextScrollBar { No, Yes };

struct TextBoxEntry {
  std::unique_ptr<TextBox> box;  // null until the window has a system window (or where none exists)
  TextBoxEditing editing = TextBoxEditing::ReadOnly;
  bool verticalScrollBar = true;
  std::string text;              // what the box was given, kept for a box made later
  Rect rect;
};

class CTextWindow : public CWindow {
 public:
  CTextWindow(WindowEnvironment& environment, std::string_view title, FourCharCode subKind, TextBoxEditing editing,
              TextScrollBar scrollBar, std::optional<std::string_view> initialText,
              WindowCascade cascade = WindowCascade::On);
  ~CTextWindow() override;

  // ---- CWindow slots ----
  void DoActivate() override;
  void DoDeactivate() override;
  void DoUpdate(Canvas& canvas, const Rect& area) override;
  KeyHandling DoKeyDown(int key) override;
  bool DoButtonClick(Point p) override { return CWindow::DoButtonClick(p); }
  void DoContentClick(Point) override {}
  void DoMouseMoved(std::optional<Point> localPt) override { CWindow::DoMouseMoved(localPt); }
  void DoMouseUp() override { CWindow::DoMouseUp(); }
  void Resize(int width, int height) override;
  void Cut() override;
  void Copy() override;
  void Paste() override {}
  void SelectAll() override {}
  void DrawForPrint(Canvas& canvas, int page) override;
  int WriteText(std::string& text) override;
  void Save() override;

  // ---- text window slots ----
  virtual bool ReservedHook45() { return true; }              // 45
  virtual void DrawTitleStrip(Canvas& canvas, const Rect&);   // 46

  // Puts `text` into box `box` by the line-end rules; a box number outside
  // the boxes beeps.
  void SetText(int box, std::string_view text);
  // The text of a box as it stands (the platform box's when there is one).
  std::string Text(int box) const;
  int boxCount() const { return static_cast<int>(boxes_.size()); }
  int currentBox() const { return current_; }
  const TextBoxEntry& box(int index) const { return boxes_[static_cast<std::size_t>(index)]; }

 protected:
  // Gives every box its platform text box once the system window exists.
  void MakePlatformBoxes();

  std::vector<TextBoxEntry> boxes_;
  int current_ = 0;
};

// A new read-only text window with a vertical scroll bar showing `text`
// (a station's stored text) after NormaliseWindowText.
CWindow* OpenTextWindow(WindowEnvironment& environment, std::string_view title, std::string_view text);

}  // namespace korvane
