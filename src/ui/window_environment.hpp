// What every window works with: the registry, the frame (WindowSystem), the
// alert box, the error log, the window locations, the modifier flags, the
// default placement and the stack of drawing contexts. The application state
// owns one; windows hold a reference to it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_error.hpp"
#include "ui/alert_box.hpp"
#include "ui/keyboard_state.hpp"
#include "ui/program_error.hpp"
#include "ui/window_host.hpp"
#include "ui/window_locations.hpp"
#include "ui/window_registry.hpp"

namespace korvane {

inline constexpr int kDefaultPlacementTop = 2;
inline constexpr int kDefaultPlacementLeft = 2;
inline constexpr int kCascadeStepDown = 23;
inline constexpr int kCascadeStepRight = 3;
inline constexpr std::size_t kMaxDrawingContexts = 10;

struct DefaultPlacement {
  int top = kDefaultPlacementTop;
  int left = kDefaultPlacementLeft;
  void Reset() { *this = DefaultPlacement{}; }
};

struct DrawingContextEntry {
  const CWindow* window = nullptr;
  std::string source;
  int line = 0;
};

// Asks for a file name to save to (prompt, proposed name); empty when cancelled.
using SaveNameQuery = std::function<std::string(const std::string& prompt, const std::string& name)>;
// Writes a whole file chosen by name.
using SaveFileWriter = std::function<FileError(const std::string& name, const std::string& bytes)>;
// The printing driver common to all windows.
using PrintDriver = std::function<void(CWindow& window)>;

class WindowEnvironment {
 public:
  WindowEnvironment() = default;
  WindowEnvironment(const WindowEnvironment&) = delete;
  WindowEnvironment& operator=(const WindowEnvironment&) = delete;

  WindowRegistry registry;
  AlertBox alerts;
  ModifierFlags modifiers;
  DefaultPlacement placement;
  std::vector<DrawingContextEntry> drawingContexts;  // at most kMaxDrawingContexts
  int windowCountWarnings = 0;                       // "Window count is wrong" shown at most twice

  // Attached by the program; each may be absent (tests, or a piece not built).
  WindowSystem* system = nullptr;
  ErrorLogSink* errorLog = nullptr;
  WindowLocationStore* locations = nullptr;
  SaveNameQuery askSaveName;
  SaveFileWriter writeSaveFile;
  PrintDriver printDriver;

  KeyState ReadKeys() const { return system != nullptr ? system->ReadKeys() : KeyState{}; }
  Point ScreenSize() const { return system != nullptr ? system->ScreenSize() : Point{1024, 768}; }
  void Beep() const {
    if (system != nullptr) system->Beep();
  }
};

}  // namespace korvane
