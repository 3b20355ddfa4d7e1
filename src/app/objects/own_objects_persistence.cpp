#include "app/objects/own_objects_persistence.hpp"

#include "app/application_state.hpp"
#include "app/objects/own_objects_file.hpp"
#include "platform/text_file.hpp"

namespace korvane {

std::vector<OwnObjectValues> CurrentOwnObjects(const ApplicationState& state) {
  std::vector<OwnObjectValues> objects;
  const StationTable& stations = state.reception.stations;
  for (const OwnObject& entry : state.ownObjects.objects()) {
    const int index = FindObjectStation(stations, entry.name);
    if (index <= 0 || !stations[index].inUse()) continue;
    objects.push_back(OwnObjectValuesOf(stations[index], entry));
  }
  return objects;
}

void SaveOwnObjects(ApplicationState& state) {
  const std::string path = state.programFolder.HostPath(kOwnObjectsFileName);
  const FileError error = WriteWholeFile(path, OwnObjectsText(CurrentOwnObjects(state)));
  if (error != file_error::kNone) {
    state.errors.Add(ErrorSeverity::Error, "Own objects could not be saved", "SaveOwnObjects", FileErrorText(error));
  }
}

void StoreOwnObjectsAgain(ApplicationState& state, ReceptionContext& context,
                          const std::vector<OwnObjectValues>& objects) {
  for (const OwnObjectValues& values : objects) {
    (void)StoreOwnObject(context, state.ownObjects, values, state.settings.utcOffset);
  }
}

void LoadOwnObjects(ApplicationState& state, ReceptionContext& context) {
  std::string text;
  const FileError error = ReadWholeFile(state.programFolder.HostPath(kOwnObjectsFileName), text);
  if (error == file_error::kNotFound) return;
  if (error != file_error::kNone) {
    state.errors.Add(ErrorSeverity::Error, "Own objects could not be read", "LoadOwnObjects", FileErrorText(error));
    return;
  }
  int skipped = 0;
  for (const OwnObjectValues& values : ParseOwnObjects(text, &skipped)) {
    if (StoreOwnObject(context, state.ownObjects, values, state.settings.utcOffset).stationIndex < 0) ++skipped;
  }
  if (skipped > 0) {
    state.errors.Add(ErrorSeverity::Status, "Own objects file has lines that were skipped", "LoadOwnObjects",
                     std::string(kOwnObjectsFileName));
  }
}

}  // namespace korvane
