// What every fuzz target of fuzz/ shares. A target is one file that defines
// LLVMFuzzerTestOneInput, checks the invariants of its reader after each
// input with KORVANE_FUZZ_CHECK, and gives its own samples:
//
//   std::vector<korvane::fuzz::Sample> korvane::fuzz::Samples();
//     a handful of valid inputs, made by the program's own writers or by hand;
//   std::vector<korvane::fuzz::SharedSample> korvane::fuzz::SharedSampleFiles();
//     files of the shared data folder (relative to it) that are added as
//     extra samples when that folder is present (read at run time into the
//     build folder's corpus, never kept in the project).
//
// Run with KORVANE_FUZZ_WRITE_SAMPLES=DIR, a target writes its samples into DIR
// and exits (scripts/fuzz does this before every run).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::fuzz {

struct Sample {
  std::string name;
  std::string bytes;
};

// Where a sample file is read from: the shared data folder, or the data that
// Korvane ships (data/ of the sources, made by the project's own tools).
enum class SampleRoot { Shared, Shipped };
// How a file is cut: at line ends (text) or at the byte count (binary).
enum class SampleCut { AtLineEnds, AtBytes };

// A file cut into samples of about `chunkBytes`, at most `maxChunks` of them
// from the start of the file.
struct SharedSample {
  std::string name;
  std::size_t chunkBytes = 4096;
  int maxChunks = 16;
  SampleRoot root = SampleRoot::Shared;
  SampleCut cut = SampleCut::AtLineEnds;
};

std::vector<Sample> Samples();
std::vector<SharedSample> SharedSampleFiles();

// Reports a broken invariant with the input's size and aborts, so that
// libFuzzer keeps the input as a crash.
[[noreturn]] void Fail(const char* condition, const char* file, int line);

inline std::string_view AsBytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Calls `take` with every line of `bytes` (ended by a line feed, a carriage
// return or the end), empty lines included.
template <typename Take>
void ForEachLine(std::string_view bytes, Take&& take) {
  std::size_t start = 0;
  while (start <= bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    take(bytes.substr(start, end - start));
    if (end == bytes.size()) break;
    start = end + 1;
  }
}

}  // namespace korvane::fuzz

#define KORVANE_FUZZ_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::korvane::fuzz::Fail(#condition, __FILE__, __LINE__))
