// The window registry: every open window in creation order (at most 64),
// the active window and the counts shown by the internal-state window.
//
// Walks over the registry work on a copy of its entries and check, before
// each call, that the window is still registered, because a call may close
// (and so destroy) windows.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/four_char_code.hpp"

namespace korvane {

class CWindow;

inline constexpr std::size_t kMaxWindows = 64;

enum class BringToFront { No, Yes };

class WindowRegistry {
 public:
  // Registration by the CWindow constructor: false when 64 are registered
  // (the window is then kept only on the refused list until it closes).
  bool Register(CWindow& window);
  // Removal by the CWindow destructor: returns false when the window's index
  // did not name it (the caller beeps); entries of other windows are never touched.
  bool Unregister(CWindow& window);

  std::size_t count() const { return windows_.size(); }
  const std::vector<CWindow*>& windows() const { return windows_; }
  const std::vector<CWindow*>& refused() const { return refused_; }
  bool IsRegistered(const CWindow* window) const;
  bool IsLive(const CWindow* window) const;  // registered or refused

  CWindow* active() const { return active_; }
  void SetActive(CWindow* window) { active_ = window; }

  // The last registered window matching every given criterion (0 / empty:
  // any); with BringToFront::Yes it is restored and brought to the front.
  CWindow* FindWindow(FourCharCode kind, FourCharCode subKind, std::string_view title = {},
                      BringToFront bring = BringToFront::No) const;
  // The window after the active one in registry order, wrapping to the first.
  CWindow* NextWindow() const;
  // Sets needsRedraw on every window of the pair.
  void MarkKindForRebuild(FourCharCode kind, FourCharCode subKind);
  // Sets needsRedraw on every window and invalidates it.
  void MarkAll();
  // Asks every matching window to close, last registered first.
  void CloseKind(FourCharCode kind, FourCharCode subKind);
  void CloseAll();

  // Redraw pass (second event): Redraw and clear the flag of every window marked.
  void RedrawPass();
  // Window pass (every tick): close the windows marked for closing (refused
  // ones included), run Periodic on the others.
  void WindowPass();

  // Calls `f` for each window still registered, in registry order.
  void ForEach(const std::function<void(CWindow&)>& f) const;

  long totalOpened() const { return totalOpened_; }
  std::size_t maxOpen() const { return maxOpen_; }
  long liveCount() const { return liveCount_; }
  void CountCreated();
  // Returns the live count after the decrement.
  long CountDestroyed() { return --liveCount_; }

 private:
  void Renumber();
  std::vector<CWindow*> windows_;
  std::vector<CWindow*> refused_;
  CWindow* active_ = nullptr;
  long totalOpened_ = 0;
  std::size_t maxOpen_ = 0;
  long liveCount_ = 0;
};

}  // namespace korvane
