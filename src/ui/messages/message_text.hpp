// Message texts as bytes: where a character begins and ends, the 67-byte
// limit of one message on the air, and the split of a long text into
// messages. A text that is valid UTF-8 is walked by its UTF-8 characters
// (so no cut ever leaves half a character behind); any other text is one
// character per byte, as it is shown (Latin-1).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// The most text one message carries on the air, in bytes.
inline constexpr std::size_t kMessageTextBytes = 67;
// The most text a message record and the composer's text field hold.
inline constexpr std::size_t kComposerTextBytes = 127;

// Whether the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF, no sequence cut at the end).
bool IsUtf8(std::string_view bytes);

// The length in bytes of the character that starts at `at`: 1 to 4 in a
// valid UTF-8 text, always 1 in any other. 0 at or past the end.
std::size_t CharacterLength(std::string_view text, std::size_t at, bool utf8);

// The longest start of `text` of at most `maxBytes` bytes that ends on a
// whole character.
std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes);

// Upper-cases the ASCII letters; every other byte stays.
std::string UpperAscii(std::string_view text);

// The limits of a long text's split: a piece ends at a space once it holds
// more than `soft` bytes, and at any character once it holds more than
// `hard` bytes.
struct SplitLimits {
  std::size_t soft = 55;
  std::size_t hard = 62;
};
inline constexpr SplitLimits kLongMessageLimits{55, 62};
// A Mic-E station's radio shows shorter lines.
inline constexpr SplitLimits kMicELongMessageLimits{36, 43};

// Splits a text into the texts of consecutive messages. A space that ends a
// piece is dropped; a hard cut takes the character it falls on into the
// piece it closes, unless that would carry the piece past 67 bytes, and
// then the character begins the next piece. Control characters at a cut
// are dropped. No piece is empty, none is longer than 67 bytes, and none
// ends in part of a character.
std::vector<std::string> SplitMessageText(std::string_view text, SplitLimits limits = kLongMessageLimits);

}  // namespace korvane
