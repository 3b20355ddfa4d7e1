// korvane-airports: writes Korvane's airport data file ("Data\airport.dat",
// 34-byte big-endian records) from the public-domain airport list in JSON.
//
//   korvane-airports --out data/Data/airport.dat airports.json
#include <cstdio>
#include <string>

#include "airport_conversion.hpp"
#include "platform/standard_options.hpp"
#include "platform/text_file.hpp"

namespace {

constexpr const char* kUsage =
    "usage: korvane-airports --out FILE AIRPORTS.json\n"
    "       korvane-airports --help | --version\n"
    "Writes Korvane's airport data file from an airport list in JSON.\n";

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace korvane;
  if (const auto status = AnswerStandardOptions(argc, argv, "korvane-airports", kUsage, stdout)) return *status;
  std::string out, in;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (!arg.starts_with("--") && in.empty()) {
      in = arg;
    } else {
      return Usage();
    }
  }
  if (out.empty() || in.empty()) return Usage();
  std::string text;
  if (const FileError e = ReadWholeFile(in, text); e != file_error::kNone) {
    std::fprintf(stderr, "korvane-airports: cannot read %s: %s\n", in.c_str(), FileErrorText(e).c_str());
    return 1;
  }
  const AirportConversion conversion = ConvertAirportList(text);
  for (const std::string& reason : conversion.skipped) std::fprintf(stderr, "korvane-airports: %s\n", reason.c_str());
  if (conversion.records.empty()) {
    std::fprintf(stderr, "korvane-airports: no airport to write\n");
    return 1;
  }
  std::string bytes;
  for (const AirportFileRecord& r : conversion.records) bytes += EncodeAirportFileRecord(r);
  if (const FileError e = WriteWholeFile(out, bytes); e != file_error::kNone) {
    std::fprintf(stderr, "korvane-airports: cannot write %s: %s\n", out.c_str(), FileErrorText(e).c_str());
    return 1;
  }
  std::fprintf(stderr, "korvane-airports: %zu airports written to %s (%zu skipped)\n", conversion.records.size(),
               out.c_str(), conversion.skipped.size());
  return 0;
}
