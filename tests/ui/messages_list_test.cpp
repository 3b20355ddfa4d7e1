// The "Message List" window over a message table: its columns, the six
// filters, the colours and acknowledgement texts, the keys, the sort, the
// header strip, and the lines rebuilt when the table moves its records.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ui/lists/lists_menu_commands.hpp"
#include "ui/lists_test_support.hpp"
#include "ui/messages/message_list.hpp"
#include "ui/messages/message_characters.hpp"
#include "ui/messages_test_support.hpp"

namespace korvane {
namespace {

using testing_lists::RecordingCanvas;
using testing_messages::kOwnCall;
using testing_messages::MessagesRig;

constexpr ClockSeconds kT0 = 3'900'000'000u;

class MessageListTest : public ::testing::Test {
 protected:
  // The line texts (sender, addressee, number, count, time, text) of every line.
  std::vector<std::string> LineTexts(MessageListView& view) {
    std::vector<std::string> out;
    for (std::int32_t i = 0; i < view.lines().lineCount(); ++i) {
      out.push_back(view.GetLineText(view.lines().line(i).record, 0));
    }
    return out;
  }
  // The message texts of the lines, in line order.
  std::vector<std::string> Texts(MessageListView& view) {
    std::vector<std::string> out;
    for (std::int32_t i = 0; i < view.lines().lineCount(); ++i) {
      const MessageRecord* r = view.RecordOfLine(i);
      out.push_back(r != nullptr ? r->text.str() : "<none>");
    }
    return out;
  }
  // The line with a message text.
  std::int32_t LineOf(MessageListView& view, std::string_view text) {
    for (std::int32_t i = 0; i < view.lines().lineCount(); ++i) {
      const MessageRecord* r = view.RecordOfLine(i);
      if (r != nullptr && r->text.view() == text) return i;
    }
    return -1;
  }
  // Draws the window; returns, per drawn line, its cell texts and colour.
  struct DrawnRow {
    std::vector<std::string> cells;
    Rgb colour;
  };
  std::vector<DrawnRow> Draw(CMessageListWindow& window) {
    RecordingCanvas canvas;
    window.DoUpdate(canvas, Rect{.top = 0, .left = 0, .bottom = 2000, .right = 1000});
    std::map<int, DrawnRow> rows;
    for (const auto& t : canvas.texts) {
      if (t.at.v <= window.messages().headerHeight()) continue;
      rows[t.at.v].cells.push_back(t.text);
      rows[t.at.v].colour = t.colour;
    }
    std::vector<DrawnRow> out;
    for (auto& [v, row] : rows) out.push_back(row);
    return out;
  }
  KeyHandling Press(CMessageListWindow& window, int key, bool control = false) {
    rig.env.modifiers.control = control;
    const KeyHandling handled = window.DoKeyDown(key);
    rig.env.modifiers.control = false;
    return handled;
  }

  MessagesRig rig;
};

TEST_F(MessageListTest, WindowHasItsTitleKindColumnsAndStrip) {
  CMessageListWindow* window = rig.OpenList();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->title(), "Message List");
  EXPECT_EQ(window->kind(), kKindList);
  EXPECT_EQ(window->subKind(), kSubMessageList);
  EXPECT_EQ(window->menuItem(), kCmdMessageList);
  const ListColumns& columns = window->messages().columns();
  std::vector<std::string> titles;
  for (int i = 0; i < columns.count(); ++i) titles.push_back(columns.title(i));
  EXPECT_EQ(titles, (std::vector<std::string>{"From:", "To", "Num", "Pkts", "Ack", "Date/Time", "Message", "Band"}));
  EXPECT_EQ(columns.edges(), (std::vector<int>{5, 70, 135, 175, 205, 223, 318, 643, 693}));
  EXPECT_EQ(window->messages().headerHeight(), 12 * 8 + 60);
  EXPECT_EQ(window->messages().lines().capacity(), 256);
  std::vector<std::string> buttons;
  for (const ButtonRecord& b : window->buttonBar().buttons()) buttons.push_back(b.helpText);
  EXPECT_EQ(buttons, (std::vector<std::string>{"All", "BLN", "ANN", "Mine", "NWS", "Thread", "Auto Scroll",
                                               "Auto Answer Messages"}));
  EXPECT_EQ(window->buttonBar().buttons()[0].rect.width(), 75);
  EXPECT_EQ(window->buttonBar().buttons()[0].style, ButtonStyle::Pressed) << "All is the filter at the start";
  // One window at most: opening again brings it to the front.
  EXPECT_EQ(rig.OpenList(), window);
  EXPECT_EQ(rig.system.hosts.size(), 1u);
}

TEST_F(MessageListTest, LinesShowTheColumnsAndTheLineTextIsTabSeparated) {
  rig.Heard("W1AW", "N0CALL", "hello there", "12", DateToSeconds({2026, 3, 7, 9, 5, 0, 1}));
  rig.table()[0].totalCount = 3;
  CMessageListWindow* window = rig.OpenList();
  const auto rows = Draw(*window);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"W1AW", "N0CALL", "12", " 3", "03/07 09:05", "hello there"}))
      << "one port only: no Band, and a heard message has no Ack text";
  EXPECT_EQ(window->messages().GetLineText(0, 0), "W1AW\tN0CALL\t12\t 3\t03/07 09:05\thello there");
  // With several ways out the Band column shows the port code.
  rig.actions.ports.wiring = MessagePortWiring::DualPort;
  EXPECT_EQ(Draw(*window)[0].cells.back(), "2");
}

struct FilterCase {
  const char* name;
  const char* sender;
  const char* addressee;
  std::vector<MessageFilter> passes;  // besides All
};

TEST_F(MessageListTest, FiltersByAddresseeAndSender) {
  using F = MessageFilter;
  const FilterCase rows[] = {
      {"bulletin", "W1AW", "BLN1", {F::Bln}},
      {"announcement", "W1AW", "BLNA", {F::Ann}},
      {"lower-case announcement", "W1AW", "BLNq", {F::Ann}},
      {"BLN without a fourth character", "W1AW", "BLN", {}},
      {"BLN and a dash", "W1AW", "BLN-", {}},
      {"weather alert", "NWSBOX", "NWS-WARN", {F::Nws}},
      {"NWS without dash", "W1AW", "NWSX", {}},
      {"to me", "W1AW", "N0CALL", {F::Mine}},
      {"to my other SSID", "W1AW", "N0CALL-9", {F::Mine}},
      {"from me", "N0CALL", "W1AW", {F::Mine}},
      {"from my SSID", "N0CALL-7", "KB1ABC", {F::Mine}},
      {"between others", "KB1ABC", "W1AW", {}},
  };
  const MessageFilterContext context{"N0CALL", nullptr};
  for (const auto& row : rows) {
    MessageRecord r;
    r.inUse = true;
    r.sender = row.sender;
    r.addressee = row.addressee;
    for (MessageFilter f : kAllMessageFilters) {
      const bool expected = f == F::All || std::find(row.passes.begin(), row.passes.end(), f) != row.passes.end();
      EXPECT_EQ(PassesMessageFilter(r, f, context), expected) << row.name << " / " << MessageFilterLabel(f);
    }
  }
  EXPECT_EQ(OwnBaseCallsign("N0CALL-9"), "N0CALL");
  EXPECT_EQ(OwnBaseCallsign("N0CALL"), "N0CALL");
  MessageRecord r;
  r.sender = "W1AW";
  r.addressee = "KB1ABC";
  EXPECT_FALSE(PassesMessageFilter(r, F::Mine, MessageFilterContext{"", nullptr})) << "no callsign: nothing is mine";
}

TEST_F(MessageListTest, FilterButtonsRebuildTheLinesAndControlShowsTheDelays) {
  rig.Heard("W1AW", "BLN1", "bulletin one");
  rig.Heard("W1AW", "KB1ABC", "between others");
  rig.Own("W1AW", "mine", "001");
  rig.table()[2].acknowledged = true;
  rig.table()[2].acknowledgementDelay = 42;
  CMessageListWindow* window = rig.OpenList();
  MessageListView& view = window->messages();
  EXPECT_EQ(view.lines().lineCount(), 3);
  window->ButtonPressed(-1, window->filterButton(MessageFilter::Bln));
  EXPECT_EQ(Texts(view), (std::vector<std::string>{"bulletin one"}));
  EXPECT_EQ(window->buttonBar().buttons()[static_cast<std::size_t>(window->filterButton(MessageFilter::Bln))].style,
            ButtonStyle::Pressed);
  EXPECT_EQ(window->buttonBar().buttons()[static_cast<std::size_t>(window->filterButton(MessageFilter::All))].style,
            ButtonStyle::Normal);
  rig.env.modifiers.control = true;
  window->ButtonPressed(-1, window->filterButton(MessageFilter::Mine));
  rig.env.modifiers.control = false;
  EXPECT_EQ(Texts(view), (std::vector<std::string>{"mine"}));
  EXPECT_TRUE(view.showDelays());
  EXPECT_EQ(Draw(*window)[0].cells[4], "A 42");
  window->ButtonPressed(-1, window->filterButton(MessageFilter::Mine));
  EXPECT_FALSE(view.showDelays()) << "the same button again: only the delays follow Control";
  EXPECT_EQ(Texts(view), (std::vector<std::string>{"mine"}));
}

TEST_F(MessageListTest, ThreadListsEveryMessageByOrToEitherCallOfTheCurrentLine) {
  rig.Heard("W1AW", "N0CALL", "w1aw to me");
  rig.Heard("KB1ABC", "W1AW", "kb1abc to w1aw");
  rig.Own("KB1ABC", "me to kb1abc", "001");
  rig.Heard("K9XYZ", "KB1ABC", "unrelated");
  rig.Own("W1AW", "me to w1aw", "002");
  CMessageListWindow* window = rig.OpenList();
  MessageListView& view = window->messages();
  view.SelectLine(0, ClearOthers::Yes);
  window->ButtonPressed(-1, window->filterButton(MessageFilter::Thread));
  EXPECT_EQ(view.thread(), (ThreadCalls{"W1AW", "N0CALL"}));
  EXPECT_EQ(Texts(view), (std::vector<std::string>{"w1aw to me", "kb1abc to w1aw", "me to kb1abc", "me to w1aw"}));
  // Leaving Thread forgets its callsigns.
  window->ButtonPressed(-1, window->filterButton(MessageFilter::All));
  EXPECT_EQ(view.thread(), ThreadCalls{});
  EXPECT_EQ(view.lines().lineCount(), 5);
}

struct ColourCase {
  const char* name;
  const char* sender;
  const char* addressee;
  bool outgoing;
  MessageKind kind;
  bool acknowledged;
  bool rejected;
  bool cancelled;
  TextColour colour;
  const char* ack;
};

TEST_F(MessageListTest, ColoursAndAckTextsFollowTheRecordsState) {
  using K = MessageKind;
  using C = TextColour;
  const ColourCase rows[] = {
      {"to me", "W1AW", "N0CALL", false, K::Numbered, false, false, false, C::Red, ""},
      {"bulletin heard", "W1AW", "BLN1", false, K::Bulletin, false, false, false, C::Blue, ""},
      {"alert heard", "NWSBOX", "NWS-WARN", false, K::WeatherAlert, false, false, false, C::Blue, ""},
      {"own bulletin", "N0CALL", "BLN2", true, K::Bulletin, false, false, false, C::Blue, "Q"},
      {"own waiting", "N0CALL", "W1AW", true, K::Numbered, false, false, false, C::Cyan, "Q"},
      {"own acknowledged", "N0CALL", "W1AW", true, K::Numbered, true, false, false, C::Green, "A"},
      {"own cancelled", "N0CALL", "W1AW", true, K::Numbered, false, false, true, C::Magenta, "D"},
      {"own rejected", "N0CALL", "W1AW", true, K::Numbered, false, true, false, C::Magenta, "R"},
      {"own without number", "N0CALL", "W1AW", true, K::Unnumbered, false, false, false, C::Black, "-"},
      {"between others", "KB1ABC", "W1AW", false, K::Numbered, false, false, false, C::Black, ""},
  };
  for (const auto& row : rows) {
    MessageRecord r;
    r.inUse = true;
    r.sender = row.sender;
    r.addressee = row.addressee;
    r.outgoing = row.outgoing;
    r.kind = row.kind;
    r.acknowledged = row.acknowledged;
    r.rejected = row.rejected;
    r.cancelled = row.cancelled;
    r.number = "001";
    const MessageShowContext context{kOwnCall, false, false};
    EXPECT_EQ(MessageLineColour(r, context), row.colour) << row.name;
    EXPECT_EQ(MessageAckText(r, context), row.ack) << row.name;
  }
  MessageRecord held;
  held.inUse = true;
  held.sender = kOwnCall;
  held.outgoing = true;
  held.held = true;
  held.acknowledgementDelay = 7;
  EXPECT_EQ(MessageAckText(held, MessageShowContext{kOwnCall, false, false}), "QB");
  EXPECT_EQ(MessageAckText(held, MessageShowContext{kOwnCall, true, false}), "QB  7");
}

TEST_F(MessageListTest, DrawnLinesCarryTheirColours) {
  rig.Heard("W1AW", "N0CALL", "to me");
  rig.Own("W1AW", "waiting", "001");
  CMessageListWindow* window = rig.OpenList();
  const auto rows = Draw(*window);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].colour, TextPaletteColour(static_cast<int>(TextColour::Red)));
  EXPECT_EQ(rows[1].colour, TextPaletteColour(static_cast<int>(TextColour::Cyan)));
  EXPECT_EQ(rows[1].cells[4], "Q");
}

// One key on one selected line: an own message or a heard one, held, sent
// three times.
struct KeyCase {
  const char* name;
  int key;
  bool control;
  bool ownRecord;
  // Expected afterwards.
  const char* ack;  // the Ack column
  bool held;
  std::uint16_t sendCount;
  int beeps;
  std::size_t recordsSent;  // message sends now
  int composerRuns;
  const char* rememberedAddressee;
  const char* rememberedText;
};

TEST_F(MessageListTest, KeysActOnTheSelectedLines) {
  const KeyCase rows[] = {
      {"Delete cancels an own message", list_key::kDelete, false, true, "D", false, 3, 0, 0, 0, "", ""},
      {"Backspace cancels too", list_key::kBackspace, false, true, "D", false, 3, 0, 0, 0, "", ""},
      {"Delete on a heard message beeps", list_key::kDelete, false, false, "", true, 3, 1, 0, 0, "", ""},
      {"Control-B restarts", 2, true, true, "Q", false, 0, 0, 0, 0, "", ""},
      {"X restarts", 'x', false, true, "Q", false, 0, 0, 0, 0, "", ""},
      {"backslash restarts", '\\', false, true, "Q", false, 0, 0, 0, 0, "", ""},
      {"X on a heard message beeps", 'X', false, false, "", true, 3, 1, 0, 0, "", ""},
      {"= acknowledges by hand", '=', false, true, "A", false, 3, 0, 0, 0, "", ""},
      {"= on a heard message beeps", '=', false, false, "", true, 3, 1, 0, 0, "", ""},
      {"N sends now", 'n', false, true, "QB", true, 3, 0, 1, 0, "", ""},
      {"N on a heard message beeps", 'N', false, false, "", true, 3, 1, 0, 0, "", ""},
      {"R replies to the sender", 'r', false, false, "", true, 3, 0, 0, 1, "KB1ABC", ""},
      {"S writes to the addressee", 'S', false, true, "QB", true, 3, 0, 0, 1, "W1AW", ""},
      {"F forwards the text", 'f', false, false, "", true, 3, 0, 0, 1, "", "the text"},
  };
  for (const auto& row : rows) {
    MessagesRig r;
    r.messages.memory.addressee = "OLD";
    r.messages.memory.text = "old text";
    const int index = row.ownRecord ? r.Own("W1AW", "the text", "007") : r.Heard("KB1ABC", "W1AW", "the text", "7");
    r.table()[index].held = true;
    r.table()[index].sendCount = 3;
    auto* window = static_cast<CMessageListWindow*>(OpenMessageList(r.messages));
    window->messages().SelectLine(0, ClearOthers::Yes);
    r.env.modifiers.control = row.control;
    EXPECT_EQ(window->DoKeyDown(row.key), KeyHandling::Handled) << row.name;
    r.env.modifiers.control = false;
    const MessageRecord& after = r.table()[index];
    EXPECT_EQ(MessageAckText(after, window->messages().ShowContext()), row.ack) << row.name;
    EXPECT_EQ(after.held, row.held) << row.name;
    EXPECT_EQ(after.sendCount, row.sendCount) << row.name;
    EXPECT_EQ(r.system.beeps, row.beeps) << row.name;
    EXPECT_EQ(r.outgoing.messageRecords.size(), row.recordsSent) << row.name;
    EXPECT_EQ(r.composerRuns, row.composerRuns) << row.name;
    if (row.composerRuns > 0) {
      EXPECT_EQ(r.messages.memory.addressee, row.rememberedAddressee) << row.name;
      EXPECT_EQ(r.messages.memory.text, row.rememberedText) << row.name;
    }
  }
}

TEST_F(MessageListTest, KeysTheListDoesNotTakeGoOnToTheWindow) {
  rig.Own("W1AW", "the text", "007");
  CMessageListWindow* window = rig.OpenList();
  window->messages().SelectLine(0, ClearOthers::Yes);
  EXPECT_FALSE(window->messages().KeyHook(KeyPress{'z', kModNone}));
  EXPECT_FALSE(window->messages().KeyHook(KeyPress{'f', kModControl})) << "Control-F is Find, not forward";
  EXPECT_FALSE(window->messages().KeyHook(KeyPress{list_key::kDown, kModNavigationKey}));
  EXPECT_FALSE(rig.table()[0].acknowledged);
  EXPECT_EQ(rig.composerRuns, 0);
}

TEST_F(MessageListTest, ReplyStopsAfterTheFirstSelectedLineAndOtherKeysWalkThemAll) {
  rig.Own("W1AW", "one", "001");
  rig.Own("KB1ABC", "two", "002");
  rig.Heard("K9XYZ", "W1AW", "three", "3");
  CMessageListWindow* window = rig.OpenList();
  window->messages().SelectAll();
  Press(*window, '=');
  EXPECT_TRUE(rig.table()[0].acknowledged);
  EXPECT_TRUE(rig.table()[1].acknowledged);
  EXPECT_EQ(rig.system.beeps, 1) << "the heard line beeps";
  Press(*window, 'R');
  EXPECT_EQ(rig.composerRuns, 1);
  EXPECT_EQ(rig.messages.memory.addressee, "N0CALL") << "the first selected line's sender";
}

TEST_F(MessageListTest, CancellingOrAcknowledgingTheHeadOfAHeldQueueReleasesTheNext) {
  // Three messages to W1AW: the first went out, the others wait behind it.
  rig.Own("W1AW", "first", "001");
  rig.Own("W1AW", "second", "002");
  rig.Own("W1AW", "third", "003");
  rig.table()[1].held = true;
  rig.table()[2].held = true;
  CMessageListWindow* window = rig.OpenList();
  MessageListView& view = window->messages();
  // Cancelling a held message releases nothing.
  view.SelectLine(LineOf(view, "third"), ClearOthers::Yes);
  Press(*window, list_key::kDelete);
  EXPECT_TRUE(rig.outgoing.messageRecords.empty());
  // Cancelling the head sends the next one at once.
  view.SelectLine(LineOf(view, "first"), ClearOthers::Yes);
  Press(*window, list_key::kDelete);
  EXPECT_EQ(rig.outgoing.messageRecords, (std::vector<int>{1}));
  EXPECT_FALSE(rig.table()[1].held);
  // Acknowledging that one by hand releases nothing more: the third is cancelled.
  view.SelectLine(LineOf(view, "second"), ClearOthers::Yes);
  Press(*window, '=');
  EXPECT_EQ(rig.outgoing.messageRecords.size(), 1u);
  EXPECT_EQ(MessageAckText(rig.table()[0], view.ShowContext()), "D");
  EXPECT_EQ(MessageAckText(rig.table()[1], view.ShowContext()), "A");
  EXPECT_EQ(MessageAckText(rig.table()[2], view.ShowContext()), "D");
}

TEST_F(MessageListTest, RestartingACancelledMessageShowsItWaitingAgain) {
  rig.Own("W1AW", "again", "001");
  CMessageListWindow* window = rig.OpenList();
  window->messages().SelectLine(0, ClearOthers::Yes);
  Press(*window, list_key::kDelete);
  EXPECT_EQ(Draw(*window)[0].colour, TextPaletteColour(static_cast<int>(TextColour::Magenta)));
  EXPECT_EQ(Draw(*window)[0].cells[4], "D");
  Press(*window, 'x');
  EXPECT_FALSE(rig.table()[0].cancelled);
  EXPECT_EQ(Draw(*window)[0].cells[4], "Q");
  EXPECT_EQ(Draw(*window)[0].colour, TextPaletteColour(static_cast<int>(TextColour::Cyan)));
}

struct SortCase {
  const char* column;
  std::vector<std::string> order;
};

TEST_F(MessageListTest, SortsByEachColumnWithTimeAndNumberBreakingTies) {
  // text, sender, addressee, number, count, created, port
  rig.Heard("W1AW", "N0CALL", "c", "5", kT0 + 30);
  rig.Heard("KB1ABC", "N0CALL", "a", "9", kT0 + 10);
  rig.Heard("W1AW", "K9XYZ", "b", "1", kT0 + 20);
  rig.Heard("KB1ABC", "N0CALL", "d", "2", kT0 + 10);
  rig.table()[0].totalCount = 2;
  rig.table()[1].totalCount = 5;
  rig.table()[2].totalCount = 1;
  rig.table()[3].totalCount = 2;
  rig.table()[0].portCode = 'H';
  rig.table()[1].portCode = 'T';
  rig.table()[2].portCode = '2';
  rig.table()[3].portCode = '1';
  CMessageListWindow* window = rig.OpenList();
  MessageListView& view = window->messages();
  const SortCase rows[] = {
      {"From:", {"d", "a", "b", "c"}},      // KB1ABC 2 < 9; W1AW 1 < 5
      {"To", {"b", "d", "c", "a"}},         // K9XYZ, then N0CALL by number 2, 5, 9
      {"Num", {"b", "d", "c", "a"}},        // "1" "2" "5" "9"
      {"Pkts", {"b", "d", "c", "a"}},       // 1; 2 and 2 by time (d before c); 5
      {"Date/Time", {"d", "a", "b", "c"}},  // two at kT0 + 10 by number
      {"Message", {"a", "b", "c", "d"}},
      {"Band", {"d", "b", "c", "a"}},  // "1" "2" "H" "T"
  };
  for (const auto& row : rows) {
    int column = -1;
    for (int i = 0; i < view.columns().count(); ++i) {
      if (view.columns().title(i) == row.column) column = i;
    }
    ASSERT_GE(column, 0) << row.column;
    view.columns().SetSortColumn(column);
    view.SortBy(column);
    EXPECT_EQ(Texts(view), row.order) << row.column;
  }
  // Ack is no key: a beep, and the previous order stays.
  const int beeps = rig.system.beeps;
  view.SortBy(4);
  EXPECT_EQ(rig.system.beeps, beeps + 1);
  EXPECT_EQ(Texts(view), (std::vector<std::string>{"d", "b", "c", "a"}));
  EXPECT_EQ(view.columns().sortColumn(), 7) << "the column row shows the key still in force";
}

TEST_F(MessageListTest, RowRefreshAddsNewRecordsAndAutoScrollFollowsThem) {
  CMessageListWindow* window = rig.OpenList();
  MessageListView& view = window->messages();
  window->ButtonPressed(-1, window->autoScrollButton());
  EXPECT_TRUE(view.autoScroll());
  RecordingCanvas canvas;
  window->DoUpdate(canvas, Rect{.top = 0, .left = 0, .bottom = 156 + 18 + 16 * 5, .right = 600});  // five lines
  for (int i = 0; i < 12; ++i) {
    const int index = rig.Heard("W1AW", "KB1ABC", "n" + std::to_string(i), std::to_string(i));
    MessageRowRefresh(rig.lists, index);
  }
  EXPECT_EQ(view.lines().lineCount(), 12);
  EXPECT_EQ(view.nextRecord(), 12);
  EXPECT_EQ(view.lines().topLine(), 7) << "the last lines in view";
  // A changed record keeps its line.
  rig.table()[3].totalCount = 9;
  MessageRowRefresh(rig.lists, 3);
  EXPECT_EQ(view.lines().lineCount(), 12);
  EXPECT_EQ(view.GetLineText(3, 0).substr(0, 16), "W1AW\tKB1ABC\t3\t 9");
}

TEST_F(MessageListTest, HeaderStripShowsTheSelectedMessageAndTheStates) {
  rig.Heard("W1AW", "N0CALL", "short text");
  rig.Heard("W1AW", "N0CALL", "this text is rather longer than the strip line allows");
  rig.Heard("W1AW", "N0CALL", std::string(40, 'z'));
  CMessageListWindow* window = rig.OpenList();
  MessageListView& view = window->messages();
  EXPECT_EQ(view.SelectedMessageTexts().front(), "FROM: W1AW TO: N0CALL") << "the current line before any click";
  view.SelectLine(0, ClearOthers::Yes);
  EXPECT_EQ(view.SelectedMessageTexts(), (std::vector<std::string>{"FROM: W1AW TO: N0CALL", "short text"}));
  view.SelectLine(1, ClearOthers::Yes);
  EXPECT_EQ(view.SelectedMessageTexts(), (std::vector<std::string>{"FROM: W1AW TO: N0CALL", "this text is rather longer",
                                                                   "than the strip line allows"}));
  view.SelectLine(2, ClearOthers::Yes);
  EXPECT_EQ(view.SelectedMessageTexts(),
            (std::vector<std::string>{"FROM: W1AW TO: N0CALL", std::string(30, 'z'), std::string(10, 'z')}))
      << "no space: cut ten characters after the middle";
  EXPECT_EQ(view.AutoAnswerText(), "Auto Answer disabled");
  rig.actions.autoAnswer = AutoAnswerSettings{true, "away"};
  EXPECT_EQ(view.AutoAnswerText(), "Auto Answer enabled:away");
  EXPECT_EQ(view.AutoScrollText(), "OFF");
  RecordingCanvas canvas;
  window->DoUpdate(canvas, Rect{.top = 0, .left = 0, .bottom = 600, .right = 800});
  EXPECT_TRUE(canvas.HasText("Auto Answer enabled:away"));
  EXPECT_TRUE(canvas.HasText("OFF"));
  EXPECT_TRUE(canvas.HasText("FROM: W1AW TO: N0CALL"));
  window->ButtonPressed(-1, window->autoAnswerButton());
  EXPECT_EQ(rig.autoAnswerRuns, 1);
}

TEST_F(MessageListTest, SelectedTextIsSplitBetweenWholeCharacters) {
  std::string text;
  for (int i = 0; i < 20; ++i) text += "\xC3\xA9";  // 20 characters, 40 bytes
  text += std::string(20, 'e');
  rig.Heard("W1AW", "N0CALL", text);
  CMessageListWindow* window = rig.OpenList();
  window->messages().SelectLine(0, ClearOthers::Yes);
  const auto texts = window->messages().SelectedMessageTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_TRUE(IsUtf8(texts[1]));
  EXPECT_TRUE(IsUtf8(texts[2]));
  EXPECT_EQ(texts[1] + texts[2], text);
}

TEST_F(MessageListTest, FindLooksInTheMessageTexts) {
  rig.Heard("W1AW", "N0CALL", "Field Day");
  rig.Heard("FIELD", "N0CALL", "other");
  rig.Heard("W1AW", "KB1ABC", "see you at field day");
  CMessageListWindow* window = rig.OpenList();
  MessageListView& view = window->messages();
  EXPECT_EQ(view.FindFrom("Field", 0), 0);
  EXPECT_EQ(view.FindFrom("field", 0), 2) << "case-sensitive, and not the sender";
  EXPECT_EQ(view.FindFrom("Field", 1), -1);
}

// ---- The table moves its records ----

class MessageListMovesTest : public MessageListTest {
 protected:
  // A full table: heard messages between other stations, and ten own
  // messages to W1AW (records 10, 35, ... 235).
  void FillTable() {
    for (int i = 0; i < 256; ++i) {
      const std::string text = "m" + std::to_string(i);
      if (i % 25 == 10) {
        rig.Own("W1AW", text, std::to_string(100 + i).substr(0, 3), kT0 + static_cast<ClockSeconds>(i));
      } else {
        rig.Heard("KB1ABC", "K9XYZ", text, std::to_string(i), kT0 + static_cast<ClockSeconds>(i));
      }
    }
    ASSERT_TRUE(rig.table().Full());
  }
};

TEST_F(MessageListMovesTest, AfterCompactionTheWindowShowsTheKeptRecordsAndActsOnTheRightOne) {
  FillTable();
  CMessageListWindow* window = rig.OpenList();
  MessageListView& view = window->messages();
  ASSERT_EQ(view.lines().lineCount(), 256);
  // The operator selects the line of record 200, a message between others.
  view.SelectLine(200, ClearOthers::Yes);
  ASSERT_EQ(view.RecordOfLine(200)->text.str(), "m200");
  // The table is compacted under the window, with no notice to it.
  const int free = CompactMessageTable(rig.table(), kOwnCall);
  ASSERT_EQ(free, 10) << "only the own messages stay";
  // Acting on the old selection would cancel whatever record 200 is now;
  // the window rebuilds first and acts on nothing.
  EXPECT_EQ(Press(*window, list_key::kDelete), KeyHandling::Handled);
  EXPECT_EQ(view.lines().lineCount(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(rig.table()[i].acknowledged) << i;
  // The rows are the kept records.
  const auto rows = Draw(*window);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0].cells.back(), "m10");
  EXPECT_EQ(rows[9].cells.back(), "m235");
  std::vector<std::string> expected;
  for (int i = 10; i < 256; i += 25) expected.push_back("m" + std::to_string(i));
  EXPECT_EQ(Texts(view), expected);
  // The line of "m135" acts on the record that holds "m135" now.
  view.SelectLine(LineOf(view, "m135"), ClearOthers::Yes);
  Press(*window, '=');
  for (int i = 0; i < 10; ++i) EXPECT_EQ(rig.table()[i].acknowledged, rig.table()[i].text.view() == "m135") << i;
}

TEST_F(MessageListMovesTest, TheNoticeOfTheMessagingSideRebuildsAtOnce) {
  FillTable();
  CMessageListWindow* window = rig.OpenList();
  MessageListView& view = window->messages();
  CompactMessageTable(rig.table(), kOwnCall);
  RebuildMessageList(rig.lists);
  EXPECT_EQ(view.lines().lineCount(), 10);
  EXPECT_EQ(view.nextRecord(), 10);
  EXPECT_EQ(view.GetLineText(0, 0).substr(0, 9), "N0CALL\tW1");
  // New records after the compaction are added by the incremental update.
  const int index = rig.Heard("W1AW", "N0CALL", "after", "77");
  EXPECT_EQ(index, 10);
  MessageRowRefresh(rig.lists, index);
  EXPECT_EQ(Texts(view).back(), "after");
}

TEST_F(MessageListMovesTest, DroppingTheFourOldestShiftsNoLineOntoAnotherMessage) {
  FillTable();
  CMessageListWindow* window = rig.OpenList();
  MessageListView& view = window->messages();
  view.SelectLine(10, ClearOthers::Yes);  // the own message "m10"
  rig.table().DropFirst(4);
  // A row refresh of a record in the new layout: the lines are rebuilt
  // before any line is used.
  MessageRowRefresh(rig.lists, 6);
  EXPECT_EQ(view.lines().lineCount(), 252);
  EXPECT_EQ(view.RecordOfLine(6)->text.str(), "m10");
  EXPECT_EQ(view.lines().SelectedCount(), 0) << "the selection named the old positions";
  // Copying the first line gives the record now first.
  EXPECT_EQ(Texts(view).front(), "m4");
}

TEST_F(MessageListMovesTest, StaleLinesDrawAndCopyNothing) {
  FillTable();
  CMessageListWindow* window = rig.OpenList();
  MessageListView& view = window->messages();
  rig.table().DropFirst(4);
  // The view alone (before the window syncs): no line names a record.
  EXPECT_EQ(view.RecordOfLine(0), nullptr);
  EXPECT_EQ(view.GetLineText(0, 0), "");
  // The window's copy rebuilds first.
  view.SelectLine(0, ClearOthers::Yes);
  window->Copy();
  EXPECT_EQ(view.lines().lineCount(), 252);
  EXPECT_EQ(view.RecordOfLine(0)->text.str(), "m4");
}

TEST_F(MessageListMovesTest, ClearMessagesEmptiesTheList) {
  FillTable();
  CMessageListWindow* window = rig.OpenList();
  ClearMessages(rig.table());
  RebuildMessageList(rig.lists);
  EXPECT_EQ(window->messages().lines().lineCount(), 0);
  EXPECT_TRUE(Draw(*window).empty());
}

}  // namespace
}  // namespace korvane
