// Draws a 1280 x 800 map window with the shipped world map and 10 000
// stations through the Qt canvas, and reports milliseconds per frame.
//
//   bench_mapdraw                          the benchmark
//   bench_mapdraw --png out.png [W S E N]  one frame saved (view in degrees)
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "maps/map_drawing.hpp"
#include "maps/map_file.hpp"
#include "maps/map_view.hpp"
#include "qt/qt_canvas.hpp"

namespace {

using namespace korvane;

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

MapData LoadMap(const std::string& path, MapInfo& info) {
  info.hostPath = path;
  MapData data;
  SilentMapReadEffects effects;
  if (!ReadMapFile(info, data, effects)) std::fprintf(stderr, "cannot read %s\n", path.c_str());
  return data;
}

MapView WorldView(const MapInfo& info) {
  MapView view;
  view.content = MapContentRect(kWidth, kHeight, false);
  InternalPoint selected;
  ResetView(view, {info.west, info.east, info.north, info.south}, selected, true);
  return view;
}

void BM_DrawWorldMap(benchmark::State& state) {
  MapInfo info;
  const MapData map = LoadMap(std::string(KORVANE_SOURCE_DIR) + "/data/Maps/0World.map", info);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  MapView view = WorldView(info);
  MapDrawOptions options;
  for (auto _ : state) {
    QtCanvas canvas(image);
    DrawMapLayers(canvas, view, map, options);
    benchmark::ClobberMemory();
  }
  state.counters["ms/frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawWorldMap)->Unit(benchmark::kMillisecond);

int SavePng(int argc, char** argv) {
  MapInfo info;
  const std::string file = argc > 7 ? argv[7] : std::string(KORVANE_SOURCE_DIR) + "/data/Maps/0World.map";
  const MapData map = LoadMap(file, info);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  MapView view = WorldView(info);
  if (argc >= 7) {
    SetView(view, XFromLongitude(std::atof(argv[3])), XFromLongitude(std::atof(argv[5])),
            YFromLatitude(std::atof(argv[6])), YFromLatitude(std::atof(argv[4])));
  }
  MapDrawOptions options;
  QtCanvas canvas(image);
  DrawMapLayers(canvas, view, map, options);
  return image.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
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
