/*
 * Shows one port's traffic above a typed line and sends what the operator types back to that port.
 * Incoming bytes go through TakeBytes into display_, and keys go through DoKeyDown into typed_ and
 * then Send. Typed text is not copied into display_, so it appears among the received lines only
 * if the port echoes it. The view is held as scrollOffset_, counted back from the newest line;
 * code that changes it or the line count then calls UpdateScrollBar and Redraw.
 */
#include "ui/terminal/terminal_window.hpp"

#include <algorithm>

#include "platform/palette.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

constexpr int kLineHeight = 14;
constexpr int kTextLeft = 4;
constexpr int kTextSize = 12;
constexpr int kCarriageReturn = 13;
constexpr int kBackspace = 8;
constexpr int kDelete = 127;
constexpr std::string_view kTypedPrompt = "> ";
constexpr std::string_view kTerminalFont = "Courier";

// A free function because the constructor needs the height for its base class, before the window's
// own members exist.
int TerminalHeight(const WindowEnvironment& environment) {
  return environment.ScreenSize().v - kDefaultPlacementTop - kTerminalWindowBottomMargin;
}

}  // namespace

// PortRole::None, and a value outside the listed roles, gives the plain "Port".
std::string_view TerminalPortName(PortRole role) {
  switch (role) {
    case PortRole::VhfTnc: return "VHF TNC";
    case PortRole::HfTnc: return "HF TNC";
    case PortRole::Gps: return "GPS";
    case PortRole::WeatherStation: return "Weather Input";
    case PortRole::DirectionFinder: return "RDF Input";
    case PortRole::None: break;
  }
  return "Port";
}

CTerminalWindow::CTerminalWindow(WindowEnvironment& environment, PortRole role, TerminalServices services)
    : CWindow(environment, "Terminal - " + std::string(TerminalPortName(role)), kKindTerminal, kNoSubKind,
              kTerminalWindowWidth, TerminalHeight(environment), ScrollBarRequest{.vertical = true}),
      role_(role),
      services_(std::move(services)) {
  canSave_ = true;
  saveName_ = std::string(kTerminalSaveName);
}

void CTerminalWindow::TakeBytes(std::string_view bytes) {
  const std::size_t before = display_.lines().size();
  display_.Take(bytes);
  // A window scrolled back stays on the lines it shows.
  if (scrollOffset_ > 0) {
    // New lines push the shown ones further from the newest, so the offset grows with them: going
    // from 100 to 103 lines turns an offset of 5 into 8. At offset 0 the view simply follows the
    // newest text.
    scrollOffset_ += static_cast<int>(display_.lines().size() - std::min(before, display_.lines().size()));
    scrollOffset_ = std::min(scrollOffset_, static_cast<int>(display_.lines().size()));
  }
  UpdateScrollBar();
  Redraw();
}

int CTerminalWindow::VisibleLines() const {
  // One line height is set aside for the typed line: a height of 300 leaves 286, which holds 20
  // lines. The minimum of 1 keeps paging moving in a very low window.
  return std::max(1, (portRect_.height() - kLineHeight) / kLineHeight);
}

void CTerminalWindow::DoUpdate(Canvas& canvas, const Rect& area) {
  canvas.EraseRect(area);
  canvas.TextFont(kTerminalFont);
  canvas.TextSize(kTextSize);
  const auto& lines = display_.lines();
  // The newest lines at the bottom, above the typed line: the current
  // received line last.
  const int rows = VisibleLines();
  const int total = static_cast<int>(lines.size()) + 1;
  // Index total - 1 stands for the line still being received, the lower ones for lines_. With 10
  // finished lines and an offset of 3, total is 11 and last is 7, so lines[7] is drawn lowest and
  // the loop works upwards from it.
  const int last = total - 1 - scrollOffset_;
  int v = portRect_.bottom - kLineHeight - 3;
  canvas.ForeColour(static_cast<int>(TextColour::Blue));
  canvas.MoveTo(kTextLeft, v + kLineHeight - 2);
  canvas.DrawText(std::string(kTypedPrompt) + typed_ + "_");
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  for (int i = last, shown = 0; i >= 0 && shown < rows; --i, ++shown) {
    v -= kLineHeight;
    const std::string& text = i == total - 1 ? display_.currentLine() : lines[static_cast<std::size_t>(i)];
    canvas.MoveTo(kTextLeft, v + kLineHeight - 2);
    canvas.DrawText(text);
  }
}

KeyHandling CTerminalWindow::DoKeyDown(int key) {
  // The arrows and paging keys scroll; their codes are also control
  // characters, which the keyboard flags tell apart.
  if (environment_.modifiers.navigationKey) {
    switch (key) {
      case kKeyUp: VScroll(ScrollCode::LineUp, 0); return KeyHandling::Handled;
      case kKeyDown: VScroll(ScrollCode::LineDown, 0); return KeyHandling::Handled;
      case kKeyPageUp: VScroll(ScrollCode::PageUp, 0); return KeyHandling::Handled;
      case kKeyPageDown: VScroll(ScrollCode::PageDown, 0); return KeyHandling::Handled;
      case kKeyHome: VScroll(ScrollCode::Top, 0); return KeyHandling::Handled;
      case kKeyEnd: VScroll(ScrollCode::Bottom, 0); return KeyHandling::Handled;
      default: return KeyHandling::NotHandled;
    }
  }
  // Carriage return and backspace are also below 32, so they must be tested before the control-key
  // branch, which would send them at once. Return on an empty line still sends a bare carriage
  // return.
  if (key == kCarriageReturn) {
    Send(typed_ + "\r");
    typed_.clear();
  } else if (key == kBackspace || key == kDelete) {
    if (!typed_.empty()) typed_.pop_back();
  } else if (key >= 32 && key < kDelete) {
    typed_ += static_cast<char>(key);
    if (typed_.size() >= kTerminalTypedLength) {
      // A full line goes out without a carriage return, so the port sees the typing continue as
      // one line.
      Send(typed_);
      typed_.clear();
    }
  } else if (key > 0 && key < 32 && key != '\t') {
    Send(std::string(1, static_cast<char>(key)));  // control-C and the like, at once
  } else {
    // Tab, zero and codes of 128 and above end here, leaving the typed line and the scroll
    // position alone.
    return KeyHandling::NotHandled;
  }
  // A key taken as typing brings the view back to the newest line.
  scrollOffset_ = 0;
  UpdateScrollBar();
  Redraw();
  return KeyHandling::Handled;
}

void CTerminalWindow::Send(std::string_view bytes) {
  // Without a write service the bytes are dropped.
  if (services_.write) services_.write(role_, bytes);
}

void CTerminalWindow::Resize(int width, int height) {
  CWindow::Resize(width, height);
  // The bar's page length is VisibleLines, which depends on the window's height, so it is set
  // again.
  UpdateScrollBar();
}

void CTerminalWindow::UpdateScrollBar() {
  // With no host there is no bar to set; the offset is still kept for the next call.
  if (host() == nullptr) return;
  const int back = static_cast<int>(display_.lines().size());
  // The bar's value counts from the oldest line: the bottom is the newest.
  host()->SetScrollBar(ScrollOrientation::Vertical,
                       ScrollBarSetting{0, back, back - scrollOffset_, VisibleLines()});
}

void CTerminalWindow::VScroll(ScrollCode code, int position) {
  const int back = static_cast<int>(display_.lines().size());
  switch (code) {
    case ScrollCode::LineUp: ++scrollOffset_; break;
    case ScrollCode::LineDown: --scrollOffset_; break;
    case ScrollCode::PageUp: scrollOffset_ += VisibleLines(); break;
    case ScrollCode::PageDown: scrollOffset_ -= VisibleLines(); break;
    case ScrollCode::ThumbPosition:
    // The inverse of the value set in UpdateScrollBar: with 100 lines, a thumb at 70 means 30
    // lines back.
    case ScrollCode::ThumbTrack: scrollOffset_ = back - position; break;
    case ScrollCode::Top: scrollOffset_ = back; break;
    case ScrollCode::Bottom: scrollOffset_ = 0; break;
    case ScrollCode::EndScroll: return;
  }
  // The cases above may overshoot. Paging up 20 from an offset of 95 with 100 lines gives 115,
  // which becomes 100, the oldest line.
  scrollOffset_ = std::clamp(scrollOffset_, 0, back);
  UpdateScrollBar();
  Redraw();
}

void CTerminalWindow::Copy() {
  if (services_.copyText) services_.copyText(display_.Text());
}

int CTerminalWindow::WriteText(std::string& text) {
  // Replaces whatever the caller's string held with the same text that Copy uses.
  text = display_.Text();
  return 0;
}

}  // namespace korvane
