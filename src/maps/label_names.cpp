/*
 * Picks a label name's prefix rule by its first character alone and returns views into the
 * caller's text, which must outlive them.
 */
#include "maps/label_names.hpp"

namespace korvane {

namespace {

// A name no longer than its prefix gives an empty view, since substr would throw on a shorter one.
std::string_view After(std::string_view name, std::size_t prefix) {
  return name.size() > prefix ? name.substr(prefix) : std::string_view();
}

}  // namespace

std::string_view MapLabelDisplayName(std::string_view name) {
  if (name.starts_with('#')) return After(name, kAngledLabelPrefix);
  if (name.starts_with('$')) return After(name, kSymbolLabelPrefix);
  return name;
}

std::string_view MapLabelFindName(std::string_view name) {
  return name.starts_with('#') ? After(name, kAngledLabelPrefix) : name;
}

std::string_view GlobalLabelDisplayName(std::string_view name) {
  return name.starts_with('$') ? After(name, kSymbolLabelPrefix) : name;
}

std::string_view GlobalLabelFlags(std::string_view name) {
  return name.starts_with('$') ? name.substr(0, kSymbolLabelPrefix) : std::string_view();
}

}  // namespace korvane
