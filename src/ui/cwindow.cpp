#include "ui/cwindow.hpp"

#include <algorithm>
#include <cctype>

#include "platform/palette.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_placement.hpp"

namespace korvane {

namespace {
constexpr std::string_view kDefaultTitle = "New Window";
constexpr std::string_view kDefaultSavePrompt = "Please enter file name";
constexpr std::string_view kDefaultSaveName = "unknown.txt";
constexpr std::string_view kSaveNotImplemented = "Save not implemented for this window type";
constexpr std::string_view kPrintNotImplemented = "Print not implemented for this window type";
constexpr int kMaxCountWarnings = 2;

std::string CutTitle(std::string_view title) {
  if (title.empty()) title = kDefaultTitle;
  return std::string(title.substr(0, std::min(title.size(), kWindowTitleMax)));
}
}  // namespace

CWindow::CWindow(WindowEnvironment& environment, std::string_view title, FourCharCode kind,
                 FourCharCode subKind, int width, int height, ScrollBarRequest bars, WindowCascade cascade)
    : environment_(environment),
      kind_(kind),
      subKind_(subKind),
      title_(CutTitle(title)),
      bars_(bars),
      requestedWidth_(width),
      requestedHeight_(height),
      cascade_(cascade) {
  const Point screen = environment_.ScreenSize();
  maxWidth_ = 3 * screen.h;
  maxHeight_ = 3 * screen.v;
  registryIndex_ = static_cast<int>(environment_.registry.count());
  if (!environment_.registry.Register(*this)) {
    environment_.alerts.Show("Too many windows open");
    closePending_ = true;
    registryIndex_ = -1;
  }
  environment_.registry.CountCreated();
  environment_.registry.SetActive(this);
}

CWindow::~CWindow() {
  WindowRegistry& registry = environment_.registry;
  if (registry.active() == this) registry.SetActive(nullptr);
  // Drop any drawing context this window still holds.
  auto& stack = environment_.drawingContexts;
  stack.erase(std::remove_if(stack.begin(), stack.end(),
                             [this](const DrawingContextEntry& e) { return e.window == this; }),
              stack.end());
  if (!registry.Unregister(*this)) environment_.Beep();
  if (menuItem_ != 0 && environment_.system != nullptr) environment_.system->SetMenuCheck(menuItem_, false);
  environment_.placement.Reset();
  const long live = registry.CountDestroyed();
  const long expected = static_cast<long>(registry.count() + registry.refused().size());
  if (live < 0) {
    environment_.alerts.Show("Internal error - Window count is negitive (~CWindow)");
  } else if (live != expected && environment_.windowCountWarnings < kMaxCountWarnings) {
    ++environment_.windowCountWarnings;
    environment_.alerts.Show("Internal error - Window count is wrong (~CWindow)");
  }
  if (registry.active() == nullptr && registry.count() > 0) registry.SetActive(registry.windows().back());
  validMarker_ = 0;
}

void CWindow::DoActivate() {
  environment_.registry.SetActive(this);
  AdjustMenus();
}

void CWindow::DoUpdate(Canvas& canvas, const Rect& area) {
  canvas.TextSize(fontSize_);
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  canvas.MoveTo(area.left + 10, area.bottom - 20);
  canvas.DrawText("C++ Info Window");
}

KeyHandling CWindow::DoKeyDown(int key) {
  if (key == kKeyTab) {
    if (CWindow* next = environment_.registry.NextWindow(); next != nullptr && next->host() != nullptr) {
      next->host()->BringToFront();
    }
    return KeyHandling::Handled;
  }
  // Control shortcuts arrive either as control characters (1 to 26) or as
  // letters with the Control key down.
  int letter = 0;
  if (environment_.modifiers.navigationKey) {
    letter = 0;  // End, Home, paging and arrow keys are no shortcuts
  } else if (key >= 1 && key <= 26) {
    letter = 'A' + key - 1;
  } else if (environment_.modifiers.control && key > 0 && key < 128) {
    letter = std::toupper(key);
  }
  switch (letter) {
    case 'A': SelectAll(); return KeyHandling::Handled;
    case 'C': Copy(); return KeyHandling::Handled;
    case 'F': Find(); return KeyHandling::Handled;
    case 'G': FindAgain(); return KeyHandling::Handled;
    case 'S': Save(); return KeyHandling::Handled;
    case 'W': Close(); return KeyHandling::Handled;
    case 'P': return KeyHandling::Handled;  // swallowed
    default: return KeyHandling::NotHandled;
  }
}

bool CWindow::DoButtonClick(Point p) {
  mouseIsDown_ = true;
  if (!buttonBar_) return false;
  const int hit = buttons_.Hit(p);
  if (hit < 0) return false;
  const int previous = pressedButton_;
  pressedButton_ = hit;
  ButtonPressed(previous, hit);
  return true;
}

void CWindow::DoMouseMoved(std::optional<Point> localPt) {
  if (!localPt) {
    ReportProgramError(environment_.errorLog, "localPt == nil", "CWindow::DoMouseMoved");
    return;
  }
  if (!buttonBar_) return;
  const int hit = buttons_.Hit(*localPt);
  if (hit == hoverButton_) return;
  hoverButton_ = hit;
  SetStatusText(hit >= 0 ? std::string_view(buttons_.buttons()[static_cast<std::size_t>(hit)].helpText)
                         : std::string_view());
}

void CWindow::DoMouseUp() { mouseIsDown_ = false; }

void CWindow::WindowMoved() {
  if (host_ == nullptr) return;
  if (host_->ShowState() != WindowShowState::Normal) return;
  frameRect_ = host_->FrameRect();
  if (environment_.locations != nullptr) environment_.locations->StoreLocation(kind_, subKind_, frameRect_);
}

void CWindow::Resize(int width, int height) {
  if (buttonBar_) LayoutButtons();
  portRect_ = Rect{.top = 0, .left = 0, .bottom = height, .right = width};
}

void CWindow::Redraw() {
  if (host_ != nullptr) host_->Invalidate();
}

Rect CWindow::GetStatusRect(int) {
  return Rect{.top = portRect_.bottom - kStatusStripHeight,
              .left = portRect_.left,
              .bottom = portRect_.bottom,
              .right = portRect_.right};
}

void CWindow::ShowStatus(std::string_view text, int area, int colour) {
  Canvas* canvas = BeginDrawing("CWindow::ShowStatus", __LINE__);
  if (canvas == nullptr) {
    ++drawFailures_;
    return;
  }
  const Rect strip = GetStatusRect(area);
  // The strip is cleared first so a shorter text does not leave the tail of
  // the previous one; the text itself is drawn without a background.
  canvas->EraseRect(strip);
  canvas->TextSize(fontSize_);
  if (colour > 0) canvas->ForeColour(colour);
  const FontMetrics m = canvas->GetFontMetrics();
  canvas->MoveTo(strip.left + 3, strip.bottom - 1 - m.descent);
  canvas->DrawText(text);
  if (colour >= 0) canvas->ForeColour(static_cast<int>(TextColour::Black));
  EndDrawing();
}

void CWindow::Print() {
  if (environment_.printDriver) environment_.printDriver(*this);
}

bool CWindow::Command(int controlId) {
  const auto it = std::find(controls_.begin(), controls_.end(), controlId);
  if (it == controls_.end()) return false;
  ControlHit(controlId, static_cast<int>(it - controls_.begin()));
  return true;
}

void CWindow::DrawForPrint(Canvas&, int) { environment_.alerts.Show(kPrintNotImplemented); }

void CWindow::Save() {
  if (!canSave_) {
    environment_.alerts.Show(kSaveNotImplemented);
    return;
  }
  if (!environment_.askSaveName || !environment_.writeSaveFile) return;
  const std::string prompt(savePrompt_.empty() ? kDefaultSavePrompt : std::string_view(savePrompt_));
  const std::string proposed(saveName_.empty() ? kDefaultSaveName : std::string_view(saveName_));
  const std::string chosen = environment_.askSaveName(prompt, proposed);
  if (chosen.empty()) return;
  std::string text;
  if (WriteText(text) < 0) return;
  const FileError error = environment_.writeSaveFile(chosen, text);
  if (error != file_error::kNone) {
    environment_.alerts.ShowFileError(error, chosen);
    return;
  }
  saveName_ = chosen;
}

void CWindow::SaveHtml() { environment_.alerts.Show(kSaveNotImplemented); }

void CWindow::SetStatusText(std::string_view text) {
  if (!text.empty()) ShowStatus(text, 0, 0);
}

void CWindow::MoveTo(const Rect& frame) {
  Rect r = frame;
  if (r.left < 0) {
    r.right -= r.left;
    r.left = 0;
  }
  if (r.top < 0) {
    r.bottom -= r.top;
    r.top = 0;
  }
  frameRect_ = r;
  if (host_ == nullptr) return;
  host_->MoveFrame(r);
  const Rect content = host_->ContentRect();
  Resize(content.width(), content.height());
  host_->Invalidate();
}

Canvas* CWindow::BeginDrawing(const char* source, int line) {
  if (host_ == nullptr) return nullptr;
  auto& stack = environment_.drawingContexts;
  if (stack.size() >= kMaxDrawingContexts) return nullptr;
  Canvas* canvas = host_->BeginDrawing();
  if (canvas == nullptr) return nullptr;
  stack.push_back({this, source != nullptr ? source : "", line});
  return canvas;
}

void CWindow::EndDrawing() {
  auto& stack = environment_.drawingContexts;
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if (it->window == this) {
      stack.erase(std::next(it).base());
      if (host_ != nullptr) host_->EndDrawing();
      return;
    }
  }
}

void CWindow::Close() {
  if (host_ == nullptr) {
    ReportProgramError(environment_.errorLog, "hWnd == null", "OOP_CloseCWindow");
    return;
  }
  host_->RequestClose();
}

void CWindow::SetMenuItem(int commandId) {
  menuItem_ = commandId;
  if (commandId != 0 && environment_.system != nullptr) environment_.system->SetMenuCheck(commandId, true);
}

void CWindow::SetTitle(std::string_view title) {
  title_ = CutTitle(title);
  if (host_ != nullptr) host_->SetTitle(title_);
}

void CWindow::ReserveButtons(std::size_t capacity) {
  buttonBar_ = true;
  buttons_.Reserve(capacity);
}

int CWindow::AddButton(int icon, const Rect& rect, std::string_view helpText, ButtonStyle style) {
  buttonBar_ = true;
  return buttons_.Add(icon, rect, helpText, style);
}

bool CWindow::ChangeButton(int index, int icon, std::string_view helpText) {
  return buttons_.Change(index, icon, helpText);
}

CWindow* OpenWindow(std::unique_ptr<CWindow> window) {
  if (!window) return nullptr;
  WindowEnvironment& env = window->environment();
  const std::optional<Rect> frame = ChooseWindowPlacement(env, *window);
  if (env.system == nullptr) return nullptr;
  CWindow* raw = window.get();
  WindowHost* host = env.system->CreateChild(window, frame, raw->scrollBars());
  if (host == nullptr) {
    // Without a system window the object cannot be used and goes at once.
    env.alerts.Show("Failed in Creating MDI Child Window!");
    return nullptr;
  }
  raw->AttachHost(host);
  host->SetTitle(raw->title());
  const Rect content = host->ContentRect();
  raw->Resize(content.width(), content.height());
  env.registry.SetActive(raw);
  return raw;
}

}  // namespace korvane
