/*
 * Maps command numbers to handlers and keeps the run-time menu items. State queries and Dispatch
 * both go through Find, so an item's appearance and its action come from the same handler. A
 * single registration wins over a range, and among overlapping ranges the newest wins.
 */
#include "app/menu/menu_command_table.hpp"

#include <algorithm>

namespace korvane {

void MenuCommandTable::Register(int command, CommandHandler handler) { commands_[command] = std::move(handler); }

// Replaces a range only when both bounds match. Registering 10 to 20 after 10 to 30 keeps both: 15
// gets the newer handler, 25 the older.
void MenuCommandTable::RegisterRange(int first, int last, CommandHandler handler) {
  ranges_.erase(std::remove_if(ranges_.begin(), ranges_.end(),
                               [&](const Range& r) { return r.first == first && r.last == last; }),
                ranges_.end());
  ranges_.push_back({first, last, std::move(handler)});
}

void MenuCommandTable::Unregister(int command) { commands_.erase(command); }

// A handler with an empty run counts as not registered. The pointer is good only until the table
// changes.
const CommandHandler* MenuCommandTable::Find(int command) const {
  if (auto it = commands_.find(command); it != commands_.end() && it->second.run) return &it->second;
  for (auto it = ranges_.rbegin(); it != ranges_.rend(); ++it) {
    if (command >= it->first && command <= it->last && it->handler.run) return &it->handler;
  }
  return nullptr;
}

bool MenuCommandTable::IsEnabled(int command) const {
  const CommandHandler* h = Find(command);
  if (h == nullptr) return false;
  return !h->enabled || h->enabled();
}

std::optional<bool> MenuCommandTable::IsChecked(int command) const {
  const CommandHandler* h = Find(command);
  if (h == nullptr || !h->checked) return std::nullopt;
  return h->checked();
}

bool MenuCommandTable::Dispatch(const CommandInvocation& invocation) {
  const CommandHandler* h = Find(invocation.command);
  if (h == nullptr) return false;
  if (h->enabled && !h->enabled()) return false;
  // Copy: the handler may re-register commands while it runs.
  const auto run = h->run;
  run(invocation);
  return true;
}

std::vector<int> MenuCommandTable::RegisteredCommands() const {
  std::vector<int> ids;
  for (const auto& [id, h] : commands_)
    if (h.run) ids.push_back(id);
  return ids;
}

void MenuCommandTable::SetDynamicItems(DynamicMenu menu, std::vector<DynamicMenuItem> items) {
  dynamic_[menu] = std::move(items);
  ++dynamicGeneration_;
}

const std::vector<DynamicMenuItem>& MenuCommandTable::DynamicItems(DynamicMenu menu) const {
  // Gives the returned reference something lasting to refer to when nothing was set.
  static const std::vector<DynamicMenuItem> kNone;
  const auto it = dynamic_.find(menu);
  return it != dynamic_.end() ? it->second : kNone;
}

}  // namespace korvane
