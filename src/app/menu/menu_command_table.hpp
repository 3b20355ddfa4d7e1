// The menu command table: command number -> the owner's handler, and the
// owner's queries for the item's enabled state and check mark.
//
// Each owner registers its commands from its own file (a function such as
// `RegisterLoggingCommands(MenuCommandTable&, ...)` that the shell calls at
// start). A command nobody registered is shown disabled, so no item pretends
// to work. A later registration of the same number replaces the earlier
// one (a real owner replaces the shell's stand-in).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

enum class MenuButton { Left, Right };

struct CommandInvocation {
  int command = 0;
  MenuButton button = MenuButton::Left;  // "when chosen with the right mouse button"
};

struct CommandHandler {
  std::function<void(const CommandInvocation&)> run;
  std::function<bool()> enabled;  // empty: enabled whenever registered
  std::function<bool()> checked;  // empty: the item carries no check mark
};

// Menu places whose items are built at run time.
enum class DynamicMenu { MapNames, AlternateVhfPaths, AlternateHfPaths };

struct DynamicMenuItem {
  DynamicMenuItem(std::string itemText = {}, int itemCommand = 0, std::string submenuTitle = {})
      : text(std::move(itemText)), command(itemCommand), submenu(std::move(submenuTitle)) {}
  std::string text;
  int command = 0;
  std::string submenu;  // empty: the item goes into the menu itself; else into this sub-menu
  bool operator==(const DynamicMenuItem&) const = default;
};

class MenuCommandTable {
 public:
  void Register(int command, CommandHandler handler);
  // One handler for a range of numbers (map names, listed alternate paths).
  void RegisterRange(int first, int last, CommandHandler handler);
  void Unregister(int command);

  // Runs the command; false when nobody owns it or it is disabled (the
  // frame then does its default handling). After a command the frame
  // refreshes the check marks.
  bool Dispatch(const CommandInvocation& invocation);
  bool Dispatch(int command) { return Dispatch(CommandInvocation{command}); }

  bool IsRegistered(int command) const { return Find(command) != nullptr; }
  bool IsEnabled(int command) const;
  std::optional<bool> IsChecked(int command) const;
  std::vector<int> RegisteredCommands() const;

  void SetDynamicItems(DynamicMenu menu, std::vector<DynamicMenuItem> items);
  const std::vector<DynamicMenuItem>& DynamicItems(DynamicMenu menu) const;
  // Counts changes of the run-time items, so the frame rebuilds only when needed.
  long dynamicGeneration() const { return dynamicGeneration_; }

 private:
  struct Range {
    int first;
    int last;
    CommandHandler handler;
  };
  const CommandHandler* Find(int command) const;
  std::map<int, CommandHandler> commands_;
  std::vector<Range> ranges_;
  std::map<DynamicMenu, std::vector<DynamicMenuItem>> dynamic_;
  long dynamicGeneration_ = 0;
};

}  // namespace korvane
