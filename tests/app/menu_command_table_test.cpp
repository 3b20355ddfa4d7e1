#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/menu/command_ids.hpp"
#include "app/menu/main_menu_layout.hpp"
#include "app/menu/menu_command_table.hpp"

namespace korvane {
namespace {

TEST(MenuCommandTableTest, UnregisteredCommandsAreDisabledAndNotHandled) {
  MenuCommandTable table;
  EXPECT_FALSE(table.IsEnabled(kCmdStationList));
  EXPECT_FALSE(table.Dispatch(kCmdStationList));
  EXPECT_FALSE(table.IsChecked(kCmdStationList).has_value());
}

TEST(MenuCommandTableTest, DispatchRunsTheOwnerAndHonoursItsEnabledQuery) {
  MenuCommandTable table;
  std::vector<std::string> ran;
  bool enabled = false;
  table.Register(kCmdCopy, {[&](const CommandInvocation&) { ran.push_back("copy"); }, [&] { return enabled; }, {}});
  EXPECT_FALSE(table.IsEnabled(kCmdCopy));
  EXPECT_FALSE(table.Dispatch(kCmdCopy));
  enabled = true;
  EXPECT_TRUE(table.Dispatch(kCmdCopy));
  EXPECT_EQ(ran, std::vector<std::string>{"copy"});
}

TEST(MenuCommandTableTest, LaterRegistrationReplacesTheStandIn) {
  MenuCommandTable table;
  std::string who;
  table.Register(kCmdNewMapSquare, {[&](const CommandInvocation&) { who = "empty map"; }, {}, {}});
  table.Register(kCmdNewMapSquare, {[&](const CommandInvocation&) { who = "map view"; }, {}, {}});
  table.Dispatch(kCmdNewMapSquare);
  EXPECT_EQ(who, "map view");
}

TEST(MenuCommandTableTest, RangesCarryTheChosenNumberAndTheButton) {
  MenuCommandTable table;
  CommandInvocation seen;
  table.RegisterRange(kCmdFirstMapName, kCmdFirstMapName + 99, {[&](const CommandInvocation& c) { seen = c; }, {}, {}});
  EXPECT_TRUE(table.Dispatch({kCmdFirstMapName + 7, MenuButton::Right}));
  EXPECT_EQ(seen.command, kCmdFirstMapName + 7);
  EXPECT_EQ(seen.button, MenuButton::Right);
  EXPECT_FALSE(table.Dispatch(kCmdFirstMapName + 100));
}

TEST(MenuCommandTableTest, CheckMarksComeFromTheOwner) {
  MenuCommandTable table;
  bool on = true;
  table.Register(kCmdCourseAndSpeed, {[&](const CommandInvocation&) { on = !on; }, {}, [&] { return on; }});
  EXPECT_EQ(table.IsChecked(kCmdCourseAndSpeed), std::optional<bool>(true));
  table.Dispatch(kCmdCourseAndSpeed);
  EXPECT_EQ(table.IsChecked(kCmdCourseAndSpeed), std::optional<bool>(false));
}

TEST(MenuCommandTableTest, DynamicItemsAreKeptPerMenu) {
  MenuCommandTable table;
  const long before = table.dynamicGeneration();
  table.SetDynamicItems(DynamicMenu::MapNames, {{"World", kCmdFirstMapName}, {"USA", kCmdFirstMapName + 1}});
  EXPECT_EQ(table.DynamicItems(DynamicMenu::MapNames).size(), 2u);
  EXPECT_TRUE(table.DynamicItems(DynamicMenu::AlternateHfPaths).empty());
  EXPECT_GT(table.dynamicGeneration(), before);
}

TEST(MainMenuLayoutTest, NinePopupsInOrderWithWindowsEighth) {
  const auto& menus = MainMenuLayout();
  std::vector<std::string> titles;
  for (const auto& m : menus) titles.emplace_back(m.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Edit", "&Settings", "&Logging", "&Maps", "&Display",
                                              "&Lists", "&Windows", "&Help"}));
}

TEST(MainMenuLayoutTest, EveryCommandOfTheMenuIsPresent) {
  const std::vector<int> ids = MainMenuCommands();
  const std::set<int> present(ids.begin(), ids.end());
  const int expected[] = {
      1000, 1002, 1004, 1006, 1007, 1008, 1009, 1012, 1013, 1100, 1103, 1104, 1105, 1106, 1107, 1112, 1113,
      12001, 12002, 12003, 12004, 3001, 3002, 3003, 3004, 3005, 3006, 3007, 3009, 3011, 3102, 3101, 3103,
      3104, 3105, 3106, 3107, 3020, 3120, 3121, 3501, 3502, 3503, 3205, 3505, 3506, 3507, 3515, 3514, 3517, 3516, 3519, 3518,
      3521, 3520, 20100, 20101, 20102, 20200, 20201, 20202, 3201, 3204, 3206, 7100, 7101, 7102, 7103, 7104,
      7105, 7119, 21001, 21002, 8100, 8101, 8102, 8103, 8104, 8105, 8106, 8107, 8108, 8109, 8110, 8111,
      8113, 8114, 8115, 8116, 8117, 8118, 8119, 8120, 8121, 8122, 8124, 8126, 8127, 8201, 8202, 8203, 8290,
      8204, 8205, 8206, 8207, 8210, 8211, 8219, 8220, 8208, 8213, 8214, 8215, 8212, 8218, 8221, 8231, 8232,
      8233, 8234, 8238, 8239, 8253, 8241, 8301, 8308, 8302, 8303, 8304, 8305, 8307, 8317, 10101};
  for (int id : expected) EXPECT_TRUE(present.count(id)) << id;
  EXPECT_EQ(present.size(), std::size(expected));
}

}  // namespace
}  // namespace korvane
