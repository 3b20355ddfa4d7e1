// CWindow: the base of every document window.
//
// A CWindow is created with its constructor (which registers it) and shown
// with OpenWindow, which places it and asks the frame for its system window;
// from then on the system window owns it and destroys it when it closes.
// The virtual operations below are declared in their fixed slot order
// (0 the destructor ... 44 LayoutButtons); derived families append theirs
// after slot 44.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/four_char_code.hpp"
#include "ui/button_bar.hpp"
#include "ui/window_host.hpp"

namespace korvane {

class WindowEnvironment;

inline constexpr std::uint32_t kWindowValidMarker = 0xAA550223u;
inline constexpr std::size_t kWindowTitleMax = 255;
inline constexpr int kWindowFontSize = 12;
inline constexpr int kStatusStripHeight = 13;
inline constexpr int kMinWindowWidth = 100;
inline constexpr int kMinWindowHeight = 200;

enum class WindowCascade { Off, On };
enum class KeyHandling { NotHandled, Handled };

// Key codes the system window gives DoKeyDown for the arrows and paging keys.
enum WindowKeyCode : int {
  kKeyTab = 9,
  kKeyEnd = 15,
  kKeyHome = 16,
  kKeyPageUp = 17,
  kKeyPageDown = 18,
  kKeyUp = 19,
  kKeyDown = 20,
  kKeyLeft = 21,
  kKeyRight = 22,
};

class CWindow {
 public:
  CWindow(WindowEnvironment& environment, std::string_view title, FourCharCode kind, FourCharCode subKind,
          int width, int height, ScrollBarRequest bars = {}, WindowCascade cascade = WindowCascade::Off);
  CWindow(const CWindow&) = delete;
  CWindow& operator=(const CWindow&) = delete;

  // ---- virtual operations in slot order ----
  virtual ~CWindow();                                              // 0
  virtual void DoActivate();                                       // 1
  virtual void DoDeactivate() {}                                   // 2
  virtual void DoUpdate(Canvas& canvas, const Rect& area);         // 3
  virtual KeyHandling DoKeyDown(int key);                          // 4
  virtual bool DoButtonClick(Point p);                             // 5
  virtual void DoContentClick(Point) {}                            // 6
  virtual void DoMouseMoved(std::optional<Point> localPt);         // 7
  virtual void DoMouseUp();                                        // 8
  virtual void ReservedHook9() {}                                  // 9
  virtual bool ReservedHook10() { return false; }                  // 10
  virtual void WindowMoved();                                      // 11
  virtual void Resize(int width, int height);                      // 12
  virtual void Redraw();                                           // 13
  virtual void Find() {}                                           // 14
  virtual int FindFrom(std::string_view, int) { return -1; }       // 15
  virtual int FindAgain() { return -1; }                           // 16
  virtual void Cut() {}                                            // 17
  virtual void Copy() {}                                           // 18
  virtual void Paste() {}                                          // 19
  virtual void SelectAll() {}                                      // 20
  virtual bool AdjustCursor(Point) { return false; }               // 21
  virtual Rect GetStatusRect(int area);                            // 22
  virtual void ShowStatus(std::string_view text, int area, int colour);  // 23
  virtual void AdjustMenus() {}                                    // 24
  virtual void TakeRecord(long) {}                                 // 25
  virtual void ControlHit(int, int) {}                             // 26
  virtual bool ReservedHook27() { return false; }                  // 27
  virtual void ReservedHook28() {}                                 // 28
  virtual void PrintJob() {}                                       // 29
  virtual void Print();                                            // 30
  virtual void VScroll(ScrollCode, int) {}                         // 31
  virtual void HScroll(ScrollCode, int) {}                         // 32
  virtual bool Command(int controlId);                             // 33
  virtual void DrawForPrint(Canvas& canvas, int page);             // 34
  // Writes the window's text for "Save"; 0 on success, -1 unsupported.
  virtual int WriteText(std::string&) { return -1; }               // 35
  virtual void Save();                                             // 36
  virtual int WriteHtml(std::string&) { return -1; }               // 37
  virtual int ReservedHook38() { return -1; }                      // 38
  virtual int ReservedHook39() { return -1; }                      // 39
  virtual void SaveHtml();                                         // 40
  virtual void Periodic() {}                                       // 41
  virtual void SetStatusText(std::string_view text);               // 42
  virtual void ButtonPressed(int, int) {}                          // 43
  virtual void LayoutButtons() {}                                  // 44
  // The mouse wheel turned over the window by `angleDelta` (120 a notch,
  // positive away from the user); false leaves it to the scroll bars.
  virtual bool DoMouseWheel(Point, int) { return false; }           // 45

  // ---- non-virtual operations ----
  // Moves the system window (negative coordinates become 0), calls Resize, invalidates.
  void MoveTo(const Rect& frame);
  // Begin/end drawing outside paint; see WindowEnvironment's drawing stack.
  Canvas* BeginDrawing(const char* source, int line);
  void EndDrawing();
  // Asks the system window to close (OOP_CloseCWindow).
  void Close();
  // Marks the menu item that carries a check mark while the window is open.
  void SetMenuItem(int commandId);

  // The system calls these.
  void AttachHost(WindowHost* host) { host_ = host; }
  void DetachHost() { host_ = nullptr; }

  // Button bar.
  void ReserveButtons(std::size_t capacity);
  int AddButton(int icon, const Rect& rect, std::string_view helpText, ButtonStyle style);
  bool ChangeButton(int index, int icon, std::string_view helpText);
  void DrawButtons(Canvas& canvas) const { buttons_.DrawAll(canvas); }
  int HitButton(Point p) const { return buttons_.Hit(p); }

  // ---- data ----
  FourCharCode kind() const { return kind_; }
  FourCharCode subKind() const { return subKind_; }
  int registryIndex() const { return registryIndex_; }
  void SetRegistryIndex(int index) { registryIndex_ = index; }
  std::uint32_t validMarker() const { return validMarker_; }
  const std::string& title() const { return title_; }
  void SetTitle(std::string_view title);
  int fontSize() const { return fontSize_; }
  // The strip above a graph or text window's picture (0: none).
  int headerHeight() const { return headerHeight_; }
  void SetHeaderHeight(int height) { headerHeight_ = height > 0 ? height : 0; }
  bool closePending() const { return closePending_; }
  void SetClosePending() { closePending_ = true; }
  bool needsRedraw() const { return needsRedraw_; }
  void SetNeedsRedraw(bool value) { needsRedraw_ = value; }
  bool canSave() const { return canSave_; }
  bool hasButtonBar() const { return buttonBar_; }
  const ButtonBar& buttonBar() const { return buttons_; }
  int hoverButton() const { return hoverButton_; }
  int pressedButton() const { return pressedButton_; }
  bool mouseIsDown() const { return mouseIsDown_; }
  int drawFailures() const { return drawFailures_; }
  const Rect& portRect() const { return portRect_; }
  int requestedWidth() const { return requestedWidth_; }
  int requestedHeight() const { return requestedHeight_; }
  ScrollBarRequest scrollBars() const { return bars_; }
  WindowCascade cascade() const { return cascade_; }
  int menuItem() const { return menuItem_; }
  const std::string& saveName() const { return saveName_; }
  WindowHost* host() const { return host_; }
  WindowEnvironment& environment() const { return environment_; }
  void AddControl(int controlId) { controls_.push_back(controlId); }

 protected:
  WindowEnvironment& environment_;
  FourCharCode kind_;
  FourCharCode subKind_;
  int registryIndex_ = -1;
  std::uint32_t validMarker_ = kWindowValidMarker;
  std::string title_;
  int fontSize_ = kWindowFontSize;
  int headerHeight_ = 0;
  bool closePending_ = false;
  bool needsRedraw_ = false;
  bool canSave_ = false;
  std::string saveName_;
  std::string savePrompt_;
  FourCharCode saveFileType_ = FourCC("TEXT");
  FourCharCode saveCreator_ = FourCC("ttxt");
  ScrollBarRequest bars_;
  std::vector<int> controls_;
  bool buttonBar_ = false;
  ButtonBar buttons_;
  int hoverButton_ = -1;
  int pressedButton_ = -1;
  bool mouseIsDown_ = false;
  int minWidth_ = kMinWindowWidth;
  int minHeight_ = kMinWindowHeight;
  int maxWidth_ = 0;
  int maxHeight_ = 0;
  Rect frameRect_;
  Rect portRect_;
  int menuItem_ = 0;
  int drawFailures_ = 0;
  int requestedWidth_;
  int requestedHeight_;
  WindowCascade cascade_;

 private:
  WindowHost* host_ = nullptr;
};

// Places `window`, asks the frame for its system window, sets its title,
// gives it its first Resize and makes it the active window. Returns the
// window (now owned by its system window), or null when the frame could not
// create one ("Failed in Creating MDI Child Window!").
CWindow* OpenWindow(std::unique_ptr<CWindow> window);

}  // namespace korvane
