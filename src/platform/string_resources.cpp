#include "platform/string_resources.hpp"

namespace korvane {

std::optional<int> StringResources::Identifier(int list, int item) const {
  if (item < 1) return std::nullopt;
  for (std::size_t i = 0; i < listNumbers_.size(); ++i) {
    if (listNumbers_[i] == list) return static_cast<int>(i + 1) * 256 + item - 1;
  }
  return std::nullopt;
}

void StringResources::Add(int list, int item, std::string text) {
  if (const auto id = Identifier(list, item)) strings_[*id] = std::move(text);
}

std::optional<std::string> StringResources::Get(int list, int item) const {
  const auto id = Identifier(list, item);
  if (!id) return std::nullopt;
  const auto it = strings_.find(*id);
  if (it == strings_.end()) return std::nullopt;
  return it->second;
}

}  // namespace korvane
