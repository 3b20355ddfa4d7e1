#include "core/mic_e_standard.hpp"

namespace korvane {

namespace {

constexpr std::int32_t kAltitudeBase = 10000;  // metres below the datum

enum class Group { Digit, Custom, Blank, BlankL, Standard, BlankZ, Invalid };

Group GroupOf(char c) {
  if (c >= '0' && c <= '9') return Group::Digit;
  if (c >= 'A' && c <= 'J') return Group::Custom;
  if (c == 'K') return Group::Blank;
  if (c == 'L') return Group::BlankL;
  if (c >= 'P' && c <= 'Y') return Group::Standard;
  if (c == 'Z') return Group::BlankZ;
  return Group::Invalid;
}

int DigitOf(char c, Group g) {
  switch (g) {
    case Group::Digit: return c - '0';
    case Group::Custom: return c - 'A';
    case Group::Standard: return c - 'P';
    default: return 0;
  }
}

// The standard ranges of the current form's bytes 1 to 8 (each value + 28
// for the longitude and motion bytes).
constexpr std::array<ByteRule, 8> kMicEInformationRules{{
    {1, 1, ByteSet::Range(0x26, 0x7F)},  // longitude degrees
    {2, 1, ByteSet::Range(0x26, 0x61)},  // longitude minutes
    {3, 1, ByteSet::Range(0x1C, 0x7F)},  // longitude hundredths
    {4, 1, ByteSet::Range(0x1C, 0x7F)},  // SP: speed
    {5, 1, ByteSet::Range(0x1C, 0x7D)},  // DC: speed and course
    {6, 1, ByteSet::Range(0x1C, 0x7F)},  // SE: course
    {7, 1, kPrintableBytes},             // symbol code
    {8, 1, ByteSet::One('/') | ByteSet::One('\\') | kDigitBytes | kUpperCaseBytes},  // symbol table
}};

bool IsBlank(Group g) { return g == Group::Blank || g == Group::BlankL || g == Group::BlankZ; }
bool IsBase91(char c) { return c >= '!' && c <= '{'; }

}  // namespace

int MicEDestination::messageCode() const {
  return (messageBits[0] ? 0 : 4) + (messageBits[1] ? 0 : 2) + (messageBits[2] ? 0 : 1);
}

std::optional<MicEDestination> ReadMicEDestination(std::string_view destination) {
  if (destination.size() < 6) return std::nullopt;
  MicEDestination d;
  bool custom = false, standard = false, blankSeen = false;
  for (std::size_t i = 0; i < 6; ++i) {
    const char c = destination[i];
    const Group g = GroupOf(c);
    if (g == Group::Invalid) return std::nullopt;
    // "A".."K" carry custom message bits and exist only in the first three.
    if ((g == Group::Custom || g == Group::Blank) && i >= 3) return std::nullopt;
    if (IsBlank(g)) {
      blankSeen = true;
      ++d.ambiguity;
    } else if (blankSeen) {
      return std::nullopt;  // a digit after a blank is no ambiguity
    }
    d.digits[i] = DigitOf(c, g);
    const bool set = g == Group::Custom || g == Group::Blank || g == Group::Standard || g == Group::BlankZ;
    if (i < 3) {
      d.messageBits[i] = set;
      if (g == Group::Custom || g == Group::Blank) custom = true;
      if (g == Group::Standard || g == Group::BlankZ) standard = true;
    }
    const bool flag = g == Group::Standard || g == Group::BlankZ;
    if (i == 3) d.north = flag;
    if (i == 4) d.longitudeOffset = flag;
    if (i == 5) d.west = flag;
  }
  if (d.ambiguity > 4) return std::nullopt;
  d.messageKind = custom && standard ? MicEMessageKind::Mixed
                  : custom           ? MicEMessageKind::Custom
                                     : MicEMessageKind::Standard;
  return d;
}

LayoutCheck CheckMicEInformation(std::string_view field) { return CheckLayout(field, kMicEInformationRules); }

bool FitsMicEInformation(std::string_view field) { return CheckMicEInformation(field).fits(); }

std::optional<std::size_t> FindMicEAltitude(std::string_view text) {
  for (std::size_t i = 0; i + 3 < text.size(); ++i) {
    if (text[i + 3] == '}' && IsBase91(text[i]) && IsBase91(text[i + 1]) && IsBase91(text[i + 2])) return i;
  }
  return std::nullopt;
}

MicEComment ReadMicEComment(std::string_view c) {
  MicEComment m;
  std::string_view rest = c;
  if (!rest.empty() && (rest[0] == ' ' || rest[0] == '>' || rest[0] == ']' || rest[0] == '`' || rest[0] == '\'')) {
    m.typeByte = rest[0];
  }
  // The altitude sits at the start of the text, right after the type byte
  // when there is one.
  std::size_t textStart = m.typeByte != 0 ? 1 : 0;
  if (const auto at = FindMicEAltitude(rest); at && (*at == 0 || *at == textStart)) {
    const auto v = [&](std::size_t k) { return static_cast<unsigned char>(rest[*at + k]) - 33; };
    m.altitudeMetres = (v(0) * 91 + v(1)) * 91 + v(2) - kAltitudeBase;
    m.altitudeAt = *at;
    if (*at == 0) m.typeByte = 0;  // a "`" or "'" that starts the altitude is part of it
    textStart = *at + 4;
  }
  std::string_view text = textStart < rest.size() ? rest.substr(textStart) : std::string_view{};
  // Device suffixes: "_" and one character (two bytes), "=" or "^" alone.
  const std::size_t n = text.size();
  if (n >= 2 && text[n - 2] == '_') {
    m.suffix = text.substr(n - 2);
  } else if (n >= 1 && (text[n - 1] == '=' || text[n - 1] == '^')) {
    m.suffix = text.substr(n - 1);
  }
  m.text = text.substr(0, n - m.suffix.size());
  return m;
}

}  // namespace korvane
