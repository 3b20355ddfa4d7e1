#include "core/utf8_cut.hpp"

namespace korvane {

std::size_t Utf8CutPoint(std::string_view text, std::size_t length) {
  if (length >= text.size()) return text.size();
  std::size_t cut = length;
  // At most three continuation bytes follow a lead byte.
  for (int back = 0; back < 3 && cut > 0 && IsUtf8Continuation(static_cast<unsigned char>(text[cut])); ++back) {
    --cut;
  }
  return IsUtf8Lead(static_cast<unsigned char>(text[cut])) ? cut : length;
}

std::string_view CutUtf8(std::string_view text, std::size_t length) {
  return text.substr(0, Utf8CutPoint(text, length));
}

}  // namespace korvane
