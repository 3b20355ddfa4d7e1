#include "qt/objects/object_qt_wiring.hpp"

#include <QPointer>
#include <QWidget>

#include "app/application_state.hpp"
#include "app/map_windows/map_system.hpp"
#include "app/objects/object_commands.hpp"
#include "app/terminal/terminal_commands.hpp"
#include "qt/objects/object_editor_dialog.hpp"
#include "qt/objects/term_port_selection_dialog.hpp"
#include "ui/lists/list_services.hpp"

namespace korvane {

std::optional<InternalPoint> LastMapClickPosition(const MapSystem* maps) {
  if (maps == nullptr || !IsKnownPosition(maps->selectedPoint.x, maps->selectedPoint.y)) return std::nullopt;
  return maps->selectedPoint;
}

ObjectQtWiring::ObjectQtWiring(ApplicationState& state, ApplicationShell& shell, ListClipboard& clipboard,
                               QWidget* dialogParent) {
  const QPointer<QWidget> parent(dialogParent);
  ObjectEditorServices editors;
  editors.runDialog = [parent](ObjectEditorFields& fields, const ObjectEditorContext& context) {
    return RunObjectEditorDialog(parent.data(), fields, context);
  };
  editors.mapClickPosition = [maps = maps_] { return LastMapClickPosition(*maps); };
  RegisterObjectEditorCommands(state, shell, std::move(editors));

  TerminalCommandServices terminal;
  terminal.choosePort = [parent](const std::vector<PortRole>& ports) {
    return RunTermPortSelection(parent.data(), ports);
  };
  terminal.copyText = [&clipboard](std::string_view text) { clipboard.SetText(text); };
  RegisterTerminalCommand(state, shell, std::move(terminal));
}

}  // namespace korvane
