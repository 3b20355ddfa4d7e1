// The main menu `MainMenu` as the program builds it: nine popups in their
// fixed order, their items with command numbers and shortcut texts, the
// sub-menus and the places where run-time items go.
#pragma once

#include <string_view>
#include <vector>

#include "app/menu/menu_command_table.hpp"

namespace korvane {

enum class MenuEntryKind { Command, Separator, Submenu, Dynamic };

struct MenuEntry {
  MenuEntryKind kind = MenuEntryKind::Command;
  std::string_view text;      // "&" marks the mnemonic
  int command = 0;            // for Command entries
  std::string_view shortcut;  // shown after a tab ("Ctrl+S", "F6"); the window or frame acts on it
  std::vector<MenuEntry> children;        // for Submenu entries
  DynamicMenu dynamic = DynamicMenu::MapNames;  // for Dynamic entries
};

struct MenuPopup {
  std::string_view title;
  std::vector<MenuEntry> entries;
};

// File, Edit, Settings, Logging, Maps, Display, Lists, Windows, Help; the
// eighth ("Windows") is the window-list menu.
const std::vector<MenuPopup>& MainMenuLayout();

// Every command number the layout names, in menu order (repeats included).
std::vector<int> MainMenuCommands();

}  // namespace korvane
