/*
 * Shows the help document one section at a time, or its table of contents, under a row of buttons
 * and a title strip. OpenHelp loads the document, picks the section for the window the user came
 * from and reuses an open help window if there is one. It and the buttons both go through
 * ShowSection, which keeps current_section_, the title and the text in step.
 */
#include "ui/text/help_window.hpp"

#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

constexpr std::string_view kButtonNames[] = {"Contents", "Previous", "Next", "Last"};

}  // namespace

CHelpWindow::CHelpWindow(WindowEnvironment& environment, const HelpDocument& document)
    : CTextWindow(environment, kHelpContentsTitle, kSubHelp, TextBoxEditing::ReadOnly, TextScrollBar::Yes,
                  std::nullopt),
      document_(document) {
  ReserveButtons(std::size(kButtonNames));
  for (std::size_t i = 0; i < std::size(kButtonNames); ++i) {
    // One gap stands before each button, so the third (i = 2) starts after three gaps and two
    // button widths.
    const int left = kHelpButtonGap + static_cast<int>(i) * (kHelpButtonWidth + kHelpButtonGap);
    AddButton(0, Rect{.top = 2, .left = left, .bottom = kHelpButtonBarHeight - 2, .right = left + kHelpButtonWidth},
              kButtonNames[i], ButtonStyle::Normal);
  }
  SetHeaderHeight(kHelpButtonBarHeight + kHelpTitleStripHeight);
}

// A negative number means the contents, and one past the end is cut to the last section: 20 of 12
// sections shows index 11. With no sections at all, a number of 0 or more gives the "not
// available" text and leaves the title alone.
void CHelpWindow::ShowSection(int n) {
  if (n < 0) {
    current_section_ = kHelpContentsSection;
    SetTitle(kHelpContentsTitle);
    SetText(0, document_.contents());
  } else if (document_.sectionCount() > 0) {
    current_section_ = std::min(n, document_.sectionCount() - 1);
    SetTitle(document_.sections()[static_cast<std::size_t>(current_section_)].name);
    SetText(0, document_.SectionText(current_section_));
  } else {
    current_section_ = kHelpContentsSection;
    SetText(0, kHelpNotAvailable);
  }
  Redraw();
}

void CHelpWindow::ButtonPressed(int, int hit) {
  const int last = document_.sectionCount() - 1;
  switch (hit) {
    case kHelpContents: ShowSection(kHelpContentsSection); break;
    case kHelpPrevious: ShowSection(current_section_ <= 0 ? kHelpContentsSection : current_section_ - 1); break;
    case kHelpNext:
      if (current_section_ < last) ShowSection(current_section_ + 1);
      break;
    // With no sections last is -1, so this shows the contents.
    case kHelpLast: ShowSection(last); break;
    default: break;
  }
  pressedButton_ = -1;
}

void CHelpWindow::DrawTitleStrip(Canvas& canvas, const Rect& strip) {
  // Set before TextWidth is called, because centring needs the width at the size the title is
  // drawn in: 100 wide in a bar of 600 starts 250 from its left edge.
  canvas.TextSize(kHelpTitleSize);
  const Rect bar{.top = headerHeight_ - 25, .left = strip.left, .bottom = headerHeight_ - 1, .right = strip.right};
  canvas.EraseRect(bar);
  canvas.ForeColourRgb(kBrushBlack);
  canvas.FrameRect(bar);
  canvas.ForeColourRgb(kBrushLightGrey);
  canvas.PaintRect(Rect{.top = bar.top + 2, .left = bar.left + 2, .bottom = bar.bottom, .right = bar.right});
  canvas.ForeColourRgb(kBrushBlack);
  const int width = canvas.TextWidth(title_);
  canvas.MoveTo(bar.left + (bar.width() - width) / 2, headerHeight_ - 7);
  canvas.DrawText(title_);
  // Back to the window's own size before the buttons are drawn, or their names would take the
  // title's size.
  canvas.TextSize(fontSize_ > 0 ? fontSize_ : kWindowFontSize);
  DrawButtons(canvas);
}

// Shows an alert instead of printing, naming the first file the document was read from if there is
// one.
void CHelpWindow::Print() {
  std::string text(kHelpPrintAlert);
  if (!document_.files().empty()) text += ": " + document_.files().front();
  environment_.alerts.Show(text);
}

CHelpWindow* OpenHelp(WindowEnvironment& environment, HelpDocument& document, const ProgramFolder& folder,
                      FourCharCode kind, std::int64_t subKind) {
  // Must come before ContextSection, as the table's entries are all -1 until a document has been
  // read.
  document.Load(folder, &environment.alerts);
  const int section = document.ContextSection(kind, subKind);
  auto* help = dynamic_cast<CHelpWindow*>(environment.registry.FindWindow(kKindText, kSubHelp, {}, BringToFront::Yes));
  if (help == nullptr) {
    help = dynamic_cast<CHelpWindow*>(OpenWindow(std::make_unique<CHelpWindow>(environment, document)));
    if (help == nullptr) return nullptr;
  }
  environment.registry.SetActive(help);
  // The constructor sets no text, so a new window needs this call as much as a reused one.
  help->ShowSection(section);
  return help;
}

}  // namespace korvane
