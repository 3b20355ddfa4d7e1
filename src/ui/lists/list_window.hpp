// CListWindow: the 'LIST' window that shows a ListView. It owns the view
// and forwards the window's events to it; the view reaches the window's
// effects (beep, status strip, alert box, repaint, scroll bars, clipboard)
// through the ListEffects the window realises.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/cwindow.hpp"
#include "ui/lists/list_effects.hpp"
#include "ui/lists/list_services.hpp"
#include "ui/lists/list_view.hpp"

namespace korvane {

inline constexpr int kListWindowHeightReserve = 50;
inline constexpr std::string_view kHtmlSavePrompt = "Please enter file name";
// A print job is named after the window's title; its default file (when
// printed to a file) is that name with ".pdf", any "/", "\\" or control
// character made "_", "Korvane.pdf" for an empty title.
std::string PrintFileName(std::string_view documentName);

class CListWindow : public CWindow, public ListEffects {
 public:
  CListWindow(ListServices& services, std::string_view title, FourCharCode subKind,
              WindowCascade cascade = WindowCascade::On);
  ~CListWindow() override;

  // Gives the window its view (built with this window as its effects) and
  // restores the column layout stored for the list kind.
  void SetView(std::unique_ptr<ListView> view);
  ListView* view() const { return view_.get(); }
  ListServices& services() const { return services_; }

  // ---- CWindow slots ----
  using CWindow::ShowStatus;
  void DoUpdate(Canvas& canvas, const Rect& area) override;
  KeyHandling DoKeyDown(int key) override;
  void DoContentClick(Point p) override;
  void DoMouseMoved(std::optional<Point> localPt) override;
  void DoMouseUp() override;
  void Resize(int width, int height) override;
  void Redraw() override;
  void Periodic() override;
  void Find() override;
  int FindFrom(std::string_view text, int start) override;
  int FindAgain() override;
  void Copy() override;
  void SelectAll() override;
  bool AdjustCursor(Point p) override;
  void Print() override;
  void VScroll(ScrollCode code, int position) override;
  void HScroll(ScrollCode code, int position) override;
  int WriteText(std::string& text) override;
  int WriteHtml(std::string& text) override;
  void SaveHtml() override;

  // ---- ListEffects ----
  void Beep() override;
  void ShowStatus(std::string_view text) override;
  void Alert(std::string_view text) override;
  void SetClipboardText(std::string_view text) override;
  void InvalidateAll() override;
  void SetScrollBars(std::int32_t verticalMaximum, std::int32_t verticalPosition, int horizontalMaximum,
                     int horizontalPosition) override;
  void SetResizeCursor(bool) override {}
  void StoreColumnLayout(std::string_view bytes) override;

  // The modifiers of the message being handled, as list modifier bits.
  unsigned CurrentModifiers() const;

 private:
  void SyncSaveState();

  ListServices& services_;
  std::unique_ptr<ListView> view_;
  ScrollBarSetting lastVertical_{-1, -1, -1, -1};
  ScrollBarSetting lastHorizontal_{-1, -1, -1, -1};
};

// Makes a list window with its view: `makeView(window)` builds the view
// with the window as its effects.
template <typename MakeView>
std::unique_ptr<CListWindow> MakeListWindow(ListServices& services, std::string_view title, FourCharCode subKind,
                                            MakeView makeView) {
  auto window = std::make_unique<CListWindow>(services, title, subKind);
  window->SetView(makeView(*window));
  return window;
}

}  // namespace korvane
