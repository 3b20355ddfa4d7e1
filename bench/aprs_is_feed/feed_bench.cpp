// bench_aprs_is_feed: the program as main assembles it (offscreen), its
// Internet feed logged in to a fake APRS-IS server on loopback, and the
// server sending the shared capture as fast as the socket takes it,
// repeated R times as one stream. Reports lines per second from the first
// byte sent to the last line through the intake, and the one-second tick:
// how many ran and the largest gap between two of them.
//
//   bench_aprs_is_feed [--repeat R] [--senders N] [--screenshot PNG] [CORPUS]
//
// --senders N renames the senders of each repeat so that the stream holds
// about N distinct stations (a wide feed's day), with the station table at
// the feed capacity; the peak resident size is reported at the end. After
// the stream the first map window is zoomed in and out (each timed, with its
// redraw), and --screenshot saves the main frame as a PNG.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/application_state.hpp"
#include "app/map_windows/map_window.hpp"
#include "ui/window_kinds.hpp"
#include "app/menu/command_ids.hpp"
#include "app/settings/own_position.hpp"
#include "app/startup/application_shell.hpp"
#include "app/startup/reception_wiring.hpp"
#include "platform/clock.hpp"
#include "qt/fake_aprs_is_server.hpp"
#include "qt/main_frame.hpp"
#include "qt/shell_qt_wiring.hpp"

namespace {

using namespace korvane;
namespace fs = std::filesystem;

class SilentAlerts final : public AlertPresenter {
 public:
  void ShowModalAlert(std::string_view, std::string_view) override {}
  void Beep() override {}
};

template <typename Done>
bool RunUntil(Done done, double seconds) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (static_cast<double>(timer.elapsed()) > seconds * 1000.0) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// A callsign for sender number n: "F" and base 36 digits.
std::string SyntheticCall(std::size_t n) {
  std::string digits;
  do {
    const auto d = static_cast<char>(n % 36);
    digits += d < 10 ? static_cast<char>('0' + d) : static_cast<char>('A' + d - 10);
    n /= 36;
  } while (n > 0);
  return "F" + std::string(digits.rbegin(), digits.rend());
}

// The corpus `repeat` times, each (sender, repeat) given one of `senders`
// callsigns.
std::string RenamedStream(const std::string& once, int repeat, std::size_t senders) {
  std::unordered_map<std::string_view, std::size_t> ordinal;
  std::string stream;
  stream.reserve(once.size() * static_cast<std::size_t>(repeat) * 11 / 10);
  std::size_t distinct = 0;
  for (int pass = 0; pass < repeat; ++pass) {
    for (std::size_t start = 0; start < once.size();) {
      std::size_t end = once.find('\n', start);
      if (end == std::string::npos) end = once.size();
      const std::string_view line(once.data() + start, end - start);
      const std::size_t gt = line.find('>');
      if (gt == std::string_view::npos) {
        stream.append(line);
      } else {
        const auto it = ordinal.try_emplace(line.substr(0, gt), ordinal.size()).first;
        if (pass == 0) distinct = ordinal.size();
        const std::size_t n = (it->second + static_cast<std::size_t>(pass) * std::max<std::size_t>(distinct, 1)) % senders;
        stream += SyntheticCall(n);
        stream.append(line.substr(gt));
      }
      stream += '\n';
      start = end + 1;
    }
  }
  return stream;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int repeat = 5;
  std::size_t senders = 0;
  std::string screenshot;
  std::string corpus = std::string(KORVANE_SHARED_DATA) + "/aprs/aprs-is-2012.log";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) {
      repeat = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
      screenshot = argv[++i];
    } else if (std::strcmp(argv[i], "--senders") == 0 && i + 1 < argc) {
      senders = static_cast<std::size_t>(std::max(1, std::atoi(argv[++i])));
    } else {
      corpus = argv[i];
    }
  }
  std::ifstream in(corpus, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "bench_aprs_is_feed: cannot read %s\n", corpus.c_str());
    return 1;
  }
  const std::string once((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string stream;
  if (senders > 0) {
    stream = RenamedStream(once, repeat, senders);
  } else {
    stream.reserve(once.size() * static_cast<std::size_t>(repeat));
    for (int r = 0; r < repeat; ++r) stream += once;
  }
  const auto lines = static_cast<std::uint64_t>(std::count(stream.begin(), stream.end(), '\n'));

  QApplication app(argc, argv);
  testing::FakeAprsIsServer server;
  if (!server.listening()) {
    std::fprintf(stderr, "bench_aprs_is_feed: no loopback port\n");
    return 1;
  }
  char pattern[] = "/tmp/korvane-feed-bench-XXXXXX";
  const char* made = ::mkdtemp(pattern);
  if (made == nullptr) return 1;
  const fs::path root(made);
  std::ofstream(root / "Korvane.ini") << "[APRSIS]\nHost = 127.0.0.1\nPort = " << server.port()
                                      << "\nStationCapacity = " << (senders > 0 ? kFeedStationCapacity : 65536) << "\n";
  int status = 0;
  {
    SystemClock clock;
    ApplicationState state(root.string(), clock);
    ApplicationShell shell(state);
    MainFrame frame(state, &shell);
    SilentAlerts alerts;
    frame.SetQuitConfirmation(QuitConfirmation::DoNotAsk);
    state.windows.alerts.SetPresenter(&alerts);
    shell.Start(frame);
    state.settings.callSign = "K1KVN";
    state.settings.ownLatitude = {42, 30, 0, 0, 'N'};
    state.settings.ownLongitude = {71, 15, 0, 0, 'W'};
    RecomputeOwnPosition(state.settings);
    FillReceptionSettings(state);
    {
      QtShellWiring wiring(state, shell, frame);
      AprsIsFeed& feed = *shell.internetFeed();
      using Steady = std::chrono::steady_clock;
      Steady::time_point lastTick{};
      double largestGap = 0;
      int ticks = 0;
      bool measuring = false;
      QTimer tick;
      QObject::connect(&tick, &QTimer::timeout, [&] {
        const Steady::time_point now = Steady::now();
        if (measuring && ticks > 0) {
          largestGap = std::max(largestGap, std::chrono::duration<double>(now - lastTick).count());
        }
        if (measuring) ++ticks;
        lastTick = now;
        shell.OnSecondTimer();
      });
      tick.start(1000);
      state.commands.Dispatch(kCmdOpenTcpIp);
      if (!RunUntil([&] { return server.received().find("\r\n") != std::string::npos; }, 10)) {
        std::fprintf(stderr, "bench_aprs_is_feed: no login: %s\n", feed.status().c_str());
        return 1;
      }
      server.Send("# logresp K1KVN unverified, server T2TEST\r\n");
      const std::uint64_t intakeBefore = state.reception.counters.lines;
      measuring = true;
      const Steady::time_point start = Steady::now();
      server.Send(stream);
      const bool all = RunUntil([&] { return feed.client().packetLines() >= lines; }, 600);
      const double seconds = std::chrono::duration<double>(Steady::now() - start).count();
      // Two more ticks after the stream, so that a gap at its end shows too.
      const int after = ticks + 2;
      RunUntil([&] { return ticks >= after; }, 5);
      measuring = false;
      const std::uint64_t intake = state.reception.counters.lines - intakeBefore;
      std::printf("corpus %s x%d: %llu lines, %llu through the intake%s\n", corpus.c_str(), repeat,
                  static_cast<unsigned long long>(lines), static_cast<unsigned long long>(intake),
                  all ? "" : " (INCOMPLETE)");
      std::printf("%.2f s, %.0f lines per second; stations %zu of %zu\n", seconds,
                  static_cast<double>(feed.client().packetLines()) / seconds, state.reception.stations.usedCount(),
                  state.reception.stations.capacity());
      std::printf("one-second ticks meanwhile: %d, largest gap %.3f s\n", ticks, largestGap);
      CMapWindow* map = nullptr;
      for (CWindow* w : state.windows.registry.windows()) {
        if (map == nullptr && w != nullptr && w->kind() == kKindMap) map = dynamic_cast<CMapWindow*>(w);
      }
      if (map != nullptr) {
        for (const char* what : {"zoom in", "zoom out"}) {
          const Steady::time_point zoomStart = Steady::now();
          if (what[5] == 'i') {
            map->ZoomIn(2);
          } else {
            map->ZoomOut(2);
          }
          state.windows.registry.RedrawPass();
          QApplication::processEvents(QEventLoop::AllEvents, 50);
          std::printf("%s with its redraw: %.1f ms\n", what,
                      std::chrono::duration<double, std::milli>(Steady::now() - zoomStart).count());
        }
      } else {
        std::printf("no map window open: no zoom timed\n");
      }
      if (!screenshot.empty()) {
        QApplication::processEvents(QEventLoop::AllEvents, 200);
        std::printf("screenshot %s: %s\n", screenshot.c_str(), frame.grab().save(QString::fromStdString(screenshot)) ? "saved" : "NOT saved");
      }
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      std::printf("peak RSS %.1f MB (the stream's own text %.1f MB)\n", static_cast<double>(usage.ru_maxrss) / 1024.0,
                  static_cast<double>(stream.size()) / (1024.0 * 1024.0));
      status = all && intake == lines ? 0 : 2;
      shell.ShutDown();
    }
    frame.DestroyWindows();
  }
  std::error_code ignored;
  fs::remove_all(root, ignored);
  return status;
}
