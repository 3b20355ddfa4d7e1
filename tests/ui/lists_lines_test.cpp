// The lines of a list: capacity, selection by click and key, the scroll
// arithmetic, End on short lists, the scaled scroll bar.
#include <gtest/gtest.h>

#include "ui/lists/list_keys.hpp"
#include "ui/lists/list_lines.hpp"

namespace korvane {
namespace {

std::vector<std::int32_t> Selected(const ListLines& l) {
  std::vector<std::int32_t> s;
  for (std::int32_t i = 0; i < l.lineCount(); ++i) {
    if (l.IsSelected(i)) s.push_back(i);
  }
  return s;
}

TEST(ListLines, NewCapacityNamesEachLineByItsIndex) {
  ListLines l;
  ASSERT_TRUE(l.SetCapacity(3));
  EXPECT_EQ(l.lineCount(), 3);
  EXPECT_EQ(l.line(2).record, 2);
  EXPECT_EQ(l.line(2).lineNumber, 2);
  EXPECT_EQ(l.RecordOf(7), 7) << "a line without record uses its own index";
  EXPECT_FALSE(l.SetCapacity(-1));
  EXPECT_EQ(l.lineCount(), 0);
}

TEST(ListLines, SetLineCountStaysWithinTheCapacity) {
  ListLines l;
  l.SetCapacity(10);
  l.SetLayout(4, 16);
  l.ScrollTo(8);
  l.SetLineCount(5);
  EXPECT_EQ(l.lineCount(), 5);
  EXPECT_EQ(l.topLine(), 0) << "a top line beyond the count goes back to the top";
  l.SetLineCount(11);
  EXPECT_EQ(l.lineCount(), 5);
  l.SetLineCount(10);
  EXPECT_EQ(l.lineCount(), 10) << "a full capacity is a valid count";
}

// End sets the top line to lineCount - 2; on 0 or 1 lines that must not go negative.
TEST(ListLines, EndOnEmptyAndOneLineListsKeepsTopAtZero) {
  for (std::int32_t count : {0, 1, 2}) {
    ListLines l;
    l.SetCapacity(count);
    l.End();
    EXPECT_EQ(l.topLine(), 0) << count << " lines";
  }
  ListLines l;
  l.SetCapacity(50);
  l.End();
  EXPECT_EQ(l.topLine(), 48);
}

TEST(ListLines, ShiftClickSelectsTheRangeInEitherDirection) {
  ListLines l;
  l.SetCapacity(10);
  l.ClickLine(6, ClickKind::Plain);
  l.ClickLine(3, ClickKind::Shift);
  EXPECT_EQ(Selected(l), (std::vector<std::int32_t>{3, 4, 5, 6}));
  EXPECT_EQ(l.currentLine(), 3);
  l.ClickLine(8, ClickKind::Plain);
  l.ClickLine(9, ClickKind::Shift);
  EXPECT_EQ(Selected(l), (std::vector<std::int32_t>{8, 9}));
}

TEST(ListLines, ControlClickTogglesAndAClickBeyondTheEndDeselects) {
  ListLines l;
  l.SetCapacity(5);
  l.ClickLine(1, ClickKind::Plain);
  l.ClickLine(3, ClickKind::Control);
  EXPECT_EQ(Selected(l), (std::vector<std::int32_t>{1, 3}));
  l.ClickLine(1, ClickKind::Control);
  EXPECT_EQ(Selected(l), (std::vector<std::int32_t>{3}));
  l.ClickLine(3, ClickKind::Plain);
  EXPECT_EQ(Selected(l), (std::vector<std::int32_t>{3})) << "a plain click on a selected line keeps it";
  EXPECT_FALSE(l.ClickLine(5, ClickKind::Plain));
  EXPECT_TRUE(Selected(l).empty());
}

TEST(ListLines, UpAndDownMoveTheCurrentLineAndScrollByOne) {
  ListLines l;
  l.SetCapacity(10);
  l.SetLayout(3, 16);
  l.ClickLine(0, ClickKind::Plain);
  l.MoveCurrent(1, ClearOthers::Yes);
  l.MoveCurrent(1, ClearOthers::Yes);
  EXPECT_EQ(l.topLine(), 0);
  l.MoveCurrent(1, ClearOthers::Yes);
  EXPECT_EQ(l.currentLine(), 3);
  EXPECT_EQ(l.topLine(), 1);
  EXPECT_EQ(Selected(l), (std::vector<std::int32_t>{3}));
  l.MoveCurrent(1, ClearOthers::No);
  EXPECT_EQ(Selected(l), (std::vector<std::int32_t>{3, 4}));
  for (int i = 0; i < 20; ++i) l.MoveCurrent(1, ClearOthers::Yes);
  EXPECT_EQ(l.currentLine(), 9);
  EXPECT_EQ(l.topLine(), 7);
  for (int i = 0; i < 20; ++i) l.MoveCurrent(-1, ClearOthers::Yes);
  EXPECT_EQ(l.currentLine(), 0);
  EXPECT_EQ(l.topLine(), 0);
  ListLines empty;
  EXPECT_FALSE(empty.MoveCurrent(1, ClearOthers::Yes));
}

struct ScrollCase {
  const char* name;
  VScrollCode code;
  std::int32_t thumb;
  std::int32_t expectedTop;
};
class VScrollTable : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(VScrollTable, FromLine20Of100WithTenVisible) {
  ListLines l;
  l.SetCapacity(100);
  l.SetLayout(10, 16);
  l.ScrollTo(20);
  l.VScroll(GetParam().code, GetParam().thumb);
  EXPECT_EQ(l.topLine(), GetParam().expectedTop);
}

INSTANTIATE_TEST_SUITE_P(Rows, VScrollTable,
                         ::testing::Values(ScrollCase{"line_up", VScrollCode::LineUp, 0, 19},
                                           ScrollCase{"line_down", VScrollCode::LineDown, 0, 21},
                                           ScrollCase{"page_up_is_visible_minus_two", VScrollCode::PageUp, 0, 12},
                                           ScrollCase{"page_down", VScrollCode::PageDown, 0, 28},
                                           ScrollCase{"thumb", VScrollCode::Thumb, 70, 70},
                                           ScrollCase{"thumb_past_end_clamps", VScrollCode::Thumb, 500, 99},
                                           ScrollCase{"top", VScrollCode::Top, 0, 0},
                                           ScrollCase{"bottom", VScrollCode::Bottom, 0, 99}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListLines, FortyThousandLinesScrollWithABarScaledByTwo) {
  ListLines l;
  ASSERT_TRUE(l.SetCapacity(40000));
  l.SetLayout(30, 16);
  EXPECT_EQ(l.scrollScale(), 2);
  EXPECT_TRUE(l.scaled());
  EXPECT_EQ(l.ScrollBarMaximum(), 20000);
  l.VScroll(VScrollCode::Thumb, l.ScrollBarMaximum());
  EXPECT_EQ(l.topLine(), 39999) << "the whole length is reachable";
  l.VScroll(VScrollCode::Thumb, 10000);
  EXPECT_EQ(l.topLine(), 20000);
  EXPECT_EQ(l.ScrollBarPosition(), 10000);
}

TEST(ListLines, ShowLineAndScrollToEnd) {
  ListLines l;
  l.SetCapacity(100);
  l.SetLayout(10, 16);
  EXPECT_FALSE(l.ShowLine(5)) << "a visible line does not move the list";
  EXPECT_TRUE(l.ShowLine(50));
  EXPECT_EQ(l.topLine(), 47);
  EXPECT_TRUE(l.ShowLine(1));
  EXPECT_EQ(l.topLine(), 0);
  EXPECT_TRUE(l.ScrollToEnd());
  EXPECT_EQ(l.topLine(), 90) << "a full window of lines ending at the last";
  EXPECT_FALSE(l.ScrollToEnd()) << "the last line is visible now";
  ListLines shortList;
  shortList.SetCapacity(3);
  shortList.SetLayout(1, 16);
  EXPECT_TRUE(shortList.ScrollToEnd());
  EXPECT_EQ(shortList.topLine(), 2);
  ListLines pastTheEnd;
  pastTheEnd.SetCapacity(30);
  pastTheEnd.SetLayout(10, 16);
  pastTheEnd.ScrollTo(27);
  EXPECT_TRUE(pastTheEnd.ScrollToEnd()) << "scrolled past the end: the window is filled again";
  EXPECT_EQ(pastTheEnd.topLine(), 20);
}

// Control-S arrives as character 19, the code of the Up key; Control-letters
// are told apart by the Control modifier, translated keys by their mark.
struct KeyCase {
  const char* name;
  KeyPress key;
  ListKey expected;
  char letter;
};
class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, Classify) {
  EXPECT_EQ(ClassifyListKey(GetParam().key), GetParam().expected);
  EXPECT_EQ(ControlLetter(GetParam().key), GetParam().letter);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KeyTable,
    ::testing::Values(KeyCase{"up_key", {19, kModNavigationKey}, ListKey::Up, 0},
                      KeyCase{"control_up_key_is_still_up", {19, kModNavigationKey | kModControl}, ListKey::Up, 0},
                      KeyCase{"control_s_is_not_up", {19, kModControl}, ListKey::Other, 'S'},
                      KeyCase{"control_o_is_not_end", {15, kModControl}, ListKey::Other, 'O'},
                      KeyCase{"control_v_is_not_right", {22, kModControl}, ListKey::Other, 'V'},
                      KeyCase{"control_letter_typed_as_letter", {'g', kModControl}, ListKey::Other, 'G'},
                      KeyCase{"return", {13, kModNone}, ListKey::Enter, 0},
                      KeyCase{"control_return_is_enter", {13, kModControl}, ListKey::Enter, 'M'},
                      KeyCase{"plain_19_without_control", {19, kModNone}, ListKey::Up, 0},
                      KeyCase{"question_mark", {'?', kModShift}, ListKey::Query, 0},
                      KeyCase{"letter", {'a', kModNone}, ListKey::Other, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvane
