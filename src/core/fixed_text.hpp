// FixedText<N>: a text of at most N - 1 bytes kept in place, always
// zero-terminated, as the station record and packet header keep their
// texts. Assigning a longer text cuts it; nothing ever runs past the array.
// The bytes are bytes: no encoding is assumed and NULs inside are kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace korvane {

template <std::size_t N>
class FixedText {
  static_assert(N >= 2 && N <= 65535, "FixedText holds 1 to 65534 bytes");

 public:
  static constexpr std::size_t kCapacity = N - 1;

  // Only the terminator is written: the bytes past the text are never read,
  // so a fresh text costs one store, not a clear of the whole array.
  FixedText() { data_[0] = 0; }
  FixedText(std::string_view text) { assign(text); }  // NOLINT: implicit by design

  FixedText& operator=(std::string_view text) {
    assign(text);
    return *this;
  }

  // Keeps at most kCapacity bytes of `text`.
  void assign(std::string_view text) {
    const std::size_t n = text.size() < kCapacity ? text.size() : kCapacity;
    if (n > 0) std::memmove(data_, text.data(), n);
    data_[n] = 0;
    size_ = static_cast<std::uint16_t>(n);
  }

  // Appends as much of `text` as fits.
  void append(std::string_view text) {
    const std::size_t room = kCapacity - size_;
    const std::size_t n = text.size() < room ? text.size() : room;
    if (n > 0) std::memmove(data_ + size_, text.data(), n);
    size_ = static_cast<std::uint16_t>(size_ + n);
    data_[size_] = 0;
  }

  void push_back(char c) {
    if (size_ < kCapacity) {
      data_[size_++] = c;
      data_[size_] = 0;
    }
  }

  void clear() {
    size_ = 0;
    data_[0] = 0;
  }

  std::string_view view() const { return {data_, size_}; }
  operator std::string_view() const { return view(); }  // NOLINT: implicit by design
  std::string str() const { return std::string(view()); }
  const char* c_str() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // The byte at i, or 0 beyond the end (the zero-terminated reading).
  char at(std::size_t i) const { return i < size_ ? data_[i] : '\0'; }

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.view() == b.view(); }
  friend bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }

 private:
  char data_[N];
  std::uint16_t size_ = 0;
};

}  // namespace korvane
