// Draws a 1280 x 800 map window with the shipped world map and 10 000
// stations through the Qt canvas; the time per iteration is the time per
// frame, in milliseconds.
//
//   bench_mapdraw                       the benchmarks
//   bench_mapdraw --png OUT [W S E N] [MAP] [--replay N]
//       one frame saved as PNG: the view in degrees (west, south, east,
//       north), the map file, and the stations of the first N lines of the
//       shared APRS-IS capture (read in place, never copied).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/line_intake.hpp"
#include "core/reception_effects.hpp"
#include "core/reception_state.hpp"
#include "maps/map_drawing.hpp"
#include "maps/map_file.hpp"
#include "maps/map_view.hpp"
#include "maps/station_plotting.hpp"
#include "platform/clock.hpp"
#include "qt/qt_canvas.hpp"

namespace {

using namespace korvane;

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kStations = 10000;

const char* const kSymbols = "->k_#&OYsu[bjv!^'";

MapData LoadMap(const std::string& path, MapInfo& info) {
  info.hostPath = path;
  MapData data;
  SilentMapReadEffects effects;
  if (!ReadMapFile(info, data, effects)) std::fprintf(stderr, "cannot read %s\n", path.c_str());
  return data;
}

MapView WorldView(const MapInfo& info) {
  MapView view;
  view.SetContent(MapContentRect(kWidth, kHeight, false));
  InternalPoint selected;
  ResetView(view, {info.west, info.east, info.north, info.south}, selected, true);
  return view;
}

// Stations spread over the land-heavy latitudes, with a course and speed
// on every third and a call sign each.
void FillStations(StationTable& table, int count) {
  std::mt19937 random(42);
  std::uniform_real_distribution<double> lat(-50, 70), lon(-170, 175);
  for (int i = 0; i < count; ++i) {
    const std::string call = "K" + std::to_string(i) + "XX-" + std::to_string(i % 16);
    const int index = table.Claim(call);
    if (index < 0) break;
    Station& s = table[index];
    s.status = StationStatus::InUse;
    s.viewValue = -1;
    s.symbolTable = i % 5 == 0 ? '\\' : '/';
    s.symbolCode = kSymbols[i % 17];
    s.longitude = XFromLongitude(lon(random));
    s.latitude = YFromLatitude(lat(random));
    if (i % 3 == 0) {
      s.course = static_cast<std::int16_t>(i % 360);
      s.speed = static_cast<std::int16_t>(5 + i % 40);
    }
  }
}

void DrawFrame(QImage& image, MapView& view, const MapData& map, StationTable* stations,
               StampCache* stamps = nullptr) {
  QtCanvas canvas(image, stamps);
  canvas.ClipRect(view.content());
  DrawMapLayers(canvas, view, map, MapDrawOptions{});
  canvas.ClipNone();
  if (stations != nullptr) DrawStations(canvas, view, *stations, StationDisplayOptions{}, 0);
}

void BM_WorldMapOnly(benchmark::State& state) {
  MapInfo info;
  const MapData map = LoadMap(std::string(KORVANE_SOURCE_DIR) + "/data/Maps/0World.map", info);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  MapView view = WorldView(info);
  for (auto _ : state) DrawFrame(image, view, map, nullptr);
}
BENCHMARK(BM_WorldMapOnly)->Unit(benchmark::kMillisecond);

void BM_WorldMapAnd10000Stations(benchmark::State& state) {
  MapInfo info;
  const MapData map = LoadMap(std::string(KORVANE_SOURCE_DIR) + "/data/Maps/0World.map", info);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  MapView view = WorldView(info);
  StationTable stations(kStations + 16);
  FillStations(stations, kStations);
  for (auto _ : state) DrawFrame(image, view, map, &stations);
}
BENCHMARK(BM_WorldMapAnd10000Stations)->Unit(benchmark::kMillisecond);

// The same frame at the sizes of a wide feed: 1 000 to 200 000 stations.
void BM_WorldMapAndStations(benchmark::State& state) {
  MapInfo info;
  const MapData map = LoadMap(std::string(KORVANE_SOURCE_DIR) + "/data/Maps/0World.map", info);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  MapView view = WorldView(info);
  const auto count = static_cast<int>(state.range(0));
  StationTable stations(static_cast<std::size_t>(count) + 16);
  FillStations(stations, count);
  StampCache stamps;  // as the map window's widget keeps it
  for (auto _ : state) DrawFrame(image, view, map, &stations, &stamps);
}
BENCHMARK(BM_WorldMapAndStations)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// The first `lines` lines of the shared capture through the real intake.
void Replay(ReceptionState& state, int lines) {
  std::ifstream in(std::string(KORVANE_SHARED_DATA) + "/aprs/aprs-is-2012.log", std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "shared capture not found; no stations\n");
    return;
  }
  ReceptionEffects effects;
  ManualClock clock;
  ReceptionContext context{state, effects, clock};
  std::string line;
  for (int i = 0; i < lines && std::getline(in, line); ++i) {
    ProcessMonitoredLine(context, line, FromPort::Program, '3');
  }
}

int SavePng(int argc, char** argv) {
  std::string out = argv[2];
  std::vector<std::string> rest;
  int replay = 0;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--replay") == 0 && i + 1 < argc) {
      replay = std::atoi(argv[++i]);
    } else {
      rest.emplace_back(argv[i]);
    }
  }
  MapInfo info;
  const std::string file = rest.size() > 4 ? rest[4] : std::string(KORVANE_SOURCE_DIR) + "/data/Maps/0World.map";
  const MapData map = LoadMap(file, info);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  MapView view = WorldView(info);
  if (rest.size() >= 4) {
    view.SetEdges(XFromLongitude(std::atof(rest[0].c_str())), XFromLongitude(std::atof(rest[2].c_str())),
                  YFromLatitude(std::atof(rest[3].c_str())), YFromLatitude(std::atof(rest[1].c_str())));
  }
  ReceptionCapacities capacities;
  capacities.stations = 6000;
  ReceptionState state(capacities);
  if (replay > 0) Replay(state, replay);
  DrawFrame(image, view, map, replay > 0 ? &state.stations : nullptr);
  std::fprintf(stderr, "%zu stations\n", state.stations.usedCount());
  return image.save(QString::fromLocal8Bit(out.c_str())) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc >= 3 && std::strcmp(argv[1], "--png") == 0) return SavePng(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
