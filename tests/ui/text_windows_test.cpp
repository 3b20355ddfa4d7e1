// Text windows, their line-end rules, HTML to text, the help document and
// the help window, and the user guide shipped in data/Docs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/fake_window_system.hpp"
#include "ui/text/help_document.hpp"
#include "ui/text/help_window.hpp"
#include "ui/text/html_text.hpp"
#include "ui/text/text_rules.hpp"
#include "ui/text/text_window.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

using testing::FakeWindowSystem;
using testing::RecordingAlertPresenter;

TEST(TextRules, TextBoxLineEnds) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  };
  // These cases show when a text is left alone: a single bare end stays, and one pair anywhere
  // keeps even the bare ends beside it. Two bare ends without a pair, of either kind or mixed, all
  // become pairs.
  const Case cases[] = {
      {"bare line feeds become pairs", "a\nb\nc", "a\r\nb\r\nc"},
      {"bare carriage returns become pairs", "a\rb\rc", "a\r\nb\r\nc"},
      {"mixed bare ends", "a\rb\nc", "a\r\nb\r\nc"},
      {"one bare end stays", "a\nb", "a\nb"},
      {"a pair keeps the text as it is", "a\r\nb\nc", "a\r\nb\nc"},
      {"no line ends", "abc", "abc"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextForTextBox(c.in), c.out) << c.name;
}

TEST(TextRules, StationTextNormalised) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  };
  // This form uses a single carriage return for a line break, and a tab is the one control besides
  // it that stays. The literal is split after \x07 because the D that follows is a hex digit and
  // would be read as part of the escape.
  const Case cases[] = {
      {"pairs and lone line feeds become carriage returns, controls go", "A\r\nB\nC\x07" "D\tE", "A\rB\rCD\tE"},
      {"a lone carriage return stays a line break", "one\rtwo", "one\rtwo"},
      {"bytes above 127 are dropped", "caf\xc3\xa9!", "caf!"},
      {"a NUL is dropped", std::string("a\0b", 3), "ab"},
      {"a trailing carriage return", "end\r", "end\r"},
  };
  for (const Case& c : cases) EXPECT_EQ(NormaliseWindowText(c.in), c.out) << c.name;
}

// Gives a window its system and alert presenter, both fakes, so that a test can count beeps and
// read alert texts.
class TextWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env.system = &system;
    env.alerts.SetPresenter(&alerts);
  }
  WindowEnvironment env;
  RecordingAlertPresenter alerts;
  FakeWindowSystem system;
};

TEST_F(TextWindowTest, OpenTextWindowKeepsALoneCarriageReturnAsALineBreak) {
  // The result is what the two rules above give in turn: the text keeps its two lone carriage
  // returns, and as there are two bare ends and no pair, both become pairs for the text box.
  auto* window = dynamic_cast<CTextWindow*>(OpenTextWindow(env, "N0CALL Description", "Line one\rLine two\rthree"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->kind(), kKindText);
  EXPECT_EQ(window->title(), "N0CALL Description");
  EXPECT_EQ(window->Text(0), "Line one\r\nLine two\r\nthree");
  EXPECT_EQ(window->box(0).editing, TextBoxEditing::ReadOnly);
  EXPECT_TRUE(window->box(0).verticalScrollBar);
  // Traced through both rules, the input first becomes "A\rB\rCD\tE" and then "A\r\nB\r\nCD\tE".
  // The second step sees only bare ends, because the first has already reduced the pair.
  auto* other = dynamic_cast<CTextWindow*>(OpenTextWindow(env, "T", "A\r\nB\nC\x07" "D\tE"));
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->Text(0), "A\r\nB\r\nCD\tE");
}

TEST_F(TextWindowTest, SetTextOnABoxThatDoesNotExistBeeps) {
  CTextWindow window(env, "T", kNoSubKind, TextBoxEditing::Editable, TextScrollBar::No, "x");
  // The window has one box, number 0, so 1 is just past the end and -1 is below it. Each call
  // beeps once and leaves the existing text alone.
  window.SetText(1, "y");
  window.SetText(-1, "y");
  EXPECT_EQ(system.beeps, 2);
  EXPECT_EQ(window.Text(0), "x");
  EXPECT_EQ(window.boxCount(), 1);
}

TEST_F(TextWindowTest, BoxFillsTheWindowBelowItsHeader) {
  CTextWindow window(env, "T", kNoSubKind, TextBoxEditing::ReadOnly, TextScrollBar::Yes, std::nullopt);
  window.Resize(600, 400);
  // The top is one below the header, here of height 0, and the left edge is inset by 5. The bottom
  // stays 16 above the window's height, 400 - 16 = 384, while the right edge takes the full width.
  EXPECT_EQ(window.box(0).rect, (Rect{.top = 1, .left = 5, .bottom = 384, .right = 600}));
  // The rectangle is read only after another Resize, which lays the box out again with the new
  // header: 48 + 1 = 49, and the other three sides stay as they were.
  window.SetHeaderHeight(48);
  window.Resize(600, 400);
  EXPECT_EQ(window.box(0).rect, (Rect{.top = 49, .left = 5, .bottom = 384, .right = 600}));
}

TEST_F(TextWindowTest, SaveBeepsUnlessTheWindowAllowsSaving) {
  CTextWindow window(env, "T", kNoSubKind, TextBoxEditing::ReadOnly, TextScrollBar::Yes, "x");
  window.Save();
  EXPECT_EQ(system.beeps, 1);
  // Refusing to save is told by the beep alone, without an alert.
  EXPECT_TRUE(alerts.texts.empty());
}

// ---- HTML to text ----

TEST(HtmlToText, ParagraphAndBulletedList) {
  // The paragraph tag writes the first line end, each item starts a line of its own with four
  // blanks and a star, and the closing list tag ends the last item. The final line end is the one
  // that closes the whole text.
  EXPECT_EQ(HtmlToText("<P>Intro<UL><LI>One<LI>Two</UL>"), "\r\nIntro\r\n    * One\r\n    * Two\r\n\r\n");
}

TEST(HtmlToText, Vectors) {
  struct Case {
    const char* name;
    std::string html;
    std::string text;
  };
  // Expected texts end with the line end that HtmlToText adds at the very end, so "short\r\n"
  // means that neither rule tag wrote anything. A numeric reference loses up to five characters
  // after "&#", or fewer if a semicolon comes first: "8212;" is exactly five, but "x2014" uses up
  // all five and its semicolon stays. In the case of an item after a paragraph tag, the eight
  // blanks are the indent of four twice over.
  const Case cases[] = {
      {"a table is dropped with its tags", "Before<TABLE border=1><TR><TD>cell<BR></TD></TR></TABLE>After",
       "BeforeAfter\r\n"},
      {"headings start lines", "<H1>Title</H1>Text", "Title\r\nText\r\n"},
      {"tags are read case-blind", "<h2>Title</h2>text", "Title\r\ntext\r\n"},
      {"a paragraph after text leaves an empty line", "one<P>two", "one\r\n\r\ntwo\r\n"},
      {"a carriage return is a blank after a visible character", "one\rtwo\r\rthree", "one two three\r\n"},
      {"other controls and high bytes go", "a\tb\x01" "c\xe9" "d", "abcd\r\n"},
      {"numeric references are dropped", "A&#169;B&#8212;C", "ABC\r\n"},
      {"five characters at most are dropped", "A&#x2014;B", "A;B\r\n"},
      {"named references pass through", "A&amp;B", "A&amp;B\r\n"},
      {"a rule only after twenty characters", "<HR>short<HR>", "short\r\n"},
      {"a rule after a longer text", "twenty-one characters<HR>x", "twenty-one characters\r\nx\r\n"},
      {"a line break indents inside a list", "x<UL><LI>a<BR>b</UL>", "x\r\n    * a\r\n    b\r\n\r\n"},
      {"an item after a paragraph tag starts no new line", "x<UL><P><LI>a</UL>", "x\r\n\r\n        * a\r\n\r\n"},
      {"other tags write nothing", "<B>bold</B> <A HREF=\"#X\">link</A>", "bold link\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(HtmlToText(c.html), c.text) << c.name;
}

TEST(HtmlToText, NumberedListCountsPastNine) {
  std::string html = "<OL>";
  // Twelve items, a to l, take the count into two digits. The item j is the tenth and must read
  // "10.", which a count kept as one digit character could not give.
  for (char item = 'a'; item <= 'l'; ++item) html += std::string("<LI>") + item;
  html += "</OL>";
  const std::string text = HtmlToText(html);
  EXPECT_NE(text.find("\r\n    9. i\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n    10. j\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n    12. l\r\n"), std::string::npos) << text;
}

TEST(HtmlToText, NestedListsRestoreTheOuterCount) {
  // Opening the inner list must set the outer list's kind and count aside. After it closes, c
  // continues as number 2 at four blanks, neither as a star nor as 1 again, and with no empty line
  // in between.
  EXPECT_EQ(HtmlToText("<OL><LI>a<UL><LI>b</UL><LI>c</OL>"),
            "    1. a\r\n        * b\r\n    2. c\r\n\r\n");
}

// Opens far more lists than the stack of kMaxListLevels holds, then closes them all. The tags past
// the limit must neither widen the indent nor disturb the way back to no list.
TEST(HtmlToText, DeepNestingStopsAtThirtyTwoLevels) {
  std::string html;
  for (int i = 0; i < 100; ++i) html += "<UL>";
  html += "<LI>deep";
  for (int i = 0; i < 100; ++i) html += "</UL>";
  html += "<LI>out";
  const std::string text = HtmlToText(html);
  const std::string deepest(static_cast<std::size_t>(kMaxListLevels) * kListIndent, ' ');
  // Searching backwards from position 0 can match only at the start, so this is a test for a
  // prefix: the text has to begin with the deepest indent and the star.
  EXPECT_EQ(text.rfind(deepest + "* deep\r\n", 0), 0u) << "a list at the start writes no empty line";
  EXPECT_EQ(text.find(deepest + " "), std::string::npos) << "no indent beyond the stack";
  // An item outside any list has neither star nor number, which leaves a single blank before its
  // text.
  EXPECT_NE(text.find("\r\n out\r\n"), std::string::npos) << "back at no indent, no list kind";
}

TEST(HtmlToText, UnbalancedEndTagsNeverMakeTheIndentNegative) {
  // Both stray end tags still write their line end. The list opened afterwards is indented by four
  // blanks as usual, which shows that the level had not dropped below zero.
  EXPECT_EQ(HtmlToText("</UL></OL>x<UL><LI>y</UL>"), "\r\n\r\nx\r\n    * y\r\n\r\n");
}

TEST(HtmlToText, TagsAndReferencesStopAtTheEndOfTheInput) {
  struct Case {
    const char* name;
    std::string html;
    std::string text;
  };
  // The scan for a closing bracket or semicolon has to stop when the text runs out, and what it
  // had begun to skip is dropped. In "&#123456789b" the five characters 12345 go and "6789b" is
  // kept. A tag has no such limit, so all 500 characters disappear.
  const Case cases[] = {
      {"an unclosed tag", "abc<UL", "abc\r\n"},
      {"a lone opening bracket", "abc<", "abc\r\n"},
      {"a reference at the end", "abc&#", "abc\r\n"},
      {"a reference without its semicolon", "abc&#12", "abc\r\n"},
      {"a reference longer than five", "a&#123456789b", "a6789b\r\n"},
      {"a very long tag", "a<" + std::string(500, 'X') + ">b", "ab\r\n"},
      {"empty input", "", "\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(HtmlToText(c.html), c.text) << c.name;
}

// ---- the help document ----

constexpr const char* kSmallGuide =
    "<HTML>\r"
    "<A NAME=\"GETTINGSTARTED\"></A>\r"
    "\r"
    "<H2>Getting started</H2>Hello\r"
    "<A NAME=\"ListWindows\"></A>\r"
    "<P>Lists<UL><LI>One</UL>\r"
    "<A NAME=MESSAGES>\r"
    "Messages text\r"
    "<A NAME=\"HELPWINDOW\"></A>\r"
    "Last";

TEST(HelpDocument, SectionsAtTheAnchorLines) {
  // The guide's MESSAGES anchor has no quotes and no end tag, and must still be found. A section
  // runs from the line after its anchor up to the next anchor line, and the line break just before
  // that next anchor adds no blank at the end.
  HelpDocument doc;
  doc.SetDocument(kSmallGuide);
  ASSERT_EQ(doc.sectionCount(), 4);
  EXPECT_EQ(doc.sections()[0].name, "GETTINGSTARTED");
  EXPECT_EQ(doc.sections()[1].name, "ListWindows");
  // The name keeps its own spelling for titles and contents, with an upper-case copy beside it.
  EXPECT_EQ(doc.sections()[1].upperName, "LISTWINDOWS");
  EXPECT_EQ(doc.sections()[2].name, "MESSAGES");
  EXPECT_EQ(doc.contents(), "GETTINGSTARTED\r\nListWindows\r\nMESSAGES\r\nHELPWINDOW\r\n");
  EXPECT_EQ(doc.SectionText(0), "Getting started\r\nHello\r\n");
  EXPECT_EQ(doc.SectionText(2), "Messages text\r\n");
  EXPECT_EQ(doc.SectionText(3), "Last\r\n");
  // A number outside 0 to 3 gives a really empty text, whereas an existing section without content
  // still gives one line end.
  EXPECT_EQ(doc.SectionText(4), "");
  EXPECT_EQ(doc.SectionText(-1), "");
}

TEST(HelpDocument, AnchorNamesAreCutAtThirtyCharacters) {
  HelpDocument doc;
  doc.SetDocument("<A NAME=\"" + std::string(40, 'N') + "\">\rtext");
  ASSERT_EQ(doc.sectionCount(), 1);
  EXPECT_EQ(doc.sections()[0].name, std::string(30, 'N'));
  // Setting a document again replaces the old sections, so the count stays at 1. An anchor cut off
  // by the end of the input still opens a section, with an empty name.
  doc.SetDocument("<A NAME=");
  ASSERT_EQ(doc.sectionCount(), 1);
  EXPECT_EQ(doc.sections()[0].name, "");
  EXPECT_EQ(doc.SectionText(0), "\r\n");
}

TEST(HelpDocument, ContextHelpTable) {
  HelpDocument doc;
  doc.SetDocument(kSmallGuide);
  struct Case {
    const char* name;
    FourCharCode kind;
    std::int64_t subKind;
    int section;
  };
  // The expected numbers are positions in kSmallGuide, counted from 0. A result of -1 stands for
  // the contents and is given both for a kind without an entry and for an entry whose anchor the
  // document does not have.
  const Case cases[] = {
      {"station list: the list windows", kKindList, kSubStationList, 1},
      {"message list: its own entry", kKindList, kSubMessageList, 2},
      {"help window", kKindText, kSubHelp, 3},
      {"an entry whose section is missing", kKindList, kSubAirportList, -1},
      {"a kind without entry: contents", kKindGraph, kSubStatistics, -1},
      {"no window", 0, kAnySubKind, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(doc.ContextSection(c.kind, c.subKind), c.section) << c.name;
}

// Gives each test a program folder of its own on disk, so that loading runs against real files.
class HelpFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder name, so tests of this fixture do not share files.
    // Removing the folder first clears what a run that never reached TearDown may have left.
    root = std::filesystem::temp_directory_path() /
           ("korvane-help-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    env.system = &system;
    env.alerts.SetPresenter(&alerts);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  void Write(const std::string& relative, const std::string& bytes) {
    std::filesystem::create_directories((root / relative).parent_path());
    // Binary mode keeps the carriage returns and line feeds just as the test gives them. The
    // temporary stream closes at the end of the statement, so the bytes are written before the
    // document is loaded.
    std::ofstream(root / relative, std::ios::binary) << bytes;
  }
  std::filesystem::path root;
  WindowEnvironment env;
  RecordingAlertPresenter alerts;
  FakeWindowSystem system;
};

TEST_F(HelpFolder, JoinsTheHtmFilesByName) {
  // The second file by name is written first, so the order has to come from the names and not from
  // the time of writing. The other ending, .HTM, shows that the case of the extension does not
  // matter.
  Write("Docs/b.htm", "<A NAME=\"SECOND\">\nfrom b\n");
  Write("Docs/a.HTM", "<A NAME=\"FIRST\">\r\nfrom a\r\n");
  Write("Docs/notes.txt", "<A NAME=\"NOT\">\nnot joined\n");
  HelpDocument doc;
  doc.Load(ProgramFolder(root.string()), &env.alerts);
  ASSERT_EQ(doc.sectionCount(), 2);
  EXPECT_EQ(doc.sections()[0].name, "FIRST");
  EXPECT_EQ(doc.sections()[1].name, "SECOND");
  // The file's last line break and the one that joins the files make one blank.
  EXPECT_EQ(doc.SectionText(0), "from a \r\n");
  EXPECT_EQ(doc.files().size(), 2u);
  EXPECT_TRUE(alerts.texts.empty());
}

TEST_F(HelpFolder, EmptyFilesGiveTheAlertAndTheNotFoundText) {
  Write("Docs/empty.htm", "");
  HelpDocument doc;
  doc.Load(ProgramFolder(root.string()), &env.alerts);
  // The file exists, but the sum of sizes is 0, so the alert appears and the not-found text takes
  // the place of both document and contents.
  EXPECT_EQ(alerts.texts, std::vector<std::string>{"Program error: total file size is 0 (ReadInHelpFile)"});
  EXPECT_EQ(doc.text(), "The help file (:Docs:Rudovade.zav) was not found");
  EXPECT_EQ(doc.contents(), doc.text());
  EXPECT_EQ(doc.sectionCount(), 0);
}

TEST_F(HelpFolder, NotFoundTextIsJoinedNotFormatted) {
  // The path holds printf codes on purpose: they have to come out character for character.
  EXPECT_EQ(HelpFileNotFoundText("%s%n:Docs"), "The help file (%s%n:Docs) was not found");
}

TEST_F(HelpFolder, SingleFileWhenNoHtmFiles) {
  // Without any .htm file in Docs the loader falls back to this one file and splits it at its
  // anchors in the same way.
  Write("Docs/Rudovade.zav", "<A NAME=\"ONLY\">\rsingle");
  HelpDocument doc;
  doc.Load(ProgramFolder(root.string()), &env.alerts);
  ASSERT_EQ(doc.sectionCount(), 1);
  EXPECT_EQ(doc.sections()[0].name, "ONLY");
}

TEST_F(HelpFolder, HelpWindowButtonsAndContextHelp) {
  Write("Docs/guide.htm", kSmallGuide);
  HelpDocument doc;
  const ProgramFolder folder(root.string());
  // The document is still empty here; OpenHelp fills it from the folder and then picks the section
  // for the window kind passed in, the list windows at position 1.
  CHelpWindow* help = OpenHelp(env, doc, folder, kKindList, kSubStationList);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->currentSection(), 1);
  EXPECT_EQ(help->title(), "ListWindows");
  EXPECT_EQ(help->Text(0), "\r\nLists\r\n    * One\r\n\r\n");
  EXPECT_EQ(help->headerHeight(), kHelpButtonBarHeight + kHelpTitleStripHeight);
  ASSERT_EQ(help->buttonBar().count(), 4);
  EXPECT_EQ(help->buttonBar().buttons()[0].helpText, "Contents");
  EXPECT_EQ(help->buttonBar().buttons()[3].rect.width(), 110);

  struct Step {
    const char* name;
    int button;
    int from;
    int section;
  };
  // The contents lie at -1, in front of section 0, so Previous from 0 goes there and Next from
  // there gives 0. Both ends hold: Next on 3, the last section, stays at 3.
  const Step steps[] = {
      {"Previous on the first section shows the contents", kHelpPrevious, 0, -1},
      {"Next from the contents shows the first section", kHelpNext, -1, 0},
      {"Next on the last section stays there", kHelpNext, 3, 3},
      {"Last", kHelpLast, 0, 3},
      {"Previous", kHelpPrevious, 2, 1},
      {"Contents", kHelpContents, 2, -1},
  };
  for (const Step& s : steps) {
    // Sets the starting place for each step, so no row depends on where the one before it ended.
    help->ShowSection(s.from);
    help->ButtonPressed(-1, s.button);
    EXPECT_EQ(help->currentSection(), s.section) << s.name;
  }
  EXPECT_EQ(help->title(), "Table Of Contents");
  EXPECT_EQ(help->Text(0), doc.contents());

  // F1 on a window kind without an entry shows the contents in the same window.
  CHelpWindow* again = OpenHelp(env, doc, folder, kKindGraph, kSubStatistics);
  // The same pointer comes back: a second request reuses the open help window and only changes its
  // section.
  EXPECT_EQ(again, help);
  EXPECT_EQ(help->currentSection(), -1);
  help->ShowSection(99);
  EXPECT_EQ(help->currentSection(), 3) << "limited to the last section";

  help->Print();
  // Printing shows one alert that names the guide's file for use in a browser. None of the steps
  // before it may have raised an alert.
  ASSERT_EQ(alerts.texts.size(), 1u);
  EXPECT_EQ(alerts.texts[0].rfind("To print the documentation, open it in a web browser", 0), 0u);
  EXPECT_NE(alerts.texts[0].find("guide.htm"), std::string::npos);
  help->Save();
  EXPECT_EQ(system.beeps, 1) << "the help window cannot save";
}

TEST_F(HelpFolder, WithoutSectionsTheWindowSaysSo) {
  HelpDocument doc;
  CHelpWindow* help = OpenHelp(env, doc, ProgramFolder(root.string()), kKindList, kSubStationList);
  ASSERT_NE(help, nullptr);
  // With no section to pick, the window opens on the contents, which hold the not-found text.
  // Asking for a section by number gives the other message instead.
  EXPECT_EQ(help->Text(0), "The help file (:Docs:Rudovade.zav) was not found");
  help->ShowSection(0);
  EXPECT_EQ(help->Text(0), "Help file not available (DocsRudovade.zav)");
}

// ---- the user guide the program ships ----

TEST(ShippedGuide, EverySectionTheContextHelpNamesExists) {
  const std::filesystem::path data = std::filesystem::path(KORVANE_SOURCE_DIR) / "data";
  ASSERT_TRUE(std::filesystem::is_directory(data / "Docs")) << "data/Docs is missing";
  HelpDocument doc;
  doc.Load(ProgramFolder(data.string()), nullptr);
  ASSERT_GT(doc.sectionCount(), 10);
  // Loading looks up each entry's anchor in the guide. A negative number means that the anchor is
  // missing, and context help for that window kind would show only the contents.
  for (const ContextHelpEntry& entry : doc.contextHelp()) {
    EXPECT_GE(entry.section, 0) << "no section " << entry.anchor;
  }
  for (const char* name : {"Getting Started", "TNC", "KISS", "APRS-IS", "GPS", "Maps", "Messages", "Objects",
                           "Weather", "RDF", "Alerts", "Settings", "ListWindows", "Statistics", "Keyboard", "Files"}) {
    EXPECT_GE(doc.FindSection(name), 0) << name;
  }
  for (int i = 0; i < doc.sectionCount(); ++i) {
    // An anchor with nothing below it still gives a line end of two characters, so a test for an
    // empty text would miss it. The limit of 20 also finds sections that hold little more than a
    // heading.
    EXPECT_GT(doc.SectionText(i).size(), 20u) << doc.sections()[static_cast<std::size_t>(i)].name;
  }
}

// HtmlToText drops control characters and high bytes without a word, so a curly quote or an
// accented letter in the guide would vanish from the help window. Tabs fail here too, as they are
// dropped in the same way.
TEST(ShippedGuide, IsPlainAsciiSoNothingIsDropped) {
  const std::filesystem::path docs = std::filesystem::path(KORVANE_SOURCE_DIR) / "data" / "Docs";
  ASSERT_TRUE(std::filesystem::is_directory(docs));
  for (const auto& entry : std::filesystem::directory_iterator(docs)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // As an unsigned value the byte is reported in the message as 0 to 255, not as a negative
      // number.
      const auto c = static_cast<unsigned char>(bytes[i]);
      ASSERT_TRUE(c == '\n' || c == '\r' || (c >= 32 && c < 127))
          << entry.path().filename() << " byte " << i << " is " << static_cast<int>(c);
    }
  }
}

}  // namespace
}  // namespace korvane
