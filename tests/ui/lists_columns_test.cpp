// The column row: edges from widths, clicks, the edge drag, the saved layout.
#include <gtest/gtest.h>

#include "ui/lists/list_columns.hpp"
#include "ui/lists/list_keys.hpp"

namespace korvane {
namespace {

TEST(ListColumns, EdgesAreRunningSumsOfMarginAndWidths) {
  ListColumns c({"Type", "Call", "Pkts"}, {8, 45, 75, 40}, Sortable::Yes);
  EXPECT_EQ(c.edges(), (std::vector<int>{8, 53, 128, 168}));
  EXPECT_EQ(c.defaultEdges(), c.edges());
  EXPECT_EQ(c.horizontalRange(), 168);
  ListColumns narrow({"#"}, {8, 20}, Sortable::No);
  EXPECT_EQ(narrow.horizontalRange(), 100) << "the scroll range is at least 100";
}

TEST(ListColumns, TitlesAreCutTo31Bytes) {
  ListColumns c({std::string(40, 'x')}, {8, 40}, Sortable::Yes);
  EXPECT_EQ(c.title(0).size(), 31u);
  EXPECT_EQ(c.title(5), "");
}

struct ClickCase {
  const char* name;
  int x;
  unsigned modifiers;
  ColumnClick expected;
};

class ColumnClickTable : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ColumnClickTable, Click) {
  ListColumns c({"Type", "Call", "Pkts"}, {8, 45, 75, 40}, Sortable::Yes);
  c.SetColumnSortable(2, false);
  EXPECT_EQ(c.Click(GetParam().x, GetParam().modifiers), GetParam().expected);
}

using K = ColumnClick::Kind;
INSTANTIATE_TEST_SUITE_P(
    Rows, ColumnClickTable,
    ::testing::Values(ClickCase{"margin_sorts_first_column", 3, kModNone, {K::Sort, 0}},
                      ClickCase{"first_edge_never_drags", 8, kModNone, {K::Sort, 0}},
                      ClickCase{"inside_call_sorts_call", 90, kModNone, {K::Sort, 1}},
                      ClickCase{"two_pixels_left_of_edge_drags", 51, kModNone, {K::BeginDrag, 1}},
                      ClickCase{"two_pixels_right_of_edge_drags", 130, kModNone, {K::BeginDrag, 2}},
                      ClickCase{"three_pixels_off_sorts", 125, kModNone, {K::Sort, 1}},
                      ClickCase{"last_edge_drags", 169, kModNone, {K::BeginDrag, 3}},
                      ClickCase{"unsortable_column_does_nothing", 150, kModNone, {}},
                      ClickCase{"beyond_last_edge_is_last_column", 400, kModNone, {}},
                      ClickCase{"command_click_does_not_sort", 90, kModCommand, {}},
                      ClickCase{"double_command_click_resets", 90, kModCommand | kModDoubleClick, {K::ResetLayout, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListColumns, UnsortableListNeverSorts) {
  ListColumns c({"#", "Parameter"}, {8, 45, 160}, Sortable::No);
  EXPECT_EQ(c.Click(20, kModNone).kind, K::None);
}

TEST(ListColumns, DragMovesTheEdgeAndEveryLaterOne) {
  ListColumns c({"Type", "Call", "Pkts"}, {8, 45, 75, 40}, Sortable::Yes);
  c.BeginDrag(2);
  ASSERT_TRUE(c.dragging());
  EXPECT_EQ(c.EndDrag(150), DragResult::Moved);
  EXPECT_EQ(c.edges(), (std::vector<int>{8, 53, 150, 190}));
  EXPECT_FALSE(c.dragging());
  EXPECT_EQ(c.EndDrag(150), DragResult::NotDragging);
}

TEST(ListColumns, DragToWithinTenPixelsOfThePreviousEdgeIsRefused) {
  ListColumns c({"Type", "Call", "Pkts"}, {8, 45, 75, 40}, Sortable::Yes);
  c.BeginDrag(2);
  EXPECT_EQ(c.EndDrag(63), DragResult::Refused);
  EXPECT_EQ(c.edges(), c.defaultEdges());
  c.BeginDrag(2);
  EXPECT_EQ(c.EndDrag(64), DragResult::Moved);
}

// A list of one column (or none) has only the edges it has: the click and
// the drag never look past them.
TEST(ListColumns, OneAndNoColumnListsStayWithinTheirEdges) {
  ListColumns one({"History"}, {8, 600}, Sortable::No);
  ASSERT_EQ(one.edges().size(), 2u);
  EXPECT_EQ(one.EdgeNear(608), 1);
  for (int x = -5; x < 2000; x += 3) EXPECT_LE(one.EdgeNear(x), 1);
  one.BeginDrag(5);
  EXPECT_FALSE(one.dragging()) << "an edge that does not exist never drags";
  one.BeginDrag(1);
  EXPECT_EQ(one.EndDrag(700), DragResult::Moved);
  EXPECT_EQ(one.edges(), (std::vector<int>{8, 700}));

  ListColumns none({}, {8}, Sortable::Yes);
  EXPECT_EQ(none.EdgeNear(8), -1);
  EXPECT_EQ(none.ColumnAt(50), -1);
  EXPECT_EQ(none.Click(8, kModNone).kind, K::None);
}

TEST(ListColumns, SavedLayoutRoundTripsAndIsClamped) {
  ListColumns c({"Type", "Call", "Pkts"}, {8, 45, 75, 40}, Sortable::Yes);
  c.BeginDrag(1);
  c.EndDrag(80);
  const std::string saved = c.SavedLayout();
  ASSERT_EQ(saved.size(), 10u);

  ListColumns d({"Type", "Call", "Pkts"}, {8, 45, 75, 40}, Sortable::Yes);
  ASSERT_TRUE(d.RestoreSavedLayout(saved));
  EXPECT_EQ(d.edges(), c.edges());

  // Edges 8, 908 (900 right of the previous), 160 (left of the restored 158), 950.
  std::string odd;
  for (int e : {4, 8, 908, 160, 950}) {
    odd += static_cast<char>(e & 0xFF);
    odd += static_cast<char>(e >> 8);
  }
  ASSERT_TRUE(d.RestoreSavedLayout(odd));
  EXPECT_EQ(d.edges(), (std::vector<int>{8, 158, 163, 950}));
  EXPECT_FALSE(d.RestoreSavedLayout("abc")) << "a layout of another size is ignored";
  EXPECT_FALSE(d.RestoreSavedLayout(std::string(512, '\0'))) << "an unused, zero-filled state is no layout";
  EXPECT_EQ(d.edges(), (std::vector<int>{8, 158, 163, 950}));
  ASSERT_TRUE(d.RestoreSavedLayout(saved + std::string(502, '\0'))) << "the stored state is padded to 512 bytes";
  EXPECT_EQ(d.edges(), c.edges());
}

}  // namespace
}  // namespace korvane
