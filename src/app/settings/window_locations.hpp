// The window-location table "WinLoc.prf": per window kind and sub-kind, the
// last frame rectangle and 512 bytes of private state of that kind (list
// column settings and the like).
//
// The file is up to 100 entries of 528 bytes: kind (4), sub-kind (4), the
// rectangle top, left, bottom, right (four i16), private state (512). Codes
// are little-endian 32-bit values, as in the window-configuration file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_error.hpp"
#include "platform/four_char_code.hpp"
#include "platform/program_folder.hpp"
#include "ui/window_locations.hpp"

namespace korvane {

inline constexpr std::string_view kWindowLocationFileName = "WinLoc.prf";
inline constexpr std::size_t kWindowLocationCount = 100;
inline constexpr std::size_t kWindowLocationEntrySize = 528;
inline constexpr std::size_t kWindowPrivateStateSize = 512;
inline constexpr std::size_t kWindowLocationFileMaxSize = kWindowLocationCount * kWindowLocationEntrySize;

struct WindowRectangle {
  std::int16_t top = 0;
  std::int16_t left = 0;
  std::int16_t bottom = 0;
  std::int16_t right = 0;
  bool operator==(const WindowRectangle&) const = default;
};

using WindowPrivateState = std::array<std::uint8_t, kWindowPrivateStateSize>;

struct WindowLocationEntry {
  FourCharCode kind = 0;      // 0: a free entry
  FourCharCode subKind = 0;   // may be 0 (terminal and weather display windows have none)
  WindowRectangle rectangle;
  WindowPrivateState state{};
  bool operator==(const WindowLocationEntry&) const = default;
};

enum class LocationStore { Stored, TableFull };

class WindowLocations final : public WindowLocationStore {
 public:
  // The window framework's view of the table (frame rectangles).
  std::optional<Rect> FindLocation(FourCharCode kind, FourCharCode subKind) const override;
  void StoreLocation(FourCharCode kind, FourCharCode subKind, const Rect& frame) override;

  // Loads a file image (at most 52 800 bytes; entries it does not hold are free).
  void Load(std::span<const std::uint8_t> bytes);
  // The leading entries up to the first free one (zero kind). An entry with a
  // zero sub-kind is a real entry and is saved with those after it.
  std::string SaveBytes() const;

  // The file in the program folder. Loading a missing file leaves the table empty.
  bool LoadFile(const ProgramFolder& folder);
  // Writes the file only when an entry changed since loading or the last save.
  FileError SaveFileIfChanged(const ProgramFolder& folder);

  std::optional<std::size_t> Find(FourCharCode kind, FourCharCode subKind) const;
  // Stores the rectangle of (kind, sub-kind), taking the first free entry for
  // a new pair; when all 100 are used nothing is stored.
  LocationStore StoreRectangle(FourCharCode kind, FourCharCode subKind, WindowRectangle rectangle);
  std::optional<WindowRectangle> ReadRectangle(FourCharCode kind, FourCharCode subKind) const;
  // Private state: longer state is cut to 512 bytes, shorter is zero-padded.
  LocationStore StoreState(FourCharCode kind, FourCharCode subKind, std::span<const std::uint8_t> state);
  std::optional<WindowPrivateState> ReadState(FourCharCode kind, FourCharCode subKind) const;

  // "Reset Window Locations": clears every entry.
  void Reset();

  bool changed() const { return changed_; }
  const std::array<WindowLocationEntry, kWindowLocationCount>& entries() const { return entries_; }

 private:
  WindowLocationEntry* Slot(FourCharCode kind, FourCharCode subKind);

  std::array<WindowLocationEntry, kWindowLocationCount> entries_{};
  bool changed_ = false;
};

// Placement of a further window of a kind already placed: the stored
// rectangle moves down 23 and right 3; when its left edge passes half the
// screen width (or its top half the screen height) it starts again at the
// default left (or top), keeping its size.
inline constexpr std::int16_t kStaggerDown = 23;
inline constexpr std::int16_t kStaggerRight = 3;
WindowRectangle StaggeredRectangle(WindowRectangle rectangle, int screenWidth, int screenHeight,
                                   std::int16_t defaultLeft, std::int16_t defaultTop);

}  // namespace korvane
