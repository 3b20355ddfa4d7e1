// The own objects of the running program kept in "OwnObjects.txt": saved
// whenever the operator stores one and whenever a killed one has gone out
// once more, and stored again at start-up, so they keep going out.
#pragma once

#include <vector>

#include "app/objects/own_object_store.hpp"

namespace korvane {

struct ApplicationState;

// The values of every own object in the table whose record still holds it.
std::vector<OwnObjectValues> CurrentOwnObjects(const ApplicationState& state);

// Writes the file; a failure goes to the error log.
void SaveOwnObjects(ApplicationState& state);

// Stores the objects again (after "Clear Stations" emptied the table, so
// the operator's objects go on as they would after a restart).
void StoreOwnObjectsAgain(ApplicationState& state, ReceptionContext& context,
                          const std::vector<OwnObjectValues>& objects);

// Start-up: every object of the file stored again (not sent: the schedule
// sends them). A damaged line goes to the error log and is skipped.
void LoadOwnObjects(ApplicationState& state, ReceptionContext& context);

}  // namespace korvane
