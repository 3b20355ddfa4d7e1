// The two texts of an alert box raised by the settings and window files.
#pragma once

#include <string>

namespace korvane {

struct AlertTexts {
  std::string first;
  std::string second;
  bool operator==(const AlertTexts&) const = default;
};

}  // namespace korvane
