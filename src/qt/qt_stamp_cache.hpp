// StampCache: the images of the small pictures a canvas draws over and
// over (the map's station symbols), each drawn once and copied from then
// on. It belongs to the widget whose canvases use it, so the images live
// as long as that widget.
#pragma once

#include <QImage>

#include <cstdint>
#include <unordered_map>

#include "platform/canvas.hpp"

namespace korvane {

class StampCache {
 public:
  struct Stamp {
    QImage image;  // transparent where the picture draws nothing
    // The canvas state the drawing left behind, replayed after a copy.
    Point penEnd;  // relative to the picture's top-left
    int penWidth = 1;
    Rgb foreColour;
  };

  const Stamp* Find(std::uint64_t key, int size) const {
    const auto it = stamps_.find(key);
    return it != stamps_.end() && it->second.image.width() == size ? &it->second : nullptr;
  }
  const Stamp& Store(std::uint64_t key, Stamp stamp) { return stamps_[key] = std::move(stamp); }
  std::size_t size() const { return stamps_.size(); }

 private:
  std::unordered_map<std::uint64_t, Stamp> stamps_;
};

}  // namespace korvane
