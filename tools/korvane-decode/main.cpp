// korvane-decode: runs the program's own line intake over monitored lines
// (files or standard input, read as bytes) and prints what it made of each
// line as one JSON object per line.
//
//   korvane-decode [--port C] [--capacity N] [--table | --stats] [FILE...]
//
// Every line goes through ProcessMonitoredLine with port code "T" (or C)
// as read from a port. --table adds the station table at the end, one
// object per record; --stats prints only the count of lines per kind, the
// count of each reason a line or its position was not decoded, and the
// time the intake took.
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/line_intake.hpp"
#include "core/not_decoded.hpp"
#include "core/reception_state.hpp"
#include "decode_json.hpp"
#include "platform/clock.hpp"
#include "platform/standard_options.hpp"

namespace {

using namespace korvane;

// The --table flag is kept apart from this mode: when Stats is chosen, the table flag is never
// looked at, whichever order the two options came in.
enum class OutputMode { Lines, Stats };

struct Options {
  char portCode = 'T';
  std::size_t capacity = kDefaultStationCapacity;
  OutputMode mode = OutputMode::Lines;
  bool table = false;
  std::vector<std::string> files;
};

constexpr const char* kUsage =
    "usage: korvane-decode [--port C] [--capacity N] [--table | --stats] [FILE...]\n"
    "       korvane-decode --help | --version\n"
    "Decodes monitored APRS lines (files or standard input) with Korvane's own line\n"
    "intake and prints one JSON object per line.\n"
    "  --port C       the port code the lines are read from (default T)\n"
    "  --capacity N   the station table's capacity (1 to 1000000)\n"
    "  --table        print the station table at the end\n"
    "  --stats        print only the counts of kinds and of reasons not decoded\n";

// Exit status 2 marks a bad command line, while input that can't be read ends with 1.
int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

// Appends to bytes without clearing it, so successive files collect in one string. On a read error
// it returns false, and bytes keeps whatever arrived before the error.
bool ReadAll(std::FILE* file, std::string& bytes) {
  char buffer[1 << 16];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  return std::ferror(file) == 0;
}

// Emptying the string after the write lets callers go on appending to it without printing anything
// twice.
void Flush(std::string& out) {
  std::fwrite(out.data(), 1, out.size(), stdout);
  out.clear();
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto status = AnswerStandardOptions(argc, argv, "korvane-decode", kUsage, stdout)) return *status;
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A value that isn't exactly one character fails this test, so "--port AB" falls through to
    // the "--" branch and prints the usage.
    if (arg == "--port" && i + 1 < argc && std::strlen(argv[i + 1]) == 1) {
      options.portCode = argv[++i][0];
    } else if (arg == "--capacity" && i + 1 < argc) {
      // Text that doesn't start with a number converts to 0 and is refused by the range check
      // below.
      const long n = std::strtol(argv[++i], nullptr, 10);
      if (n < 1 || n > 1'000'000) return Usage();
      options.capacity = static_cast<std::size_t>(n);
    } else if (arg == "--table") {
      options.table = true;
    } else if (arg == "--stats") {
      options.mode = OutputMode::Stats;
    } else if (arg.starts_with("--")) {
      // An option that needs a value but comes last, such as a trailing "--capacity", also ends
      // here. An argument with a single dash is taken as a file name.
      return Usage();
    } else {
      options.files.emplace_back(arg);
    }
  }

  std::string input;
  if (options.files.empty()) {
    if (!ReadAll(stdin, input)) {
      std::fprintf(stderr, "korvane-decode: cannot read standard input\n");
      return 1;
    }
  } else {
    for (const std::string& name : options.files) {
      std::FILE* file = std::fopen(name.c_str(), "rb");
      if (file == nullptr || !ReadAll(file, input)) {
        std::fprintf(stderr, "korvane-decode: cannot read %s\n", name.c_str());
        if (file != nullptr) std::fclose(file);
        return 1;
      }
      std::fclose(file);
      // Without this newline, the last line of one file would merge with the first line of the
      // next.
      if (!input.empty() && input.back() != '\n') input += '\n';
    }
  }

  ReceptionCapacities capacities;
  capacities.stations = options.capacity;
  ReceptionState state(capacities);
  NullReceptionEffects effects;
  SystemClock clock;
  LineOutcome outcome;
  // The outcome pointer is null in Stats mode, where only the counters in state are used.
  ReceptionContext context{state, effects, clock, nullptr,
                           options.mode == OutputMode::Lines ? &outcome : nullptr};

  std::string out;
  out.reserve(1 << 20);
  std::uint64_t lineNumber = 0;
  std::uint64_t noPacket = 0;
  const auto started = std::chrono::steady_clock::now();
  std::string_view rest = input;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    // When no newline is left, end is npos and substr takes the whole remainder. An empty line in
    // the middle still counts, so "a\n\nb" gives three lines, but a final newline adds none.
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    ++lineNumber;
    if (options.mode == OutputMode::Stats) {
      if (ProcessMonitoredLine(context, line, FromPort::TncPort, options.portCode) == LineResult::NoPacket) {
        ++noPacket;
      }
      continue;
    }
    // Has to run before the JSON is appended, because context points at the same outcome object
    // that is printed next and reused for each line.
    ProcessMonitoredLine(context, line, FromPort::TncPort, options.portCode);
    decode::AppendLineJson(out, lineNumber, outcome, &state.stations);
    out += '\n';
    // The size is tested only after a complete line, so memory stays bounded on long input and
    // each write ends at a line boundary.
    if (out.size() > (1 << 20)) Flush(out);
  }
  // Reading the input is finished before the clock starts, so disk time isn't included.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  if (options.mode == OutputMode::Stats) {
    // Per kind as the lines print it; lines without a packet or with an
    // undecoded class count as "none".
    out += "{\"lines\":" + std::to_string(lineNumber);
    out += ",\"packets\":" + std::to_string(state.counters.packets);
    out += ",\"no_packet\":" + std::to_string(noPacket);
    out += ",\"undecoded_class\":" + std::to_string(state.counters.undecodedClass);
    out += ",\"invalid_callsign\":" + std::to_string(state.counters.invalidCallsign);
    out += ",\"table_full\":" + std::to_string(state.counters.tableFull);
    std::array<std::uint64_t, kReportKinds> perKind = state.counters.outcomes;
    std::uint64_t dispatched = 0;
    for (std::uint64_t n : perKind) dispatched += n;
    // Makes the kinds add up to the line count: with 10 lines and outcomes summing to 7, the other
    // 3 are added to None.
    perKind[static_cast<std::size_t>(ReportKind::None)] += lineNumber - dispatched;
    // Starts with a comma, so the object must already hold a field before it is called.
    const auto writeKinds = [&out](std::string_view name, const std::array<std::uint64_t, kReportKinds>& counts) {
      out += ",\"";
      out += name;
      out += "\":{";
      for (std::size_t k = 0; k < kReportKinds; ++k) {
        if (k > 0) out += ',';
        decode::AppendJsonString(out, ReportKindName(static_cast<ReportKind>(k)));
        out += ':' + std::to_string(counts[k]);
      }
      out += '}';
    };
    writeKinds("kinds", perKind);
    writeKinds("handoffs", state.counters.handoffs);
    // Every reason, by its printed name ("too short": 12, ...).
    out += ",\"not_decoded\":{";
    // Starts at 1, leaving out the reason with value 0; the comma test is shifted to match.
    for (std::size_t k = 1; k < kNotDecodedReasons; ++k) {
      if (k > 1) out += ',';
      decode::AppendJsonString(out, NotDecodedName(static_cast<NotDecodedReason>(k)));
      out += ':' + std::to_string(state.counters.notDecoded[k]);
    }
    out += '}';
    out += ",\"stations\":" + std::to_string(state.stations.usedCount());
    char timing[96];
    // Also closes the JSON object and ends the line. The rate is given as 0 when no time was
    // measured, which avoids a division by zero.
    std::snprintf(timing, sizeof timing, ",\"seconds\":%.6f,\"lines_per_second\":%.0f}\n", seconds,
                  seconds > 0 ? static_cast<double>(lineNumber) / seconds : 0.0);
    out += timing;
  } else if (options.table) {
    for (int i = 0; state.stations.ValidIndex(i); ++i) {
      decode::AppendStationJson(out, i, state.stations[i]);
      out += '\n';
      if (out.size() > (1 << 20)) Flush(out);
    }
  }
  // Writes what is left below the flush threshold, which in Stats mode is the entire object.
  Flush(out);
  return 0;
}
