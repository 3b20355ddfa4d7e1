#include "devices/gps/nmea_fields.hpp"

namespace korvane {

namespace {

bool EndsSentence(char c) { return c == '*' || c == '\r' || c == '\n'; }

}  // namespace

NmeaFields::NmeaFields(std::string_view sentence) {
  std::size_t start = 0;
  for (std::size_t i = 0;; ++i) {
    const bool end = i == sentence.size() || EndsSentence(sentence[i]);
    if (!end && sentence[i] != ',') continue;
    if (count_ == kNmeaFieldLimit) {
      split_ = NmeaSplit::Cut;
      return;
    }
    const std::string_view field = sentence.substr(start, i - start);
    if (field.size() > kNmeaFieldLength) split_ = NmeaSplit::Cut;
    fields_[count_++] = field;  // FixedText keeps the first 15 characters
    if (end) return;
    start = i + 1;
  }
}

std::string_view NmeaFields::operator[](std::size_t index) const {
  return index < count_ ? fields_[index].view() : std::string_view();
}

}  // namespace korvane
