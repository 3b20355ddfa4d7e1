// bench_intake: runs every line of the APRS-IS corpus through the whole
// intake (clean, parse, history, station table, decode, station update) and
// reports lines per second and peak resident memory, with the shares of the
// station table, the tracks and the packet history.
//
//   bench_intake [--capacity N] [--runs R] [--manual-clock] [CORPUS]
//   bench_intake --feeds [--capacity N] [--runs R] [CORPUS]
//
// Without --capacity it measures 1024, 65 536 and 262 144, each in its own
// child process so that each peak resident size is its own.
//
// --feeds builds synthetic feeds from the corpus by renaming its senders:
// the corpus is repeated to about 1.5 million lines and each (sender, pass)
// is given one of 1 000, 10 000, 100 000 or 200 000 new callsigns, so the
// feed holds that many distinct senders. Each size runs in its own child at
// the capacity given (262 144 by default); it reports lines per second,
// peak RSS beyond the feed's own text, stations and dropped lines.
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
#include <unordered_map>
#include <vector>

#include "core/line_intake.hpp"
#include "core/reception_state.hpp"
#include "platform/clock.hpp"

namespace {

using namespace korvane;

// Times the reception intake over a corpus held in memory and prints speed and memory use. Main
// reads the file once and cuts it into views, which either go straight to RunOne or are turned by
// SyntheticFeed into a larger feed for RunFeed. Both build a new ReceptionState for each run, time
// only the loop over the lines, and take their memory figures from the last run's state. When
// several sizes are measured, InChildren forks one process for each, one after another, and the
// children inherit the loaded corpus.
enum class ClockKind { System, Manual };

struct Options {
  // The number of entries also steers main: a single entry is taken as the user's choice, while
  // several mean one child process for each.
  std::vector<std::size_t> capacities{kDefaultStationCapacity, 65536, kFeedStationCapacity};
  int runs = 5;
  bool feeds = false;
  // Only RunOne reads this; the synthetic feeds run on a manual clock whatever is set here.
  ClockKind clock = ClockKind::System;
  std::string corpus = std::string(KORVANE_SHARED_DATA) + "/aprs/aprs-is-2012.log";
};

double Megabytes(std::uint64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// This is the high-water mark of the whole process. It does not fall when memory is freed, so a
// reading covers everything done before it.
std::uint64_t PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;  // Linux reports KiB
}

int RunOne(const Options& options, std::size_t capacity, const std::vector<std::string_view>& lines,
           std::size_t corpusBytes) {
  SystemClock systemClock;
  ManualClock manualClock(3'900'000'000u);
  // The cast gives both arms of the conditional the common base type, so the reference binds to
  // the chosen clock without a copy. The manual clock is not advanced here, so it gives every line
  // the same time.
  Clock& clock = options.clock == ClockKind::System ? static_cast<Clock&>(systemClock) : manualClock;
  NullReceptionEffects effects;

  std::vector<double> seconds;
  std::unique_ptr<ReceptionState> state;
  for (int run = 0; run < options.runs; ++run) {
    // Without this, make_unique would build the new table before the assignment freed the old one,
    // and two tables at once would inflate the peak.
    state.reset();  // the previous run's table is given back first
    state = std::make_unique<ReceptionState>(ReceptionCapacities{capacity, kDefaultPacketHistoryBytes});
    ReceptionContext context{*state, effects, clock, nullptr, nullptr};
    // Timing starts after the state has been allocated, so building the table is not counted.
    const auto start = std::chrono::steady_clock::now();
    for (std::string_view line : lines) ProcessMonitoredLine(context, line, FromPort::TncPort, 'T');
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  // After the sort the first entry is the fastest run. It exists because main keeps the run count
  // at one or more.
  const double best = seconds.front();
  // With 5 runs this is index 2, the middle one; with 4 runs it is also index 2, the slower of the
  // two middle ones.
  const double median = seconds[seconds.size() / 2];
  const double n = static_cast<double>(lines.size());

  const std::uint64_t peak = PeakResidentBytes();
  const std::uint64_t records = state->stations.RecordBytes();
  const std::uint64_t index = state->stations.IndexBytes();
  const std::uint64_t tracks = state->stations.TrackBytes();
  // The track bytes are taken out here so that the two lines printed below do not count them
  // twice.
  const std::uint64_t buffers = state->stations.BufferBytes() - tracks;
  const std::uint64_t history = state->history.size();

  std::printf("capacity %zu (%s clock, %d runs over %zu lines)\n", capacity,
              options.clock == ClockKind::System ? "system" : "manual", options.runs, lines.size());
  // As an example, 1 000 000 lines with a best run of 0.5 s print as 2 000 000 lines/s and 500 ns
  // a line.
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
  // A child leaves through _exit, which does not flush stdio, so the report would be lost without
  // this.
  std::fflush(stdout);
  return 0;
}

constexpr std::size_t kFeedLines = 1'500'000;
constexpr std::size_t kFeedSenders[] = {1000, 10000, 100000, 200000};

// A callsign for sender number n: "F" and base 36 digits.
std::string SyntheticCall(std::size_t n) {
  // Digits come out lowest first and are reversed at the end. The do loop gives zero a digit too:
  // 0 becomes F0, 35 becomes FZ, 36 becomes F10 and 199 999 becomes F4ABJ.
  std::string digits;
  do {
    const auto d = static_cast<char>(n % 36);
    digits += d < 10 ? static_cast<char>('0' + d) : static_cast<char>('A' + d - 10);
    n /= 36;
  } while (n > 0);
  return "F" + std::string(digits.rbegin(), digits.rend());
}

// Numbers the corpus senders by first appearance, then repeats the corpus and shifts those numbers
// on each pass. A sender keeps one callsign within a pass and normally gets another in the next,
// until the numbers wrap at the requested count.
std::vector<std::string> SyntheticFeed(const std::vector<std::string_view>& lines, std::size_t senders) {
  std::vector<std::string> feed;
  feed.reserve(kFeedLines);
  std::vector<std::string_view> order;  // senders of the corpus in order of first appearance
  std::vector<std::size_t> ordinals;    // per line: the ordinal of its sender
  {
    std::unordered_map<std::string_view, std::size_t> ordinal;
    for (std::string_view line : lines) {
      // A line without '>' counts as a sender in full. It uses up a number, but that keeps the
      // ordinals in step with the lines.
      const std::string_view sender = line.substr(0, line.find('>'));
      // The size is taken before the insertion, so new senders get 0, 1, 2 and so on, while a
      // known sender keeps its number.
      const auto it = ordinal.try_emplace(sender, ordinal.size()).first;
      ordinals.push_back(it->second);
    }
    order.resize(ordinal.size());
  }
  const std::size_t distinct = order.size();
  for (std::size_t pass = 0; feed.size() < kFeedLines; ++pass) {
    // The second condition cuts the last pass short, so the feed ends at exactly kFeedLines.
    for (std::size_t i = 0; i < lines.size() && feed.size() < kFeedLines; ++i) {
      const std::string_view line = lines[i];
      const std::size_t gt = line.find('>');
      if (gt == std::string_view::npos) {
        feed.emplace_back(line);
        continue;
      }
      // With 3000 corpus senders and 10 000 wanted, sender 5 becomes number 6005 in pass 2, and in
      // pass 4 it wraps from 12 005 to 2005.
      const std::size_t n = (ordinals[i] + pass * distinct) % senders;
      feed.push_back(SyntheticCall(n) + std::string(line.substr(gt)));
    }
  }
  return feed;
}

int RunFeed(const Options& options, std::size_t capacity, std::size_t senders,
            const std::vector<std::string_view>& corpus) {
  const std::vector<std::string> feed = SyntheticFeed(corpus, senders);
  std::size_t feedBytes = 0;
  // Counts the allocated capacity and the string object, not just the characters, because this sum
  // is later subtracted from resident memory.
  for (const std::string& line : feed) feedBytes += line.capacity() + sizeof(std::string);
  // Taken once the feed exists but before any reception state does, as the baseline printed beside
  // the final peak.
  const std::uint64_t before = PeakResidentBytes();
  ManualClock clock(3'900'000'000u);
  NullReceptionEffects effects;
  std::vector<double> seconds;
  std::unique_ptr<ReceptionState> state;
  for (int run = 0; run < options.runs; ++run) {
    state.reset();
    state = std::make_unique<ReceptionState>(ReceptionCapacities{capacity, kDefaultPacketHistoryBytes});
    ReceptionContext context{*state, effects, clock, nullptr, nullptr};
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& line : feed) ProcessMonitoredLine(context, line, FromPort::TncPort, 'T');
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  const double n = static_cast<double>(feed.size());
  const std::uint64_t peak = PeakResidentBytes();
  // The std::min below keeps the unsigned subtraction from wrapping should the estimated feed size
  // exceed the measured peak.
  std::printf("feed of %zu senders, %zu lines, capacity %zu: %.0f lines/s (best of %d); %zu stations; "
              "%llu dropped (table full); peak RSS %.1f MB, %.1f MB beyond the feed's text (%.1f MB before the "
              "intake); records %.1f MB, buffers %.1f MB\n",
              senders, feed.size(), capacity, n / seconds.front(), options.runs, state->stations.usedCount(),
              static_cast<unsigned long long>(state->counters.tableFull), Megabytes(peak),
              Megabytes(peak - std::min<std::uint64_t>(peak, feedBytes)), Megabytes(before),
              Megabytes(state->stations.RecordBytes() + state->stations.IndexBytes()),
              Megabytes(state->stations.BufferBytes()));
  std::fflush(stdout);
  return 0;
}

// Runs the jobs strictly one after another, so they do not compete for the processor. A failure
// makes the result 1, but the remaining jobs still run.
template <typename Run>
int InChildren(std::size_t count, const Run& run) {
  int status = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Text still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) _exit(run(i));
    int childStatus = 0;
    // The fork result is tested first because waitpid with -1 would wait for any child. A status
    // of zero means a normal exit with code 0; a signal gives a nonzero one.
    if (child < 0 || waitpid(child, &childStatus, 0) < 0 || childStatus != 0) status = 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--capacity" && i + 1 < argc) {
      options.capacities = {static_cast<std::size_t>(std::strtoul(argv[++i], nullptr, 10))};
    } else if (arg == "--runs" && i + 1 < argc) {
      // Text that is not a number reads as 0 and is raised to 1, so there is always a timing to
      // report.
      options.runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--feeds") {
      options.feeds = true;
    } else if (arg == "--manual-clock") {
      options.clock = ClockKind::Manual;
    } else if (!arg.starts_with("--")) {
      options.corpus = std::string(arg);
    } else {
      // An option that needs a value but stands last also lands here, since the tests above
      // require a following argument.
      std::fprintf(stderr, "usage: bench_intake [--feeds] [--capacity N] [--runs R] [--manual-clock] [CORPUS]\n");
      return 2;
    }
  }

  std::ifstream in(options.corpus, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "bench_intake: corpus not found at %s\n", options.corpus.c_str());
    return 1;
  }
  // The line views point into this string, so it must stay unchanged until all runs are over.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find('\n', start);
    // A last line without a newline is still taken, while a final newline does not add an empty
    // line after it.
    if (end == std::string::npos) end = bytes.size();
    lines.emplace_back(bytes.data() + start, end - start);
    start = end + 1;
  }

  if (options.feeds) {
    const std::size_t capacity = options.capacities.size() == 1 ? options.capacities[0] : kFeedStationCapacity;
    return InChildren(std::size(kFeedSenders),
                      [&](std::size_t i) { return RunFeed(options, capacity, kFeedSenders[i], lines); });
  }
  // A single capacity needs no child, since no earlier measurement in this process could have
  // raised the peak.
  if (options.capacities.size() == 1) return RunOne(options, options.capacities[0], lines, bytes.size());
  return InChildren(options.capacities.size(), [&](std::size_t i) {
    return RunOne(options, options.capacities[i], lines, bytes.size());
  });
}
