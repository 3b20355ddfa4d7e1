// The object editors and the terminal window in the running program: the
// commands 1106, 1107 and 8307 with their Qt dialogs, the position of the
// last click on a map window for the editors, and the clipboard for the
// terminal's Copy.
#pragma once

#include <memory>
#include <optional>

#include "core/coordinates.hpp"

class QWidget;

namespace korvane {

struct ApplicationState;
class ApplicationShell;
class ListClipboard;
class MapSystem;

// The point last clicked on a map window, when the maps have one.
std::optional<InternalPoint> LastMapClickPosition(const MapSystem* maps);

class ObjectQtWiring {
 public:
  ObjectQtWiring(ApplicationState& state, ApplicationShell& shell, ListClipboard& clipboard, QWidget* dialogParent);
  void SetMaps(MapSystem* maps) { *maps_ = maps; }

 private:
  // Shared with the registered commands, which may outlive this wiring.
  std::shared_ptr<MapSystem*> maps_ = std::make_shared<MapSystem*>(nullptr);
};

}  // namespace korvane
