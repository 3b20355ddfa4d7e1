#include "tx/air_text_sanitiser.hpp"

namespace korvane {

std::string SanitiseAirText(std::string_view field) {
  std::string text;
  text.reserve(field.size());
  for (const char c : field) {
    if (IsAirTextByte(static_cast<unsigned char>(c))) text += c;
  }
  return text;
}

}  // namespace korvane
