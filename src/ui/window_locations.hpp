// Window locations: the saved rectangle (and private state) per window kind
// and sub-kind. The table itself and its file "WinLoc.prf" belong to the
// settings; the framework reads and stores through this interface.
#pragma once

#include <optional>

#include "platform/canvas.hpp"
#include "platform/four_char_code.hpp"

namespace korvane {

class WindowLocationStore {
 public:
  virtual ~WindowLocationStore() = default;
  virtual std::optional<Rect> FindLocation(FourCharCode kind, FourCharCode subKind) const = 0;
  // Stores the rectangle, taking the first free entry for a new pair (nothing
  // is stored when the table is full).
  virtual void StoreLocation(FourCharCode kind, FourCharCode subKind, const Rect& frame) = 0;
};

}  // namespace korvane
