// bench_intake: runs every line of the APRS-IS corpus through the whole
// intake (clean, parse, history, station table, decode, station update) and
// reports lines per second and peak resident memory, with the shares of the
// station table, the tracks and the packet history.
//
//   bench_intake [--capacity N] [--runs R] [--manual-clock] [CORPUS]
//
// Without --capacity it measures 1024 and 65 536, each in its own child
// process so that each peak resident size is its own.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/line_intake.hpp"
#include "core/reception_state.hpp"
#include "platform/clock.hpp"

namespace {

using namespace korvane;

enum class ClockKind { System, Manual };

struct Options {
  std::vector<std::size_t> capacities{kDefaultStationCapacity, 65536};
  int runs = 5;
  ClockKind clock = ClockKind::System;
  std::string corpus = std::string(KORVANE_SHARED_DATA) + "/aprs/aprs-is-2012.log";
};

double Megabytes(std::uint64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

std::uint64_t PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;  // Linux reports KiB
}

int RunOne(const Options& options, std::size_t capacity, const std::vector<std::string_view>& lines,
           std::size_t corpusBytes) {
  SystemClock systemClock;
  ManualClock manualClock(3'900'000'000u);
  Clock& clock = options.clock == ClockKind::System ? static_cast<Clock&>(systemClock) : manualClock;
  NullReceptionEffects effects;

  std::vector<double> seconds;
  std::unique_ptr<ReceptionState> state;
  for (int run = 0; run < options.runs; ++run) {
    state.reset();  // the previous run's table is given back first
    state = std::make_unique<ReceptionState>(ReceptionCapacities{capacity, kDefaultPacketHistoryBytes});
    ReceptionContext context{*state, effects, clock, nullptr, nullptr};
    const auto start = std::chrono::steady_clock::now();
    for (std::string_view line : lines) ProcessMonitoredLine(context, line, FromPort::TncPort, 'T');
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  const double best = seconds.front();
  const double median = seconds[seconds.size() / 2];
  const double n = static_cast<double>(lines.size());

  const std::uint64_t peak = PeakResidentBytes();
  const std::uint64_t records = state->stations.RecordBytes();
  const std::uint64_t index = state->stations.IndexBytes();
  const std::uint64_t tracks = state->stations.TrackBytes();
  const std::uint64_t buffers = state->stations.BufferBytes() - tracks;
  const std::uint64_t history = state->history.size();

  std::printf("capacity %zu (%s clock, %d runs over %zu lines)\n", capacity,
              options.clock == ClockKind::System ? "system" : "manual", options.runs, lines.size());
  std::printf("  lines/s      best %.0f, median %.0f (%.1f ns a line)\n", n / best, n / median, best / n * 1e9);
  std::printf("  stations     %zu in use of %zu; %llu packets, %llu table-full\n", state->stations.usedCount(),
              capacity, static_cast<unsigned long long>(state->counters.packets),
              static_cast<unsigned long long>(state->counters.tableFull));
  std::printf("  peak RSS     %.1f MB\n", Megabytes(peak));
  std::printf("    station table  %.1f MB (%.0f%%): records %.1f MB (%zu bytes each), callsign index %.2f MB\n",
              Megabytes(records + index), 100.0 * static_cast<double>(records + index) / static_cast<double>(peak),
              Megabytes(records), sizeof(Station), Megabytes(index));
  std::printf("    tracks         %.2f MB (%.1f%%)\n", Megabytes(tracks),
              100.0 * static_cast<double>(tracks) / static_cast<double>(peak));
  std::printf("    other buffers  %.2f MB (%.1f%%) (telemetry, weather history, shelter, ...)\n", Megabytes(buffers),
              100.0 * static_cast<double>(buffers) / static_cast<double>(peak));
  std::printf("    packet history %.2f MB (%.1f%%)\n", Megabytes(history),
              100.0 * static_cast<double>(history) / static_cast<double>(peak));
  std::printf("    corpus in memory %.1f MB (%.0f%%); the rest is the program and its libraries\n",
              Megabytes(corpusBytes), 100.0 * static_cast<double>(corpusBytes) / static_cast<double>(peak));
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--capacity" && i + 1 < argc) {
      options.capacities = {static_cast<std::size_t>(std::strtoul(argv[++i], nullptr, 10))};
    } else if (arg == "--runs" && i + 1 < argc) {
      options.runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--manual-clock") {
      options.clock = ClockKind::Manual;
    } else if (!arg.starts_with("--")) {
      options.corpus = std::string(arg);
    } else {
      std::fprintf(stderr, "usage: bench_intake [--capacity N] [--runs R] [--manual-clock] [CORPUS]\n");
      return 2;
    }
  }

  std::ifstream in(options.corpus, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "bench_intake: corpus not found at %s\n", options.corpus.c_str());
    return 1;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    lines.emplace_back(bytes.data() + start, end - start);
    start = end + 1;
  }

  if (options.capacities.size() == 1) return RunOne(options, options.capacities[0], lines, bytes.size());
  int status = 0;
  for (std::size_t capacity : options.capacities) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) _exit(RunOne(options, capacity, lines, bytes.size()));
    int childStatus = 0;
    if (child < 0 || waitpid(child, &childStatus, 0) < 0 || childStatus != 0) status = 1;
  }
  return status;
}
