/*
 * Keeps the own objects in a plain vector searched by exact name; Put replaces an equal name, so
 * names stay unique. Kill starts a countdown that ObjectPassDone runs down until the object is
 * dropped.
 */
#include "app/objects/own_object_table.hpp"

#include <algorithm>

namespace korvane {

// The pointer leads into the vector, so it must not be kept across Put, Remove or ObjectPassDone.
const OwnObject* OwnObjectTable::Find(std::string_view name) const {
  const auto it = std::find_if(objects_.begin(), objects_.end(), [name](const OwnObject& o) { return o.name == name; });
  return it != objects_.end() ? &*it : nullptr;
}

void OwnObjectTable::Put(OwnObject object) {
  for (OwnObject& o : objects_) {
    if (o.name == object.name) {
      o = std::move(object);
      return;
    }
  }
  objects_.push_back(std::move(object));
}

void OwnObjectTable::Remove(std::string_view name) {
  std::erase_if(objects_, [name](const OwnObject& o) { return o.name == name; });
}

void OwnObjectTable::Kill(std::string_view name) {
  for (OwnObject& o : objects_) {
    if (o.name == name) o.killPassesLeft = kKilledObjectPasses;
  }
}

std::vector<std::string> OwnObjectTable::ObjectPassDone() {
  std::vector<std::string> dropped;
  for (OwnObject& o : objects_) {
    // A count of 0 means live and is skipped. After Kill sets 3, the third pass drops the object.
    if (o.killPassesLeft > 0 && --o.killPassesLeft == 0) dropped.push_back(o.name);
  }
  // Removal waits until the loop is over, since erasing inside it would invalidate the iteration.
  for (const std::string& name : dropped) Remove(name);
  return dropped;
}

}  // namespace korvane
