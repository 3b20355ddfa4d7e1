// A recording window system for tests of windows: each CreateChild makes a
// FakeWindowHost that owns its window; RequestClose destroys the window at
// once (as a system window does when it closes), unless the test asks for
// closes to be deferred and then calls DestroyClosed().
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "ui/alert_box.hpp"
#include "ui/cwindow.hpp"
#include "ui/window_host.hpp"

namespace korvane::testing {

// A canvas that records the texts drawn and counts the other calls.
class RecordingCanvas : public Canvas {
 public:
  void MoveTo(int h, int v) override { pen_ = {h, v}; }
  void LineTo(int h, int v) override {
    ++lines;
    pen_ = {h, v};
  }
  Point PenPosition() const override { return pen_; }
  void PenSize(int, int) override {}
  void SetPenMode(PenMode) override {}
  void TextFont(std::string_view) override {}
  void TextSize(int pixels) override { textSize = pixels; }
  void TextFace(int) override {}
  void DrawText(std::string_view text) override {
    texts.emplace_back(text);
    colours.push_back(foreColour());
    pen_.h += TextWidth(text);
  }
  int TextWidth(std::string_view text) override { return 6 * static_cast<int>(text.size()); }
  FontMetrics GetFontMetrics() override { return {9, 3, 1}; }
  void FrameRect(const Rect&) override { ++shapes; }
  void PaintRect(const Rect&) override { ++shapes; }
  void EraseRect(const Rect& r) override { erased.push_back(r); }
  void InvertRect(const Rect&) override { ++shapes; }
  void FrameOval(const Rect&) override { ++shapes; }
  void PaintOval(const Rect&) override { ++shapes; }
  void PaintPolygon(const std::vector<Point>&) override { ++shapes; }
  void SetPixel(int, int) override { ++shapes; }
  void ClipRect(const Rect&) override {}
  void ClipNone() override {}
  void SetOrigin(int, int) override {}
  void DrawIcon(int number, Point, int) override { icons.push_back(number); }

  std::vector<std::string> texts;
  std::vector<Rgb> colours;
  std::vector<Rect> erased;
  std::vector<int> icons;
  int lines = 0;
  int shapes = 0;
  int textSize = 0;

 private:
  Point pen_;
};

class FakeWindowSystem;

class FakeWindowHost final : public WindowHost {
 public:
  FakeWindowHost(FakeWindowSystem& system, std::unique_ptr<CWindow> window, Rect frame)
      : system_(system), window_(std::move(window)), frame_(frame) {}
  ~FakeWindowHost() override {
    if (window_) window_->DetachHost();
  }

  void SetTitle(std::string_view title) override { title_ = std::string(title); }
  void Invalidate() override { ++invalidations; }
  Rect ContentRect() const override {
    return {.top = 0, .left = 0, .bottom = frame_.height(), .right = frame_.width()};
  }
  Rect FrameRect() const override { return frame_; }
  void MoveFrame(const Rect& frame) override { frame_ = frame; }
  WindowShowState ShowState() const override { return showState; }
  void RequestClose() override;
  void BringToFront() override { ++broughtToFront; }
  Canvas* BeginDrawing() override {
    if (!canDraw) return nullptr;
    ++drawingDepth;
    return &canvas;
  }
  void EndDrawing() override { --drawingDepth; }
  void SetScrollBar(ScrollOrientation o, const ScrollBarSetting& s) override { scroll[static_cast<int>(o)] = s; }
  ScrollBarSetting ScrollBar(ScrollOrientation o) const override { return scroll[static_cast<int>(o)]; }

  CWindow* window() const { return window_.get(); }
  const std::string& title() const { return title_; }
  void DestroyWindow() { window_.reset(); }

  RecordingCanvas canvas;
  WindowShowState showState = WindowShowState::Normal;
  bool canDraw = true;
  int invalidations = 0;
  int broughtToFront = 0;
  int drawingDepth = 0;
  int closeRequests = 0;
  ScrollBarSetting scroll[2];

 private:
  FakeWindowSystem& system_;
  std::unique_ptr<CWindow> window_;
  Rect frame_;
  std::string title_;
};

enum class CloseTiming { Immediate, Deferred };

class FakeWindowSystem final : public WindowSystem {
 public:
  // The windows go first: their destructors still report to the system.
  ~FakeWindowSystem() override { hosts.clear(); }

  WindowHost* CreateChild(std::unique_ptr<CWindow>& window, std::optional<Rect> frame,
                          ScrollBarRequest bars) override {
    ++createRequests;
    if (failCreation) return nullptr;
    lastBars = bars;
    const Rect r = frame.value_or(Rect{.top = 0, .left = 0, .bottom = 300, .right = 400});
    requestedFrames.push_back(r);
    hosts.push_back(std::make_unique<FakeWindowHost>(*this, std::move(window), r));
    return hosts.back().get();
  }
  Point ScreenSize() const override { return screen; }
  KeyState ReadKeys() const override { return keys; }
  void SetMenuCheck(int commandId, bool checked) override { checks[commandId] = checked; }
  void Beep() override { ++beeps; }

  // Destroys the windows whose close was requested (deferred timing).
  void DestroyClosed() {
    std::vector<FakeWindowHost*> doomed;
    doomed.swap(closing);
    for (FakeWindowHost* h : doomed) Remove(h);
  }
  void Remove(FakeWindowHost* host) {
    auto it = std::find_if(hosts.begin(), hosts.end(), [host](const auto& p) { return p.get() == host; });
    if (it == hosts.end()) return;
    std::unique_ptr<FakeWindowHost> keep = std::move(*it);
    hosts.erase(it);
    keep->DestroyWindow();
  }
  FakeWindowHost* HostOf(const CWindow* w) {
    for (auto& h : hosts)
      if (h->window() == w) return h.get();
    return nullptr;
  }

  std::vector<std::unique_ptr<FakeWindowHost>> hosts;
  std::vector<FakeWindowHost*> closing;
  std::vector<Rect> requestedFrames;
  std::map<int, bool> checks;
  ScrollBarRequest lastBars;
  Point screen{1280, 800};
  KeyState keys;
  CloseTiming closeTiming = CloseTiming::Immediate;
  bool failCreation = false;
  int createRequests = 0;
  int beeps = 0;
};

inline void FakeWindowHost::RequestClose() {
  ++closeRequests;
  if (system_.closeTiming == CloseTiming::Deferred) {
    if (std::find(system_.closing.begin(), system_.closing.end(), this) == system_.closing.end())
      system_.closing.push_back(this);
    return;
  }
  system_.Remove(this);
}

// An alert presenter that records the texts and beeps; `onShow` runs while
// the box is showing (to raise a second alert from inside its modal loop).
class RecordingAlertPresenter final : public AlertPresenter {
 public:
  void ShowModalAlert(std::string_view title, std::string_view text) override {
    titles.emplace_back(title);
    texts.emplace_back(text);
    if (onShow) onShow();
  }
  void Beep() override { ++beeps; }
  std::vector<std::string> titles;
  std::vector<std::string> texts;
  int beeps = 0;
  std::function<void()> onShow;
};

}  // namespace korvane::testing
