// The help window: a read-only text window showing one section of the help
// document (or its table of contents) under a title strip, with the buttons
// "Contents", "Previous", "Next" and "Last".
#pragma once

#include <string>

#include "ui/text/help_document.hpp"
#include "ui/text/text_window.hpp"

namespace korvane {

inline constexpr std::string_view kHelpContentsTitle = "Table Of Contents";
inline constexpr std::string_view kHelpPrintAlert = "To print the documentation, open it in a web browser";
inline constexpr int kHelpButtonWidth = 110;
inline constexpr int kHelpButtonGap = 4;
inline constexpr int kHelpButtonBarHeight = 24;
inline constexpr int kHelpTitleStripHeight = 24;  // the header is this much higher than the button bar
inline constexpr int kHelpTitleSize = 18;
inline constexpr int kHelpContentsSection = -1;

enum HelpButton : int { kHelpContents = 0, kHelpPrevious = 1, kHelpNext = 2, kHelpLast = 3 };

class CHelpWindow final : public CTextWindow {
 public:
  CHelpWindow(WindowEnvironment& environment, const HelpDocument& document);

  // n below 0: the table of contents; otherwise section n, limited to the last.
  void ShowSection(int n);
  int currentSection() const { return current_section_; }

  void ButtonPressed(int previous, int hit) override;
  void DrawTitleStrip(Canvas& canvas, const Rect& strip) override;
  void Print() override;

 private:
  const HelpDocument& document_;
  int current_section_ = kHelpContentsSection;
};

// Reads the document when not yet read, finds or opens the help window and
// shows the section of the window kind and sub-kind given (the table of
// contents where the context-help table has none).
CHelpWindow* OpenHelp(WindowEnvironment& environment, HelpDocument& document, const ProgramFolder& folder,
                      FourCharCode kind, std::int64_t subKind);

}  // namespace korvane
