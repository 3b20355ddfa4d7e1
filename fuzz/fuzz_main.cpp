// The part of every fuzz target that is not its reader: writing its samples on
// request, and the invariant failure.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_target.hpp"

namespace korvane::fuzz {
namespace {

// A failed open leaves the stream in a failed state and the write then does nothing, so the one
// test at the end covers both steps.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

int WriteSamples(const std::filesystem::path& folder) {
  // The error code keeps this call from throwing and is not looked at: a folder that cannot be
  // made shows up as the first sample that fails to write.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  int written = 0;
  for (const Sample& sample : Samples()) {
    if (!WriteFile(folder / ("sample-" + sample.name), sample.bytes)) {
      std::fprintf(stderr, "cannot write the sample %s into %s\n", sample.name.c_str(), folder.c_str());
      return 1;
    }
    ++written;
  }
  const std::filesystem::path shared = KORVANE_SHARED_DATA;
  const std::filesystem::path shipped = KORVANE_SHIPPED_DATA;
  int sharedWritten = 0;
  // The smoke run keeps to the project's own samples and shipped data, so that
  // it runs the same with or without the shared data.
  const bool withShared = std::getenv("KORVANE_FUZZ_NO_SHARED") == nullptr;
  for (const SharedSample& file : SharedSampleFiles()) {
    if (file.root == SampleRoot::Shared && !withShared) continue;
    const std::filesystem::path root = file.root == SampleRoot::Shared ? shared : shipped;
    std::ifstream in(root / file.name, std::ios::binary);
    // A data file that is absent is passed over, so the samples are still written on a machine
    // without it.
    if (!in) continue;
    const std::size_t wanted = file.chunkBytes * static_cast<std::size_t>(file.maxChunks);
    std::string bytes(wanted, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than wanted ends the read early; gcount gives the bytes really read, and the
    // zero padding after them is cut off.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    std::string flat = file.name;
    for (char& c : flat) c = (c == '/' ? '_' : c);
    std::size_t start = 0;
    for (int chunk = 0; chunk < file.maxChunks && start < bytes.size(); ++chunk) {
      std::size_t end = std::min(bytes.size(), start + file.chunkBytes);
      if (end < bytes.size() && file.cut == SampleCut::AtLineEnds) {
        const std::size_t lineEnd = bytes.rfind('\n', end);
        // The search starts at end itself, so a line feed there is taken in and the chunk is one
        // byte over: with start 0, chunkBytes 4096 and a line feed at 4096, end becomes 4097. A
        // line longer than the chunk has no line feed after start and is cut at the byte count.
        if (lineEnd != std::string::npos && lineEnd > start) end = lineEnd + 1;
      }
      const char* prefix = file.root == SampleRoot::Shared ? "shared-" : "shipped-";
      if (WriteFile(folder / (prefix + flat + "-" + std::to_string(chunk)), bytes.substr(start, end - start))) {
        ++sharedWritten;
      }
      start = end;
    }
  }
  std::fprintf(stderr, "%d samples and %d samples from data files written into %s\n", written, sharedWritten,
               folder.c_str());
  return 0;
}

}  // namespace

void Fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", condition, file, line);
  std::abort();
}

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // libFuzzer calls this before the first input, so exiting here means nothing is fuzzed. An empty
  // value counts as unset.
  if (const char* folder = std::getenv("KORVANE_FUZZ_WRITE_SAMPLES"); folder != nullptr && *folder != '\0') {
    std::exit(korvane::fuzz::WriteSamples(folder));
  }
  return 0;
}
