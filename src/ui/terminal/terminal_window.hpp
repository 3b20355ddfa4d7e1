// The terminal window (kind 'TERM'): the operator's line to one port. It
// shows every byte the port reads (terminal_display.hpp) and sends each
// line typed, ended by a carriage return, straight to the port; a control
// key (control-C for the TNC's command mode) goes out at once. While it is
// the active window the program's own writes to that port are held back,
// so the operator's typing is not mixed with beacons. Copy puts the whole
// text on the clipboard; Save writes it as a text file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/port_code.hpp"
#include "ui/cwindow.hpp"
#include "ui/terminal/terminal_display.hpp"

namespace korvane {

inline constexpr int kTerminalWindowWidth = 600;
inline constexpr int kTerminalWindowBottomMargin = 50;
inline constexpr std::string_view kTerminalSaveName = "Terminal.txt";
// The typed line's length before it goes out by itself.
inline constexpr std::size_t kTerminalTypedLength = 254;

// What the window works with: writing to its port and the clipboard.
struct TerminalServices {
  std::function<void(PortRole role, std::string_view bytes)> write;
  std::function<void(std::string_view text)> copyText;
};

// "VHF TNC", "HF TNC", "GPS", "Weather Input", "RDF Input".
std::string_view TerminalPortName(PortRole role);

class CTerminalWindow : public CWindow {
 public:
  CTerminalWindow(WindowEnvironment& environment, PortRole role, TerminalServices services);

  PortRole role() const { return role_; }
  // Bytes the port read.
  void TakeBytes(std::string_view bytes);
  const TerminalDisplay& display() const { return display_; }
  const std::string& typed() const { return typed_; }
  int scrollOffset() const { return scrollOffset_; }

  void DoUpdate(Canvas& canvas, const Rect& area) override;
  KeyHandling DoKeyDown(int key) override;
  void Resize(int width, int height) override;
  void VScroll(ScrollCode code, int position) override;
  void Copy() override;
  int WriteText(std::string& text) override;

 private:
  int VisibleLines() const;
  void UpdateScrollBar();
  void Send(std::string_view bytes);

  PortRole role_;
  TerminalServices services_;
  TerminalDisplay display_;
  std::string typed_;
  int scrollOffset_ = 0;  // lines scrolled back from the newest
};

}  // namespace korvane
