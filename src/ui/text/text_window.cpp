/*
 * Shows text through a list of boxes, each entry keeping its text and rectangle beside a platform
 * box that may not exist yet. SetText stores the text and passes it on when there is a platform
 * box; Resize sets the rectangle and calls MakePlatformBoxes, which fills new boxes from the
 * stored values. The window itself paints just the header and the rules around the boxes, through
 * DrawForPrint, for screen and print alike.
 */
#include "ui/text/text_window.hpp"

#include "ui/text/text_rules.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

int TextWindowHeight(const WindowEnvironment& environment) {
  return environment.ScreenSize().v - kDefaultPlacementTop - kTextWindowHeightReserve;
}

}  // namespace

CTextWindow::CTextWindow(WindowEnvironment& environment, std::string_view title, FourCharCode subKind,
                         TextBoxEditing editing, TextScrollBar scrollBar, std::optional<std::string_view> initialText,
                         WindowCascade cascade)
    : CWindow(environment, title, kKindText, subKind, kTextWindowWidth, TextWindowHeight(environment),
              ScrollBarRequest{}, cascade) {
  // Reserving the full number keeps references into boxes_ valid while boxes are added up to that
  // limit.
  boxes_.reserve(kMaxTextBoxes);
  TextBoxEntry entry;
  entry.editing = editing;
  entry.verticalScrollBar = scrollBar == TextScrollBar::Yes;
  boxes_.push_back(std::move(entry));
  // The entry must be in boxes_ by now, since SetText checks the box number against the count and
  // would beep.
  if (initialText) SetText(0, *initialText);
}

CTextWindow::~CTextWindow() = default;

void CTextWindow::MakePlatformBoxes() {
  if (host() == nullptr) return;
  for (TextBoxEntry& entry : boxes_) {
    // Boxes that exist are skipped, so this can be called repeatedly, as Resize does, without
    // replacing what a user has typed.
    if (entry.box) continue;
    entry.box = host()->CreateTextBox(TextBoxOptions{entry.editing, entry.verticalScrollBar});
    if (!entry.box) continue;
    entry.box->SetText(entry.text);
    entry.box->SetRect(entry.rect);
  }
}

void CTextWindow::SetText(int box, std::string_view text) {
  if (box < 0 || box >= boxCount()) {
    environment_.Beep();
    return;
  }
  TextBoxEntry& entry = boxes_[static_cast<std::size_t>(box)];
  entry.text = TextForTextBox(text);
  if (entry.box) entry.box->SetText(entry.text);
}

std::string CTextWindow::Text(int box) const {
  if (box < 0 || box >= boxCount()) return {};
  const TextBoxEntry& entry = boxes_[static_cast<std::size_t>(box)];
  // Typing changes the platform box and not entry.text, so an editable box is asked for its text.
  // A read-only box answers from the stored copy.
  if (entry.box && entry.editing == TextBoxEditing::Editable) return entry.box->Text();
  return entry.text;
}

void CTextWindow::DoActivate() { CWindow::DoActivate(); }
void CTextWindow::DoDeactivate() { CWindow::DoDeactivate(); }

void CTextWindow::DoUpdate(Canvas& canvas, const Rect& area) {
  canvas.TextSize(fontSize_);
  canvas.EraseRect(area);
  DrawForPrint(canvas, 0);
}

KeyHandling CTextWindow::DoKeyDown(int key) { return CWindow::DoKeyDown(key); }

void CTextWindow::Resize(int width, int height) {
  CWindow::Resize(width, height);
  // A single box fills the space below the header; with several, the rectangles stay as they are.
  // With height 400 and header 24, top is 25 and bottom is 25 + (400 - 24 - 17) = 384, which is 16
  // above the window's end, the distance DrawForPrint uses for its bottom rule.
  if (boxes_.size() == 1) {
    const int top = headerHeight_ + 1;
    boxes_[0].rect = Rect{.top = top,
                          .left = kTextBoxLeft,
                          .bottom = top + (height - headerHeight_ - kTextBoxBottomReserve),
                          .right = kTextBoxLeft + (width - kTextBoxLeft)};
  }
  // The rectangle is set first, so a box made here starts in its new place; the loop below moves
  // those that existed before.
  MakePlatformBoxes();
  for (TextBoxEntry& entry : boxes_) {
    if (entry.box) entry.box->SetRect(entry.rect);
  }
}

void CTextWindow::Cut() {
  if (current_ < 0 || current_ >= boxCount()) return;
  TextBoxEntry& entry = boxes_[static_cast<std::size_t>(current_)];
  if (entry.box && entry.editing == TextBoxEditing::Editable) entry.box->Cut();
}

void CTextWindow::Copy() {
  if (current_ < 0 || current_ >= boxCount()) return;
  TextBoxEntry& entry = boxes_[static_cast<std::size_t>(current_)];
  // Copying changes nothing, so read-only boxes allow it, unlike Cut.
  if (entry.box) entry.box->Copy();
}

void CTextWindow::DrawTitleStrip(Canvas& canvas, const Rect&) { DrawButtons(canvas); }

void CTextWindow::DrawForPrint(Canvas& canvas, int) {
  const Rect& r = portRect_;
  canvas.ForeColourRgb(kBrushBlack);
  if (headerHeight_ > 0) {
    Rect strip = r;
    strip.bottom = r.top + headerHeight_;
    DrawTitleStrip(canvas, strip);
    // DrawTitleStrip is virtual and may leave another colour, so black is set again for the rules.
    canvas.ForeColourRgb(kBrushBlack);
    canvas.MoveTo(r.left, headerHeight_ - 2);
    canvas.LineTo(r.right, headerHeight_ - 2);
  }
  if (boxes_.size() == 1) {
    canvas.MoveTo(r.left, r.bottom - kTextBottomRuleAbove);
    canvas.LineTo(r.right, r.bottom - kTextBottomRuleAbove);
  }
}

int CTextWindow::WriteText(std::string& text) {
  text = Text(current_);
  return 0;
}

void CTextWindow::Save() {
  if (!canSave_) {
    environment_.Beep();
    return;
  }
  // The default name is filled in before the base class saves, and a name already set is kept.
  if (saveName_.empty()) saveName_ = title_ + std::string(kTextSaveSuffix);
  CWindow::Save();
}

CWindow* OpenTextWindow(WindowEnvironment& environment, std::string_view title, std::string_view text) {
  // The normalised text has lone carriage returns; SetText turns them into pairs when there are
  // two or more. The string must outlive the constructor call, which takes a view of it.
  const std::string normalised = NormaliseWindowText(text);
  return OpenWindow(std::make_unique<CTextWindow>(environment, title, kNoSubKind, TextBoxEditing::ReadOnly,
                                                  TextScrollBar::Yes, std::string_view(normalised)));
}

}  // namespace korvane
