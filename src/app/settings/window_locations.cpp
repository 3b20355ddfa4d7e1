#include "app/settings/window_locations.hpp"

#include <algorithm>
#include <vector>

#include "app/settings/byte_image.hpp"
#include "platform/text_file.hpp"

namespace korvane {

namespace {

using namespace byte_image;

constexpr std::size_t kKindOffset = 0;
constexpr std::size_t kSubKindOffset = 4;
constexpr std::size_t kRectOffset = 8;
constexpr std::size_t kStateOffset = 16;

}  // namespace

void WindowLocations::Load(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> image(kWindowLocationFileMaxSize, 0);
  std::copy_n(bytes.begin(), std::min(bytes.size(), image.size()), image.begin());
  std::span<const std::uint8_t> all(image);
  for (std::size_t i = 0; i < kWindowLocationCount; ++i) {
    const auto in = all.subspan(i * kWindowLocationEntrySize, kWindowLocationEntrySize);
    WindowLocationEntry& e = entries_[i];
    e.kind = GetU32(in, kKindOffset);
    e.subKind = GetU32(in, kSubKindOffset);
    e.rectangle = {Get16(in, kRectOffset), Get16(in, kRectOffset + 2), Get16(in, kRectOffset + 4),
                   Get16(in, kRectOffset + 6)};
    std::copy_n(in.begin() + kStateOffset, kWindowPrivateStateSize, e.state.begin());
  }
  changed_ = false;
}

std::string WindowLocations::SaveBytes() const {
  std::size_t count = 0;
  while (count < kWindowLocationCount && entries_[count].kind != 0) ++count;
  std::vector<std::uint8_t> image(count * kWindowLocationEntrySize, 0);
  std::span<std::uint8_t> all(image);
  for (std::size_t i = 0; i < count; ++i) {
    const auto out = all.subspan(i * kWindowLocationEntrySize, kWindowLocationEntrySize);
    const WindowLocationEntry& e = entries_[i];
    PutU32(out, kKindOffset, e.kind);
    PutU32(out, kSubKindOffset, e.subKind);
    Put16(out, kRectOffset, e.rectangle.top);
    Put16(out, kRectOffset + 2, e.rectangle.left);
    Put16(out, kRectOffset + 4, e.rectangle.bottom);
    Put16(out, kRectOffset + 6, e.rectangle.right);
    std::copy(e.state.begin(), e.state.end(), out.begin() + kStateOffset);
  }
  return std::string(image.begin(), image.end());
}

bool WindowLocations::LoadFile(const ProgramFolder& folder) {
  std::string bytes;
  const std::string path = folder.HostPath(kWindowLocationFileName);
  if (path.empty() || ReadWholeFile(path, bytes) != file_error::kNone) return false;
  Load(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  return true;
}

FileError WindowLocations::SaveFileIfChanged(const ProgramFolder& folder) {
  if (!changed_) return file_error::kNone;
  const std::string path = folder.HostPath(kWindowLocationFileName);
  if (path.empty()) return file_error::kNoSpecification;
  const FileError error = WriteWholeFile(path, SaveBytes());
  if (error == file_error::kNone) changed_ = false;
  return error;
}

std::optional<std::size_t> WindowLocations::Find(FourCharCode kind, FourCharCode subKind) const {
  if (kind == 0) return std::nullopt;
  for (std::size_t i = 0; i < kWindowLocationCount; ++i) {
    if (entries_[i].kind == kind && entries_[i].subKind == subKind) return i;
  }
  return std::nullopt;
}

WindowLocationEntry* WindowLocations::Slot(FourCharCode kind, FourCharCode subKind) {
  if (kind == 0) return nullptr;
  if (const auto found = Find(kind, subKind)) return &entries_[*found];
  for (WindowLocationEntry& e : entries_) {
    if (e.kind == 0) {
      e = WindowLocationEntry{};
      e.kind = kind;
      e.subKind = subKind;
      return &e;
    }
  }
  return nullptr;
}

LocationStore WindowLocations::StoreRectangle(FourCharCode kind, FourCharCode subKind, WindowRectangle rectangle) {
  WindowLocationEntry* e = Slot(kind, subKind);
  if (e == nullptr) return LocationStore::TableFull;
  e->rectangle = rectangle;
  changed_ = true;
  return LocationStore::Stored;
}

std::optional<WindowRectangle> WindowLocations::ReadRectangle(FourCharCode kind, FourCharCode subKind) const {
  if (const auto found = Find(kind, subKind)) return entries_[*found].rectangle;
  return std::nullopt;
}

LocationStore WindowLocations::StoreState(FourCharCode kind, FourCharCode subKind,
                                          std::span<const std::uint8_t> state) {
  WindowLocationEntry* e = Slot(kind, subKind);
  if (e == nullptr) return LocationStore::TableFull;
  e->state.fill(0);
  std::copy_n(state.begin(), std::min(state.size(), kWindowPrivateStateSize), e->state.begin());
  changed_ = true;
  return LocationStore::Stored;
}

std::optional<WindowPrivateState> WindowLocations::ReadState(FourCharCode kind, FourCharCode subKind) const {
  if (const auto found = Find(kind, subKind)) return entries_[*found].state;
  return std::nullopt;
}

std::optional<Rect> WindowLocations::FindLocation(FourCharCode kind, FourCharCode subKind) const {
  const auto r = ReadRectangle(kind, subKind);
  if (!r) return std::nullopt;
  return Rect{.top = r->top, .left = r->left, .bottom = r->bottom, .right = r->right};
}

void WindowLocations::StoreLocation(FourCharCode kind, FourCharCode subKind, const Rect& frame) {
  const auto narrow = [](int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); };
  StoreRectangle(kind, subKind, {narrow(frame.top), narrow(frame.left), narrow(frame.bottom), narrow(frame.right)});
}

void WindowLocations::Reset() {
  entries_.fill(WindowLocationEntry{});
  changed_ = true;
}

WindowRectangle StaggeredRectangle(WindowRectangle r, int screenWidth, int screenHeight, std::int16_t defaultLeft,
                                   std::int16_t defaultTop) {
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  int top = r.top + kStaggerDown;
  int left = r.left + kStaggerRight;
  if (left > screenWidth / 2) left = defaultLeft;
  if (top > screenHeight / 2) top = defaultTop;
  return {static_cast<std::int16_t>(top), static_cast<std::int16_t>(left), static_cast<std::int16_t>(top + height),
          static_cast<std::int16_t>(left + width)};
}

}  // namespace korvane
