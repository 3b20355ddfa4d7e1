#include "ui/messages/message_text.hpp"

namespace korvane {

namespace {

unsigned char Byte(std::string_view text, std::size_t at) { return static_cast<unsigned char>(text[at]); }

bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const std::size_t left = text.size() - at;
  const unsigned char lead = Byte(text, at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range of the second byte (RFC 3629's table)
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (left < length) return 0;
  const unsigned char second = Byte(text, at + 1);
  if (second < low || second > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (!Continuation(Byte(text, at + k))) return 0;
  }
  return length;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t n = SequenceLength(bytes, at);
    if (n == 0) return false;
    at += n;
  }
  return true;
}

std::size_t CharacterLength(std::string_view text, std::size_t at, bool utf8) {
  if (at >= text.size()) return 0;
  if (!utf8) return 1;
  const std::size_t n = SequenceLength(text, at);
  return n == 0 ? 1 : n;
}

std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  const bool utf8 = IsUtf8(text);
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t n = CharacterLength(text, end, utf8);
    if (end + n > maxBytes) break;
    end += n;
  }
  return text.substr(0, end);
}

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::vector<std::string> SplitMessageText(std::string_view text, SplitLimits limits) {
  const bool utf8 = IsUtf8(text);
  std::vector<std::string> pieces;
  std::string piece;
  auto close = [&pieces, &piece] {
    if (!piece.empty()) pieces.push_back(piece);
    piece.clear();
  };
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t n = CharacterLength(text, at, utf8);
    const std::string_view character = text.substr(at, n);
    at += n;
    const bool space = character == " ";
    const bool control = n == 1 && Byte(character, 0) < 0x20;
    const bool cut = (space && piece.size() > limits.soft) || piece.size() > limits.hard;
    if (!cut) {
      // Below the hard limit a piece has room for any one more character.
      if (piece.size() + n > kMessageTextBytes) close();
      piece += character;
      continue;
    }
    if (space || control) {
      close();
    } else if (piece.size() + n <= kMessageTextBytes) {
      piece += character;
      close();
    } else {
      close();
      piece = character;
    }
  }
  close();
  return pieces;
}

}  // namespace korvane
