// !DAO!: the extra position digits that a station may add anywhere in its
// comment. D names the datum; an upper-case D carries one more decimal digit
// of the minutes of latitude (A) and longitude (O) as text ("!W33!"), a
// lower-case D two base-91 characters, each 0..90 in steps of 0.01/91
// minute ("!wA2!"). The extension is taken out of the comment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

inline constexpr std::size_t kDaoLength = 5;

struct DaoExtension {
  char datum = 0;
  // The extra minutes of latitude and longitude, in hundred-thousandths of
  // a minute of arc (0..999; 0.001 minute = 100), unsigned: they move the
  // position away from the equator and the prime meridian.
  std::int32_t latitudeExtra = 0;
  std::int32_t longitudeExtra = 0;
  std::size_t at = 0;  // where the five bytes were in the comment
  bool operator==(const DaoExtension&) const = default;
};

// The last "!DAO!" in `comment` whose bytes fit the form exactly.
std::optional<DaoExtension> FindDao(std::string_view comment);

// `comment` without the five bytes of `dao`.
std::string CommentWithoutDao(std::string_view comment, const DaoExtension& dao);

// A text position made exact: degrees, minutes and hundredths of a minute
// (as read, ambiguity blanks already 0) plus the extra digits, in internal
// units T (hundredths of an arc-second) before the hemisphere is applied.
std::int32_t ExactUnits(int degrees, int minutes, int hundredthsOfMinute, std::int32_t extra);

}  // namespace korvane
