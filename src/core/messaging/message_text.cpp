#include "core/messaging/message_text.hpp"

namespace korvane {

std::string CleanReceivedText(std::string_view text) {
  std::string clean(text);
  for (char& c : clean) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) c = ' ';
  }
  return clean;
}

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

std::string UpperCaseAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace korvane
