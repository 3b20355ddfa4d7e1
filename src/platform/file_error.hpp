// File error codes: 16-bit, 0 = success, negative codes with fixed texts.
// Nothing in the file layer throws; every operation returns one of these,
// and the type is [[nodiscard]]: a caller either handles the code (an alert,
// the error log) or discards it with a cast to void and a comment saying why.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace korvane {

enum class [[nodiscard]] FileError : std::int16_t {
  kNone = 0,
  kRead = -19,             // "Disk Read error"
  kWrite = -20,            // "Disk Write error"
  kBadName = -37,          // "Error #%d"
  kNotOpen = -38,          // "File not open"
  kEndOfFile = -39,        // "End Of File Error"
  kTooManyOpen = -42,      // "Too many files open"
  kNotFound = -43,         // "File not found"
  kDuplicateName = -48,    // "Duplicate File Name"
  kNoSpecification = -50,  // "Error #%d"
  kMemoryFull = -108,      // "Memory Full"
  kOther = -1,             // "Error #%d"
};

// The codes under the names the file layer's callers write: file_error::kNone.
namespace file_error {
using enum FileError;
}  // namespace file_error

// The 16-bit code as files and the error texts carry it.
constexpr std::int16_t FileErrorCode(FileError code) { return static_cast<std::int16_t>(code); }

// The text of an error code; codes without a text of their own read "Error #<code>".
std::string FileErrorText(FileError code);

// Maps a host errno to the program's code.
FileError FileErrorFromErrno(int hostError);

// Writes the code as its number (test failures name the code this way).
std::ostream& operator<<(std::ostream& out, FileError code);

}  // namespace korvane
