// Sending a radiogram: its lines, in order, as messages to the addressee,
// numbered with the identifier and "A", "B", "C" ..., each held until the
// one before is acknowledged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/radiograms/radiogram_store.hpp"
#include "core/reception_state.hpp"

namespace korvane {

// Receivers keep ten text lines, and one letter numbers a line.
inline constexpr std::size_t kMaxRadiogramLines = 26;
inline constexpr std::size_t kTextPieceWords = 5;
inline constexpr std::size_t kTextPieceLength = 55;
inline constexpr std::string_view kTooManyTextLines =
    "This message is too long: a radiogram carries at most 10 text lines of 5 words.";

// Control characters become spaces, runs of spaces one, trailing spaces go.
std::string NormaliseRadiogramText(std::string_view text);

// The text pieces of a normalised text: a piece ends at its fifth space,
// once it holds more than 55 characters, or at the end of the text.
std::vector<std::string> RadiogramTextPieces(std::string_view normalisedText);

struct RadiogramLines {
  std::vector<std::string> texts;  // "N#\...", "NA\...", ["NP\..."], "NT\..." ..., "NS\..."
  std::size_t textLines = 0;       // of them "NT" lines
  std::string check;               // the word count sent in the header
};

// The lines of a radiogram whose assembled text is the text as composed.
RadiogramLines BuildRadiogramLines(const RadiogramRecord& radiogram);

// The message number of line `index` (0 "A" ... 25 "Z"): identifier and letter.
std::string RadiogramLineNumber(std::string_view identifier, std::size_t index);

enum class RadiogramSendOutcome { Sent, TooManyTextLines, TooManyLines, NothingSent };

// Normalises the text (the record's check becomes the word count) and sends
// every line with SendMessage to all ports, held behind the one before.
// Refused, with nothing sent, when there are more than 10 text lines or
// more than 26 lines.
RadiogramSendOutcome SendRadiogram(ReceptionContext& context, RadiogramRecord& radiogram);

}  // namespace korvane
