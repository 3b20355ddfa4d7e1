#include "ui/lists/list_window.hpp"

#include "ui/lists/list_text_sink.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

int ListWindowHeight(const WindowEnvironment& environment) {
  return environment.ScreenSize().v - kDefaultPlacementTop - kListWindowHeightReserve;
}

std::optional<VScrollCode> VerticalCode(ScrollCode code) {
  switch (code) {
    case ScrollCode::LineUp: return VScrollCode::LineUp;
    case ScrollCode::LineDown: return VScrollCode::LineDown;
    case ScrollCode::PageUp: return VScrollCode::PageUp;
    case ScrollCode::PageDown: return VScrollCode::PageDown;
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack: return VScrollCode::Thumb;
    case ScrollCode::Top: return VScrollCode::Top;
    case ScrollCode::Bottom: return VScrollCode::Bottom;
    case ScrollCode::EndScroll: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<HScrollCode> HorizontalCode(ScrollCode code) {
  switch (code) {
    case ScrollCode::LineUp: return HScrollCode::Left;
    case ScrollCode::LineDown: return HScrollCode::Right;
    case ScrollCode::PageUp: return HScrollCode::PageLeft;
    case ScrollCode::PageDown: return HScrollCode::PageRight;
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack: return HScrollCode::Thumb;
    case ScrollCode::Top: return HScrollCode::Start;
    case ScrollCode::Bottom: return HScrollCode::End;
    case ScrollCode::EndScroll: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

CListWindow::CListWindow(ListServices& services, std::string_view title, FourCharCode subKind,
                         WindowCascade cascade)
    : CWindow(services.windows, title, kKindList, subKind, kListWindowWidth, ListWindowHeight(services.windows),
              ScrollBarRequest{true, true}, cascade),
      services_(services) {
  fontSize_ = kListFontSize;
}

CListWindow::~CListWindow() = default;

void CListWindow::SetView(std::unique_ptr<ListView> view) {
  view_ = std::move(view);
  if (!view_) return;
  if (services_.layouts != nullptr) {
    if (const auto saved = services_.layouts->ReadLayout(kind_, subKind_)) view_->RestoreColumnLayout(*saved);
  }
  SyncSaveState();
}

void CListWindow::SyncSaveState() {
  if (!view_) return;
  canSave_ = view_->canSave();
  if (saveName_.empty()) saveName_ = view_->saveName();
}

unsigned CListWindow::CurrentModifiers() const {
  const ModifierFlags& m = environment_.modifiers;
  unsigned bits = kModNone;
  if (m.shift) bits |= kModShift;
  if (m.control) bits |= kModControl;
  if (m.command) bits |= kModCommand;
  if (m.option) bits |= kModOption;
  if (m.doubleClick) bits |= kModDoubleClick;
  if (m.navigationKey) bits |= kModNavigationKey;
  if (environment_.ReadKeys().alt) bits |= kModAlt;
  return bits;
}

void CListWindow::DoUpdate(Canvas& canvas, const Rect& area) {
  canvas.EraseRect(area);
  if (view_) view_->DoUpdate(canvas, area);
}

KeyHandling CListWindow::DoKeyDown(int key) {
  if (view_ && view_->DoKeyDown(KeyPress{key, CurrentModifiers()})) return KeyHandling::Handled;
  return CWindow::DoKeyDown(key);
}

void CListWindow::DoContentClick(Point p) {
  if (view_) view_->DoContentClick(p, CurrentModifiers());
}

void CListWindow::DoMouseMoved(std::optional<Point> localPt) {
  CWindow::DoMouseMoved(localPt);
  if (view_ && localPt) view_->DoMouseMoved(*localPt);
}

void CListWindow::DoMouseUp() {
  CWindow::DoMouseUp();
  if (view_) view_->DoMouseUp(environment_.modifiers.lastMouse);
}

void CListWindow::Resize(int width, int height) {
  CWindow::Resize(width, height);
  if (view_) view_->Resize(width, height);
}

void CListWindow::Redraw() {
  if (view_) {
    view_->Redraw();
  } else {
    CWindow::Redraw();
  }
}

void CListWindow::Periodic() {
  if (view_) view_->RefreshChangedLines();
}

void CListWindow::Find() {
  if (!view_) return;
  if (!view_->findable()) {
    Alert(kFindNotSupported);
    return;
  }
  if (!services_.askFindText) return;
  if (const auto text = services_.askFindText(services_.search.text)) view_->Find(*text);
}

int CListWindow::FindFrom(std::string_view text, int start) { return view_ ? view_->FindFrom(text, start) : -1; }

int CListWindow::FindAgain() {
  if (!view_) return -1;
  view_->FindAgain();
  return view_->lines().currentLine();
}

void CListWindow::Copy() {
  if (view_) view_->Copy();
}

void CListWindow::SelectAll() {
  if (view_) view_->SelectAll();
}

bool CListWindow::AdjustCursor(Point p) { return view_ ? view_->AdjustCursor(p) : false; }

void CListWindow::Print() {
  if (!view_ || !services_.makePrinter) return;
  std::unique_ptr<ListPrinter> printer = services_.makePrinter(title_);
  if (!printer) return;
  const DateTimeRecord today = services_.today ? services_.today() : DateTimeRecord{};
  view_->PrintJob(*printer, today);
}

void CListWindow::VScroll(ScrollCode code, int position) {
  if (const auto c = VerticalCode(code); c && view_) view_->VScroll(*c, position);
}

void CListWindow::HScroll(ScrollCode code, int position) {
  if (const auto c = HorizontalCode(code); c && view_) view_->HScroll(*c, position);
}

int CListWindow::WriteText(std::string& text) {
  if (!view_) return -1;
  StringTextSink sink;
  const FileError e = view_->WriteText(sink);
  text = std::move(sink.text);
  return FileErrorCode(e);
}

int CListWindow::WriteHtml(std::string& text) {
  if (!view_) return -1;
  StringTextSink sink;
  const FileError e = view_->WriteHtml(sink);
  text = std::move(sink.text);
  return FileErrorCode(e);
}

void CListWindow::SaveHtml() {
  SyncSaveState();
  if (!canSave_ || !view_) {
    Beep();
    return;
  }
  if (!environment_.askSaveName || !environment_.writeSaveFile) return;
  const std::string chosen = environment_.askSaveName(std::string(kHtmlSavePrompt), title_ + ".html");
  if (chosen.empty()) return;
  std::string text;
  // What was written before an error is kept, as with the text save.
  WriteHtml(text);
  if (const FileError error = environment_.writeSaveFile(chosen, text); error != file_error::kNone) {
    environment_.alerts.ShowFileError(error, chosen);
  }
}

std::string PrintFileName(std::string_view documentName) {
  std::string name(documentName);
  for (char& c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || byte < 32 || byte == 127) c = '_';
  }
  if (name.empty() || name == "." || name == "..") name = "Korvane";
  return name + ".pdf";
}

// ---- ListEffects ----

void CListWindow::Beep() { environment_.Beep(); }

void CListWindow::ShowStatus(std::string_view text) { CWindow::ShowStatus(text, 0, 0); }

void CListWindow::Alert(std::string_view text) { environment_.alerts.Show(text); }

void CListWindow::SetClipboardText(std::string_view text) {
  if (services_.clipboard != nullptr) services_.clipboard->SetText(text);
}

void CListWindow::InvalidateAll() {
  if (host() != nullptr) host()->Invalidate();
}

void CListWindow::SetScrollBars(std::int32_t verticalMaximum, std::int32_t verticalPosition, int horizontalMaximum,
                                int horizontalPosition) {
  if (host() == nullptr || !view_) return;
  const int page = std::max(view_->lines().visibleLines(), 1);
  const ScrollBarSetting vertical{0, std::max<std::int32_t>(verticalMaximum - 1, 0), verticalPosition, page};
  if (!(vertical == lastVertical_)) {
    host()->SetScrollBar(ScrollOrientation::Vertical, vertical);
    lastVertical_ = vertical;
  }
  const ScrollBarSetting horizontal{0, horizontalMaximum, horizontalPosition, std::max(portRect_.width(), 1)};
  if (!(horizontal == lastHorizontal_)) {
    host()->SetScrollBar(ScrollOrientation::Horizontal, horizontal);
    lastHorizontal_ = horizontal;
  }
}

void CListWindow::StoreColumnLayout(std::string_view bytes) {
  if (services_.layouts != nullptr) services_.layouts->StoreLayout(kind_, subKind_, bytes);
}

}  // namespace korvane
