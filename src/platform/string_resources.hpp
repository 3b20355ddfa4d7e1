// String resources: a list number and an item number (from 1) select a
// string. The list number is looked up in the table of list numbers; the
// string's identifier is position x 256 + item - 1 (position from 1).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

class StringResources {
 public:
  explicit StringResources(std::vector<int> listNumbers) : listNumbers_(std::move(listNumbers)) {}

  // The identifier of (list, item), or nothing for a list not in the table or an item below 1.
  std::optional<int> Identifier(int list, int item) const;

  void Add(int list, int item, std::string text);
  // The string of (list, item); nothing when the list or the item is unknown.
  std::optional<std::string> Get(int list, int item) const;

 private:
  std::vector<int> listNumbers_;
  std::map<int, std::string> strings_;
};

}  // namespace korvane
