// "Edit/Add Station/Object..." (1106) and "Edit/Add Weather Object..."
// (1107): the editor opens on the selected station, OK stores the own
// object, sends it at once, saves the own-objects file and shows the
// object on the maps and in the lists.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/objects/object_editor.hpp"

namespace korvane {

struct ApplicationState;
class ApplicationShell;

// What the editor's dialog works with besides its fields.
struct ObjectEditorContext {
  OwnObjectForm form = OwnObjectForm::Object;  // WeatherObject for the weather editor
  // The refusal of OK for the fields (empty: OK stores them).
  std::function<std::string(const ObjectEditorFields&)> check;
  // The position last clicked on a map window, when there is one.
  std::function<std::optional<InternalPoint>()> mapClickPosition;
  // The own position of the settings (0, 0 when unset).
  InternalPoint ownPosition;
};

// The modal dialog: edits the fields, true on OK (the fields then passed
// the check).
using ObjectEditorDialogRunner = std::function<bool(ObjectEditorFields& fields, const ObjectEditorContext& context)>;

struct ObjectEditorServices {
  ObjectEditorDialogRunner runDialog;
  std::function<std::optional<InternalPoint>()> mapClickPosition;
};

// The station the editor opens on: the one selected in the active window
// (a station's information window, a map window, a station list), or -1.
int SelectedStationForEditor(const ApplicationState& state);

// OK of an editor: stores, sends (when on the air), saves the file, draws.
// Returns the stored object (station index -1 when it could not be stored).
StoredOwnObject StoreEditedObject(ApplicationState& state, ApplicationShell& shell, const ObjectEditorFields& fields);

// Opens the editor of `form` on the selected station and stores on OK.
void RunObjectEditor(ApplicationState& state, ApplicationShell& shell, const ObjectEditorServices& services,
                     OwnObjectForm form);

void RegisterObjectEditorCommands(ApplicationState& state, ApplicationShell& shell, ObjectEditorServices services);

}  // namespace korvane
