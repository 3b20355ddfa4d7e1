#include "tx/alternate_path_menus.hpp"

#include "tx/tnc_unproto.hpp"

namespace korvane {

namespace {

// The ids and texts that tell the two menus apart.
struct MenuIds {
  int none;
  int defaultPath;
  int other;
  int firstListed;
  char selector;
  std::string_view askText;
};

constexpr MenuIds kVhfMenu{alternate_path_id::kVhfNone, alternate_path_id::kVhfDefault,
                           alternate_path_id::kVhfOther, alternate_path_id::kVhfFirstListed, port_code::kVhf,
                           kAskVhfPathText};
constexpr MenuIds kHfMenu{alternate_path_id::kHfNone, alternate_path_id::kHfDefault, alternate_path_id::kHfOther,
                          alternate_path_id::kHfFirstListed, port_code::kHf, kAskHfPathText};

// The path a menu item chooses; nothing for an id the menu does not hold or
// a cancelled prompt.
std::optional<std::string> ChosenPath(const MenuIds& menu, TransmitContext& context,
                                      const AlternatePathTable& table, AlternatePathPrompt& prompt,
                                      int commandId) {
  if (commandId == menu.none) return std::string();
  if (commandId == menu.defaultPath) return context.settings.unprotoPath;
  if (commandId == menu.other) return prompt.AskText(menu.askText, kAlternatePathDefaultText);
  const int index = commandId - menu.firstListed;
  if (index < 0 || static_cast<std::size_t>(index) >= table.entries.size()) return std::nullopt;
  return table.entries[static_cast<std::size_t>(index)].path;
}

bool Holds(const MenuIds& menu, const AlternatePathTable& table, int commandId) {
  return commandId >= menu.none &&
         commandId < menu.firstListed + static_cast<int>(table.entries.size());
}

}  // namespace

bool HandleAlternatePathCommand(TransmitContext& context, AlternatePathTable& table, AlternatePathPrompt& prompt,
                                int commandId) {
  const MenuIds* menu = nullptr;
  int* checked = nullptr;
  if (Holds(kVhfMenu, table, commandId)) {
    menu = &kVhfMenu;
    checked = &table.vhfChecked;
  } else if (Holds(kHfMenu, table, commandId)) {
    menu = &kHfMenu;
    checked = &table.hfChecked;
  } else {
    return false;
  }
  const std::optional<std::string> path = ChosenPath(*menu, context, table, prompt, commandId);
  if (!path) return true;  // cancelled: the check mark stays where it was
  UnprotoChange(context, menu->selector, *path);
  *checked = commandId;
  return true;
}

}  // namespace korvane
