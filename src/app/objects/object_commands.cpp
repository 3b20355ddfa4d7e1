/*
 * Connects the object editor to the running program: a menu command opens it on the selected
 * station, and a confirmed edit is stored, sent, saved and drawn. RunObjectEditor fills the
 * fields, hands them to the injected dialog and checks them again before StoreEditedObject acts on
 * them. The order there matters, since sending and drawing use the line and the station index that
 * storing returns. The dialog comes in as a callback, so this code has no dialog of its own.
 */
#include "app/objects/object_commands.hpp"

#include "app/application_state.hpp"
#include "app/map_windows/map_window.hpp"
#include "app/menu/command_ids.hpp"
#include "app/objects/own_objects_persistence.hpp"
#include "app/startup/application_shell.hpp"
#include "ui/lists/list_window.hpp"
#include "ui/lists/station_info.hpp"
#include "ui/lists/station_list.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

InternalPoint OwnPositionOf(const SettingsRecord& settings) {
  return InternalPoint{settings.ownLongitudeValue, settings.ownLatitudeValue};
}

}  // namespace

// Tries the kinds of window in turn: a station's information window, a map, then a list. Only the
// active window counts, so a selection in a window behind it is ignored.
int SelectedStationForEditor(const ApplicationState& state) {
  const CWindow* active = state.windows.registry.active();
  if (active == nullptr) return -1;
  if (const int info = StationOfWindow(active); info >= 0) return info;
  if (const auto* map = dynamic_cast<const CMapWindow*>(active)) return map->selectedStation();
  const auto* list = dynamic_cast<const CListWindow*>(active);
  // A list may show something other than stations. The cast then gives null and the answer is -1.
  auto* stations = list != nullptr ? dynamic_cast<StationListView*>(list->view()) : nullptr;
  if (stations == nullptr) return -1;
  const std::int32_t line = stations->lines().currentLine();
  // StationOfLine is asked first because a line's record is taken as a station index only when the
  // line stands for a station.
  return stations->StationOfLine(line) != nullptr ? stations->lines().line(line).record : -1;
}

StoredOwnObject StoreEditedObject(ApplicationState& state, ApplicationShell& shell, const ObjectEditorFields& fields) {
  ReceptionContext& reception = shell.startup().receptionContext();
  const OwnObjectValues values = ObjectEditorValues(fields, state.clock.CurrentSeconds());
  StoredOwnObject stored = StoreOwnObject(reception, state.ownObjects, values, state.settings.utcOffset);
  // A negative index means that the object was not stored. The operator hears a beep, and nothing
  // is sent, saved or drawn.
  if (stored.stationIndex < 0) {
    state.windows.Beep();
    return stored;
  }
  // Without an on-air station the object is still saved and drawn, only not sent. The rates check
  // warns for objects and items but not for weather objects.
  if (StationOnAir* onAir = shell.onAir()) {
    onAir->onAir().SendStoredObject(stored.line, fields.form == OwnObjectForm::WeatherObject
                                                     ? OnAir::ObjectRatesCheck::DoNotWarn
                                                     : OnAir::ObjectRatesCheck::Warn);
  }
  SaveOwnObjects(state);
  if (state.drawStationOnMaps) state.drawStationOnMaps(stored.stationIndex);
  return stored;
}

void RunObjectEditor(ApplicationState& state, ApplicationShell& shell, const ObjectEditorServices& services,
                     OwnObjectForm form) {
  // With no dialog installed the command can only beep, and the test also keeps the empty function
  // from being called.
  if (!services.runDialog) {
    state.windows.Beep();
    return;
  }
  const std::string ownCallsign = state.reception.settings.ownCallsign;
  ObjectEditorFields fields = OpenObjectEditor(state.reception.stations, state.ownObjects, ownCallsign,
                                               SelectedStationForEditor(state), OwnPositionOf(state.settings), form);
  ObjectEditorContext context;
  context.form = form;
  context.ownPosition = OwnPositionOf(state.settings);
  context.mapClickPosition = services.mapClickPosition;
  // The lambda holds the callsign by value but reads the tables through state, so each call judges
  // the name against the stations known at that moment. state must outlive the context, which it
  // does because the dialog runs within this call.
  context.check = [&state, ownCallsign](const ObjectEditorFields& f) {
    return CheckObjectEditor(f, state.reception.stations, state.ownObjects, ownCallsign);
  };
  // Cancel ends here with nothing changed, since the dialog has edited only the local fields.
  if (!services.runDialog(fields, context)) return;
  if (!context.check(fields).empty()) return;  // the dialog let an unchecked OK through
  (void)StoreEditedObject(state, shell, fields);
}

void RegisterObjectEditorCommands(ApplicationState& state, ApplicationShell& shell, ObjectEditorServices services) {
  // Both handlers outlive this call, so they share ownership of one copy of the services. state
  // and shell are held by reference and must live as long as the registered commands.
  auto shared = std::make_shared<ObjectEditorServices>(std::move(services));
  state.commands.Register(kCmdEditStation, CommandHandler{[&state, &shell, shared](const CommandInvocation&) {
                                                            RunObjectEditor(state, shell, *shared, OwnObjectForm::Object);
                                                          },
                                                          {},
                                                          {}});
  state.commands.Register(kCmdAddWeatherObject,
                          CommandHandler{[&state, &shell, shared](const CommandInvocation&) {
                                           // The form is the only difference between the two
                                           // commands. The weather editor stays with weather,
                                           // while the object editor may switch to the form of the
                                           // stored entry.
                                           RunObjectEditor(state, shell, *shared, OwnObjectForm::WeatherObject);
                                         },
                                         {},
                                         {}});
}

}  // namespace korvane
