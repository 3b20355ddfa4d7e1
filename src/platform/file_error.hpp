// File error codes: 16-bit, 0 = success, negative codes with fixed texts.
// Nothing in the file layer throws; every operation returns one of these.
#pragma once

#include <cstdint>
#include <string>

namespace korvane {

using FileError = std::int16_t;

namespace file_error {
inline constexpr FileError kNone = 0;
inline constexpr FileError kRead = -19;            // "Disk Read error"
inline constexpr FileError kWrite = -20;           // "Disk Write error"
inline constexpr FileError kBadName = -37;         // "Error #%d"
inline constexpr FileError kNotOpen = -38;         // "File not open"
inline constexpr FileError kEndOfFile = -39;       // "End Of File Error"
inline constexpr FileError kTooManyOpen = -42;     // "Too many files open"
inline constexpr FileError kNotFound = -43;        // "File not found"
inline constexpr FileError kDuplicateName = -48;   // "Duplicate File Name"
inline constexpr FileError kNoSpecification = -50; // "Error #%d"
inline constexpr FileError kMemoryFull = -108;     // "Memory Full"
inline constexpr FileError kOther = -1;            // "Error #%d"
}  // namespace file_error

// The text of an error code; codes without a text of their own read "Error #<code>".
std::string FileErrorText(FileError code);

// Maps a host errno to the program's code.
FileError FileErrorFromErrno(int hostError);

}  // namespace korvane
