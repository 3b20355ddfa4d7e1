// The terminal window: every byte the port reads shown, control bytes and
// bytes of 128 and above made visible; a scroll-back of 2000 lines; typed
// lines sent with a carriage return and control keys at once; Copy and
// Save give the whole text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/fake_window_system.hpp"
#include "ui/terminal/terminal_display.hpp"
#include "ui/terminal/terminal_window.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

// One input block and the state it must leave: the lines already ended, and the text of the line
// still open.
struct DisplayCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;  // finished lines
  std::string current;
};

// A line feed right after a carriage return belongs to the same line end, but the reverse order
// gives two: in "a\n\rb" the line feed ends "a" and the carriage return ends an empty line. The
// byte 8D is a carriage return (0D) with the top bit set, and must be shown, not obeyed. The case
// with a NUL passes its length, 6, because a plain C string would stop at that byte.
const DisplayCase kDisplayCases[] = {
    {"PromptAfterCrLf", "\r\ncmd:", {""}, "cmd:"},
    {"CarriageReturnEndsALine", "MONITOR ON\rcmd:", {"MONITOR ON"}, "cmd:"},
    {"LineFeedAloneEndsALine", "one\ntwo\n", {"one", "two"}, ""},
    {"CrLfIsOneLineEnd", "one\r\ntwo\r\n", {"one", "two"}, ""},
    {"TwoCarriageReturnsGiveAnEmptyLine", "a\r\rb", {"a", ""}, "b"},
    {"LfCrIsTwoLineEnds", "a\n\rb", {"a", ""}, "b"},
    {"ControlC", "x\x03y", {}, "x^Cy"},
    {"EscapeAndNul", std::string("\x1b[0m\x00!", 6), {}, "^[[0m^@!"},
    {"Delete", "a\x7f", {}, "a^?"},
    {"ByteWithTheTopBitOfCarriageReturn", "ok\x8d", {}, "ok<8D>"},
    {"BytesOf128AndAbove", "\x80\xc3\xa9\xff", {}, "<80><C3><A9><FF>"},
    {"TabKept", "a\tb", {}, "a\tb"},
};

class TerminalDisplayCases : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(TerminalDisplayCases, ShowsEveryByte) {
  const DisplayCase& c = GetParam();
  TerminalDisplay display;
  display.Take(c.bytes);
  EXPECT_EQ(std::vector<std::string>(display.lines().begin(), display.lines().end()), c.lines);
  EXPECT_EQ(display.currentLine(), c.current);
  // The same bytes one at a time give the same lines (blocks split anywhere).
  TerminalDisplay bytewise;
  // A carriage return and its line feed arrive here in separate calls, so the display has to
  // remember the carriage return from one Take to the next. Otherwise "one\r\n" would give an
  // extra empty line.
  for (const char b : c.bytes) bytewise.Take(std::string_view(&b, 1));
  EXPECT_EQ(bytewise.lines(), display.lines());
  EXPECT_EQ(bytewise.currentLine(), display.currentLine());
}

INSTANTIATE_TEST_SUITE_P(Bytes, TerminalDisplayCases, ::testing::ValuesIn(kDisplayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TerminalDisplay, KeepsTheLast2000LinesAndBreaksEndlessLines) {
  TerminalDisplay display;
  for (int i = 0; i < 2500; ++i) display.Take("line " + std::to_string(i) + "\r\n");
  ASSERT_EQ(display.lines().size(), kTerminalScrollBackLines);
  EXPECT_EQ(display.lines().front(), "line 500");
  EXPECT_EQ(display.lines().back(), "line 2499");

  TerminalDisplay endless;
  // Input without a line end is cut at kTerminalLineLength: two full lines are finished and the 10
  // characters left over stay in the current line.
  endless.Take(std::string(kTerminalLineLength * 2 + 10, 'x'));
  ASSERT_EQ(endless.lines().size(), 2u);
  EXPECT_EQ(endless.lines()[0].size(), kTerminalLineLength);
  EXPECT_EQ(endless.currentLine().size(), 10u);
  // A visible byte is never split across two lines.
  TerminalDisplay split;
  // One column is left but "^C" needs two, so the line is ended one short and both characters
  // start the next.
  split.Take(std::string(kTerminalLineLength - 1, 'x') + "\x03");
  ASSERT_EQ(split.lines().size(), 1u);
  EXPECT_EQ(split.currentLine(), "^C");
}

// Opens a terminal window on the VHF TNC port, with services that record the bytes sent and the
// text copied instead of touching a real port or clipboard.
class TerminalWindowTest : public ::testing::Test {
 protected:
  TerminalWindowTest() {
    env.system = &system;
    TerminalServices services;
    services.write = [this](PortRole role, std::string_view bytes) { written.emplace_back(role, std::string(bytes)); };
    services.copyText = [this](std::string_view text) { clipboard = std::string(text); };
    // OpenWindow takes over the unique_ptr and hands back a plain pointer. The static_cast holds
    // because the window is created as a CTerminalWindow in this same call.
    window = static_cast<CTerminalWindow*>(
        OpenWindow(std::make_unique<CTerminalWindow>(env, PortRole::VhfTnc, std::move(services))));
  }
  // The services write into members of this fixture. Clearing the hosts in the destructor body
  // does it while all members still live; left to member order, written and clipboard would be
  // destroyed before system.
  ~TerminalWindowTest() override { system.hosts.clear(); }
  void Type(std::string_view keys) {
    // The cast keeps a byte of 128 or above from becoming a negative key code where char is
    // signed.
    for (const char k : keys) window->DoKeyDown(static_cast<unsigned char>(k));
  }

  WindowEnvironment env;
  testing::FakeWindowSystem system;
  CTerminalWindow* window = nullptr;
  std::vector<std::pair<PortRole, std::string>> written;
  std::string clipboard;
};

TEST_F(TerminalWindowTest, IsATerminalWindowOnItsPort) {
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->kind(), kKindTerminal);
  EXPECT_EQ(window->title(), "Terminal - VHF TNC");
  EXPECT_EQ(window->requestedWidth(), kTerminalWindowWidth);
  EXPECT_TRUE(window->scrollBars().vertical);
  EXPECT_EQ(env.registry.active(), window);
}

TEST_F(TerminalWindowTest, TypedLinesGoOutWithACarriageReturnAndControlKeysAtOnce) {
  // The backspace takes the wrong "x" back before anything is sent, so the three calls end in a
  // single write, "mycall" and the rest with its carriage return. Control-C then goes out alone
  // without waiting for a line, and Return on an empty line still sends a carriage return.
  Type("mycalx");
  Type("\b");
  Type("l K1KVN\r");
  Type("\x03");
  Type("\r");
  const std::vector<std::pair<PortRole, std::string>> expected = {
      {PortRole::VhfTnc, "mycall K1KVN\r"}, {PortRole::VhfTnc, "\x03"}, {PortRole::VhfTnc, "\r"}};
  EXPECT_EQ(written, expected);
  EXPECT_EQ(window->typed(), "");

  // The up arrow scrolls; control-S, of the same code, goes to the port.
  window->TakeBytes("one\r\ntwo\r\n");
  // The key code is the same for both keys, so this flag alone tells them apart. The count of
  // writes staying at 3 shows that the scrolling key sent nothing.
  env.modifiers.navigationKey = true;
  EXPECT_EQ(window->DoKeyDown(kKeyUp), KeyHandling::Handled);
  env.modifiers.navigationKey = false;
  EXPECT_EQ(window->scrollOffset(), 1);
  EXPECT_EQ(written.size(), 3u);
  Type("\x13");
  EXPECT_EQ(written.back().second, "\x13");
}

TEST_F(TerminalWindowTest, DrawsTheNewestLinesAndTheTypedLine) {
  window->TakeBytes("\r\ncmd:ECHO ON\r\ncmd:");
  Type("conv");
  testing::RecordingCanvas canvas;
  window->DoUpdate(canvas, window->portRect());
  std::vector<std::string> texts;
  for (const std::string& t : canvas.texts) texts.push_back(t);
  ASSERT_GE(texts.size(), 3u);
  // The texts come in drawing order, which runs from the bottom of the window upwards: the typed
  // line with its "> " and cursor mark first, then the unfinished line, then finished lines from
  // the newest back.
  EXPECT_EQ(texts[0], "> conv_");
  EXPECT_EQ(texts[1], "cmd:") << "the current line right above the typed one";
  EXPECT_EQ(texts[2], "cmd:ECHO ON");
}

TEST_F(TerminalWindowTest, ScrollsBackAndCopiesAndSavesTheWholeText) {
  for (int i = 0; i < 300; ++i) window->TakeBytes("line " + std::to_string(i) + "\r\n");
  window->VScroll(ScrollCode::PageUp, 0);
  EXPECT_GT(window->scrollOffset(), 0);
  const int offset = window->scrollOffset();
  window->TakeBytes("more\r\n");
  // The offset counts lines back from the newest, so it must grow by one with each line added for
  // the same text to stay in view.
  EXPECT_EQ(window->scrollOffset(), offset + 1) << "new lines do not move what a scrolled-back window shows";
  window->VScroll(ScrollCode::Top, 0);
  // The top is the number of finished lines, 300 and "more", with nothing taken off for the height
  // of the window.
  EXPECT_EQ(window->scrollOffset(), 301);
  window->VScroll(ScrollCode::Bottom, 0);
  EXPECT_EQ(window->scrollOffset(), 0);

  window->Copy();
  // Lines in the copied text end in a bare line feed, whatever the port sent. Saving has to give
  // the same text, and WriteText reports 0 for it.
  EXPECT_TRUE(clipboard.starts_with("line 0\nline 1\n"));
  EXPECT_TRUE(clipboard.ends_with("line 299\nmore\n"));
  std::string saved;
  EXPECT_EQ(window->WriteText(saved), 0);
  EXPECT_EQ(saved, clipboard);
  EXPECT_TRUE(window->canSave());
}

}  // namespace
}  // namespace korvane
