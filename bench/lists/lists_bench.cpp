// The station list at the size of a wide feed: the shared corpus repeated
// with its senders renamed until the table holds 200 000 stations, then the
// list rebuilt from the table, sorted by each column (from the table order
// each time), searched for a station near its end, and one 900-pixel
// screen of it drawn through the Qt canvas.
//
//   bench_lists [benchmark options]
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/line_intake.hpp"
#include "core/reception_state.hpp"
#include "platform/clock.hpp"
#include "qt/qt_canvas.hpp"
#include "ui/lists/station_list.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace {

using namespace korvane;

// Measures rebuilding, sorting, searching and drawing a very long station list. One ListRig, made
// on first use, feeds renamed corpus lines through the intake and builds the list view over the
// resulting table. The benchmarks share that rig and change its line order, so it keeps a copy of
// the table order, which they put back where their result depends on it. The rebuild benchmark
// makes the order anew and refreshes the copy.
constexpr std::size_t kStations = 200000;

// Every effect does nothing, so the timings hold the list's own work and no sound, clipboard or
// scroll bar handling.
class QuietListEffects final : public ListEffects {
 public:
  void Beep() override {}
  void ShowStatus(std::string_view) override {}
  void Alert(std::string_view) override {}
  void SetClipboardText(std::string_view) override {}
  void InvalidateAll() override {}
  void SetScrollBars(std::int32_t, std::int32_t, int, int) override {}
  void SetResizeCursor(bool) override {}
  void StoreColumnLayout(std::string_view) override {}
};

// Writes n in base 36 behind an F, so different numbers give different callsigns: 0 gives F0, 35
// gives FZ and 36 gives F10.
std::string SyntheticCall(std::size_t n) {
  std::string digits;
  do {
    const auto d = static_cast<char>(n % 36);
    digits += d < 10 ? static_cast<char>('0' + d) : static_cast<char>('A' + d - 10);
    n /= 36;
  } while (n > 0);
  return "F" + std::string(digits.rbegin(), digits.rend());
}

// The reception state and the list over it, built once for every benchmark.
struct ListRig {
  // Members are built in the order they are declared, so env exists before services takes it. The
  // view is declared after the services and effects it is given, and so is destroyed before them.
  ListRig() : state(ReceptionCapacities{kFeedStationCapacity, kDefaultPacketHistoryBytes}), services(env) {
    std::ifstream in(std::string(KORVANE_SHARED_DATA) + "/aprs/aprs-is-2012.log", std::ios::binary);
    const std::string corpus((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // This is only a warning: the loop below is then skipped and the benchmarks run over an empty
    // table.
    if (corpus.empty()) std::fprintf(stderr, "bench_lists: shared corpus not found; the list is empty\n");
    ManualClock clock(3'900'000'000u);
    NullReceptionEffects effects;
    ReceptionContext context{state, effects, clock, nullptr, nullptr};
    std::unordered_map<std::string, std::size_t> ordinal;
    std::string line;
    for (std::size_t pass = 0; !corpus.empty() && state.stations.usedCount() < kStations; ++pass) {
      for (std::size_t start = 0; start < corpus.size() && state.stations.usedCount() < kStations;) {
        std::size_t end = corpus.find('\n', start);
        if (end == std::string::npos) end = corpus.size();
        const std::string_view original(corpus.data() + start, end - start);
        start = end + 1;
        const std::size_t gt = original.find('>');
        if (gt == std::string_view::npos) continue;
        const auto it = ordinal.try_emplace(std::string(original.substr(0, gt)), ordinal.size()).first;
        // Each pass moves the numbers up by 30000, so sender 12 becomes 60012 in pass 2. Passes do
        // not share callsigns as long as the corpus has no more than 30000 senders.
        line = SyntheticCall(it->second + pass * 30000) + std::string(original.substr(gt));
        // Moving the clock for each line gives successive lines different times.
        clock.Advance(1);
        ProcessMonitoredLine(context, line, FromPort::TncPort, 'T');
      }
    }
    // The table is filled and attached before the view is created, because the table order is
    // copied from the view straight afterwards.
    services.reception = &state;
    view = std::make_unique<StationListView>(*FindStationListMember(kSubStationList), listEffects, services);
    tableOrder.assign(view->lines().begin(), view->lines().end());
  }
  // Copies over the existing lines without resizing, so the view must hold at least as many lines
  // as the saved copy.
  void RestoreTableOrder() { std::copy(tableOrder.begin(), tableOrder.end(), view->lines().begin()); }

  ReceptionState state;
  WindowEnvironment env;
  ListServices services;
  QuietListEffects listEffects;
  std::unique_ptr<StationListView> view;
  std::vector<ListLine> tableOrder;
};

ListRig& Rig() {
  // Every benchmark fetches the rig before its timed loop, so the long construction is not part of
  // a measurement.
  static ListRig rig;  // one 200 000-station table for the whole run
  return rig;
}

void BM_StationListRebuild(benchmark::State& state) {
  ListRig& rig = Rig();
  for (auto _ : state) {
    // Clearing first makes each iteration rebuild the list from nothing.
    rig.view->ClearLines();
    rig.view->Redraw();
  }
  state.counters["lines"] = static_cast<double>(rig.view->lines().lineCount());
  // Keeps the saved order matched to the lines just rebuilt, which RestoreTableOrder relies on.
  rig.tableOrder.assign(rig.view->lines().begin(), rig.view->lines().end());
}
BENCHMARK(BM_StationListRebuild)->Unit(benchmark::kMillisecond);

void BM_StationListSortByColumn(benchmark::State& state) {
  ListRig& rig = Rig();
  const auto column = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    // Without this, every iteration after the first would sort a list that is already sorted. The
    // copying is kept out of the time.
    rig.RestoreTableOrder();
    state.ResumeTiming();
    rig.view->SortBy(column);
  }
  state.counters["lines"] = static_cast<double>(rig.view->lines().lineCount());
}
BENCHMARK(BM_StationListSortByColumn)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_StationListFindNearTheEnd(benchmark::State& state) {
  ListRig& rig = Rig();
  rig.RestoreTableOrder();
  const std::int32_t last = rig.view->lines().lineCount() - 1;
  const Station* s = rig.view->StationOfLine(last);
  const std::string call = s != nullptr ? s->callsign.str() : "NONE";
  for (auto _ : state) benchmark::DoNotOptimize(rig.view->FindFrom(call, 0));
}
BENCHMARK(BM_StationListFindNearTheEnd)->Unit(benchmark::kMillisecond);

void BM_StationListDrawOneScreen(benchmark::State& state) {
  ListRig& rig = Rig();
  rig.RestoreTableOrder();
  QImage image(800, 900, QImage::Format_RGB32);
  for (auto _ : state) {
    // The canvas is made anew for each frame, so its setup is part of the measured time.
    QtCanvas canvas(image);
    rig.view->DoUpdate(canvas, Rect{.top = 0, .left = 0, .bottom = 900, .right = 800});
  }
}
BENCHMARK(BM_StationListDrawOneScreen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt needs its application object before text can be drawn into an image. It also takes its own
  // options out of argv before the benchmark library reads the rest.
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
