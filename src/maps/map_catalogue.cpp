#include "maps/map_catalogue.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "maps/map_file.hpp"

namespace korvane {

namespace {

struct ListingEntry {
  std::string hostPath;
  std::string name;
  int folder = 0;         // the folder it was listed in
  bool isFolder = false;
  int ownFolder = -1;     // for a folder: the number its own entries get
};

// Appends the entries of a folder whose names do not begin with ".", up to
// the listing's limit (the scan simply stops adding entries there).
void ListInto(const std::string& folderPath, int folderNumber, std::vector<ListingEntry>& listing) {
  std::error_code error;
  std::vector<ListingEntry> found;
  for (const auto& item : std::filesystem::directory_iterator(folderPath, error)) {
    std::string name = item.path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    std::error_code typeError;
    const bool isFolder = item.is_directory(typeError);
    // Only folders and regular files are listed: opening a pipe or a device
    // to read a header would stop the start-up.
    if (!isFolder && !item.is_regular_file(typeError)) continue;
    found.push_back({item.path().string(), std::move(name), folderNumber, isFolder, -1});
  }
  std::sort(found.begin(), found.end(), [](const ListingEntry& a, const ListingEntry& b) { return a.name < b.name; });
  for (ListingEntry& entry : found) {
    if (listing.size() >= kMaxMapListingEntries) return;
    listing.push_back(std::move(entry));
  }
}

void SortListing(std::vector<ListingEntry>& listing) {
  std::stable_sort(listing.begin(), listing.end(), [](const ListingEntry& a, const ListingEntry& b) {
    if (a.folder != b.folder) return a.folder < b.folder;
    return a.name < b.name;
  });
}

// The column rule: the counter goes up first; past 25 the item starts a new
// column and the counter starts again at 0.
bool NextItemStartsColumn(int& counter) {
  ++counter;
  if (counter > kMenuItemsPerColumn) {
    counter = 0;
    return true;
  }
  return false;
}

}  // namespace

int MapCatalogue::IndexForCommand(int command) const {
  for (std::size_t i = 0; i < maps.size(); ++i) {
    if (maps[i].menuCommand == command) return static_cast<int>(i);
  }
  return -1;
}

int BuildMapArray(const std::string& mapsFolder, MapCatalogue& catalogue, MapReadEffects& effects) {
  std::vector<ListingEntry> listing;
  ListInto(mapsFolder, 0, listing);
  SortListing(listing);
  int folders = 0;
  for (std::size_t i = 0; i < listing.size(); ++i) {  // entries appended here are walked too
    if (!listing[i].isFolder) continue;
    listing[i].ownFolder = ++folders;
    const std::string path = listing[i].hostPath;
    ListInto(path, folders, listing);
  }
  SortListing(listing);

  catalogue = MapCatalogue{};
  catalogue.menus.resize(static_cast<std::size_t>(folders) + 1);
  if (listing.empty()) {
    effects.Alert("The map folder was not found, please verify installation");
    return 0;
  }
  catalogue.maps.reserve(listing.size() + 10);

  int command = kFirstMapCommand;
  int counter = 0;
  int currentFolder = -1;
  for (const ListingEntry& entry : listing) {
    if (entry.folder != currentFolder) {
      currentFolder = entry.folder;
      counter = 0;
    }
    if (entry.isFolder) {
      // Every folder's submenu hangs in the Maps menu, whatever its depth.
      MapMenu& sub = catalogue.menus[static_cast<std::size_t>(entry.ownFolder)];
      sub.title = entry.name;
      MapMenuItem item{entry.name, command, NextItemStartsColumn(counter), entry.ownFolder};
      catalogue.menus[0].items.push_back(item);
      ++command;
      continue;
    }
    MapInfo info;
    info.hostPath = entry.hostPath;
    if (const auto refusal = ReadCatalogueEntry(info)) {
      // Not a map: left out (no command used) and told to the error log.
      effects.NotAMap(entry.name, *refusal);
      continue;
    }
    info.menuCommand = static_cast<std::int16_t>(command);
    const std::size_t menuIndex = entry.folder >= 0 && static_cast<std::size_t>(entry.folder) < catalogue.menus.size()
                                      ? static_cast<std::size_t>(entry.folder)
                                      : 0;
    catalogue.menus[menuIndex].items.push_back({info.mapName, command, NextItemStartsColumn(counter), -1});
    catalogue.maps.push_back(std::move(info));
    ++command;
  }
  catalogue.nextCommand = command;
  return static_cast<int>(listing.size());
}

int FindBestMapForPoint(const MapCatalogue& catalogue, std::int32_t x, std::int32_t y) {
  int best = -1;
  for (std::size_t i = 0; i < catalogue.maps.size(); ++i) {
    const MapInfo& m = catalogue.maps[i];
    if (!(m.west < x && x < m.east && m.north < y && y < m.south)) continue;
    if (best < 0) {
      best = static_cast<int>(i);
      continue;
    }
    const MapInfo& b = catalogue.maps[static_cast<std::size_t>(best)];
    const std::int64_t height = std::int64_t{m.south} - m.north;
    const std::int64_t width = std::int64_t{m.east} - m.west;
    if (height < std::int64_t{b.south} - b.north && width < std::int64_t{b.east} - b.west) best = static_cast<int>(i);
  }
  return best;
}

int FindSmallestViewForPoint(const std::vector<MapViewBox>& views, std::int32_t x, std::int32_t y) {
  int best = -1;
  for (std::size_t i = 0; i < views.size(); ++i) {
    const MapViewBox& v = views[i];
    if (!(v.left < x && x < v.right && v.top < y && y < v.bottom)) continue;
    if (best < 0) {
      best = static_cast<int>(i);
      continue;
    }
    const MapViewBox& b = views[static_cast<std::size_t>(best)];
    if (std::int64_t{v.right} - v.left < std::int64_t{b.right} - b.left &&
        std::int64_t{v.bottom} - v.top < std::int64_t{b.bottom} - b.top) {
      best = static_cast<int>(i);
    }
  }
  return best;
}

int BoundaryColourForType(FourCharCode type) {
  switch (type) {
    case kMapType100K: return 3;
    case kMapTypeAprs: return 4;
    case kMapTypeDcw: return 2;
    case kMapTypeTgr: return 5;
    case kMapTypeZoom: return 5;
    case kMapTypeVrtx: return 6;
    default: return 0;
  }
}

int ListColourForType(FourCharCode type) {
  switch (type) {
    case kMapType100K: return 3;
    case kMapTypeAprs: return 4;
    case kMapTypeDcw: return 2;
    case kMapTypeTgr: return 5;
    case kMapTypeZoom: return 1;
    case kMapTypeVrtx: return 6;
    case kMapTypeComp: return 5;
    default: return 0;
  }
}

}  // namespace korvane
