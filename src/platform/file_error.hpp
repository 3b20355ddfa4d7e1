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
  None = 0,
  Read = -19,             // "Disk Read error"
  Write = -20,            // "Disk Write error"
  BadName = -37,          // "Error #%d"
  NotOpen = -38,          // "File not open"
  EndOfFile = -39,        // "End Of File Error"
  TooManyOpen = -42,      // "Too many files open"
  NotFound = -43,         // "File not found"
  DuplicateName = -48,    // "Duplicate File Name"
  NoSpecification = -50,  // "Error #%d"
  MemoryFull = -108,      // "Memory Full"
  Other = -1,             // "Error #%d"
};

// The codes under the names the file layer's callers write.
namespace file_error {
inline constexpr FileError kNone = FileError::None;
inline constexpr FileError kRead = FileError::Read;
inline constexpr FileError kWrite = FileError::Write;
inline constexpr FileError kBadName = FileError::BadName;
inline constexpr FileError kNotOpen = FileError::NotOpen;
inline constexpr FileError kEndOfFile = FileError::EndOfFile;
inline constexpr FileError kTooManyOpen = FileError::TooManyOpen;
inline constexpr FileError kNotFound = FileError::NotFound;
inline constexpr FileError kDuplicateName = FileError::DuplicateName;
inline constexpr FileError kNoSpecification = FileError::NoSpecification;
inline constexpr FileError kMemoryFull = FileError::MemoryFull;
inline constexpr FileError kOther = FileError::Other;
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
