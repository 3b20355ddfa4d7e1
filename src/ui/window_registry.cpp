#include "ui/window_registry.hpp"

#include <algorithm>

#include "ui/cwindow.hpp"

namespace korvane {

bool WindowRegistry::Register(CWindow& window) {
  if (windows_.size() >= kMaxWindows) {
    refused_.push_back(&window);
    return false;
  }
  windows_.push_back(&window);
  return true;
}

bool WindowRegistry::Unregister(CWindow& window) {
  // A refused window was never registered: it leaves only the refused list,
  // whatever its index says.
  if (auto it = std::find(refused_.begin(), refused_.end(), &window); it != refused_.end()) {
    refused_.erase(it);
    return true;
  }
  const int index = window.registryIndex();
  bool matched = true;
  auto it = windows_.end();
  if (index >= 0 && static_cast<std::size_t>(index) < windows_.size() &&
      windows_[static_cast<std::size_t>(index)] == &window) {
    it = windows_.begin() + index;
  } else {
    matched = false;
    it = std::find(windows_.begin(), windows_.end(), &window);
  }
  if (it != windows_.end()) windows_.erase(it);
  Renumber();
  if (active_ == &window) active_ = nullptr;
  return matched;
}

void WindowRegistry::Renumber() {
  for (std::size_t i = 0; i < windows_.size(); ++i) windows_[i]->SetRegistryIndex(static_cast<int>(i));
}

bool WindowRegistry::IsRegistered(const CWindow* window) const {
  return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

bool WindowRegistry::IsLive(const CWindow* window) const {
  return IsRegistered(window) || std::find(refused_.begin(), refused_.end(), window) != refused_.end();
}

void WindowRegistry::CountCreated() {
  ++totalOpened_;
  ++liveCount_;
  maxOpen_ = std::max(maxOpen_, windows_.size());
}

CWindow* WindowRegistry::FindWindow(FourCharCode kind, FourCharCode subKind, std::string_view title,
                                    BringToFront bring) const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    CWindow* w = *it;
    if (w->validMarker() != kWindowValidMarker) continue;
    if (kind != 0 && w->kind() != kind) continue;
    if (subKind != 0 && w->subKind() != subKind) continue;
    if (!title.empty() && w->title() != title) continue;
    if (bring == BringToFront::Yes && w->host() != nullptr) w->host()->BringToFront();
    return w;
  }
  return nullptr;
}

CWindow* WindowRegistry::NextWindow() const {
  if (windows_.empty()) return nullptr;
  auto it = std::find(windows_.begin(), windows_.end(), active_);
  if (it == windows_.end() || ++it == windows_.end()) return windows_.front();
  return *it;
}

void WindowRegistry::ForEach(const std::function<void(CWindow&)>& f) const {
  const std::vector<CWindow*> snapshot = windows_;
  for (CWindow* w : snapshot) {
    if (IsRegistered(w) && w->validMarker() == kWindowValidMarker) f(*w);
  }
}

void WindowRegistry::MarkKindForRebuild(FourCharCode kind, FourCharCode subKind) {
  for (CWindow* w : windows_) {
    if (w->kind() == kind && w->subKind() == subKind) w->SetNeedsRedraw(true);
  }
}

void WindowRegistry::MarkAll() {
  ForEach([](CWindow& w) {
    w.SetNeedsRedraw(true);
    if (w.host() != nullptr) w.host()->Invalidate();
  });
}

void WindowRegistry::CloseKind(FourCharCode kind, FourCharCode subKind) {
  const std::vector<CWindow*> snapshot = windows_;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    CWindow* w = *it;
    if (!IsRegistered(w)) continue;
    if (w->kind() != kind) continue;
    if (subKind != 0 && w->subKind() != subKind) continue;
    w->Close();
  }
}

void WindowRegistry::CloseAll() {
  const std::vector<CWindow*> snapshot = windows_;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    if (IsRegistered(*it)) (*it)->Close();
  }
}

void WindowRegistry::RedrawPass() {
  ForEach([](CWindow& w) {
    if (!w.needsRedraw()) return;
    w.Redraw();
    w.SetNeedsRedraw(false);
  });
}

void WindowRegistry::WindowPass() {
  const std::vector<CWindow*> refusedSnapshot = refused_;
  for (CWindow* w : refusedSnapshot) {
    if (std::find(refused_.begin(), refused_.end(), w) != refused_.end()) w->Close();
  }
  ForEach([](CWindow& w) {
    if (w.closePending()) {
      w.Close();
    } else {
      w.Periodic();
    }
  });
}

}  // namespace korvane
