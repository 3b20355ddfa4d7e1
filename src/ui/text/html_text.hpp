// HTML to plain text for the help window: headings and paragraphs become
// line breaks, lists become indented lines with "*" or numbers, tables are
// left out, numeric character references dropped; lines end in a carriage
// return and a line feed.
//
// "<P>Intro<UL><LI>One<LI>Two</UL>" ->
//   "\r\nIntro\r\n    * One\r\n    * Two\r\n\r\n"
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

inline constexpr std::size_t kMaxListLevels = 32;
inline constexpr std::size_t kMaxTagLength = 127;
inline constexpr int kListIndent = 4;
inline constexpr std::size_t kRuleAfterCharacters = 20;
inline constexpr std::size_t kCharacterReferenceTail = 5;

std::string HtmlToText(std::string_view html);

}  // namespace korvane
