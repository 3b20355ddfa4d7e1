// Map windows: CMapWindow holds almost all of the behaviour (the map, its
// view, the display options, keys and the update order) and is never opened
// by itself; CMapWindowSqr is the window every map command opens. The
// arithmetic and drawing live in src/maps; these classes tie them to the
// window framework. They include no Qt and run in tests on the fake window
// system.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "maps/map_drawing.hpp"
#include "maps/map_records.hpp"
#include "maps/map_gestures.hpp"
#include "maps/map_view.hpp"
#include "maps/moving_map.hpp"
#include "maps/station_plotting.hpp"
#include "ui/cwindow.hpp"

namespace korvane {

class MapSystem;

inline constexpr FourCharCode kMapSubKindOrdinary = 1;
inline constexpr FourCharCode kMapSubKindCounty = 10;
inline constexpr int kMapInfoLines = 6;
inline constexpr int kMapInfoFieldWidth = 140;
inline constexpr int kMapInfoRowHeight = 13;
inline constexpr int kSizeBox = 15;
inline constexpr int kMapButtonHeight = 20;
// The selected station's symbol box at the left of the information strip.
inline constexpr int kMapSymbolBoxSize = 32;
inline constexpr int kMapSymbolBoxWidth = kMapSymbolBoxSize + 4;

// Button `index` of the strip (top to bottom) whose left edge is at `left`.
Rect MapButtonRect(int index, int left);

enum class ForcedReset { No, Yes };
enum class RedrawAfterLoad { No, Yes };

class CMapWindow : public CWindow {
 public:
  CMapWindow(MapSystem& system, std::string_view title, FourCharCode subKind);
  ~CMapWindow() override;

  // ---- CWindow slots ----
  void DoActivate() override;
  void DoUpdate(Canvas& canvas, const Rect& area) override;
  KeyHandling DoKeyDown(int key) override;
  void DoContentClick(Point p) override;
  void Resize(int width, int height) override;
  Rect GetStatusRect(int area) override;
  void SetStatusText(std::string_view text) override;
  void ButtonPressed(int previous, int pressed) override;
  void AdjustMenus() override;
  void Copy() override;
  // The mouse and the Find commands (map_window_interaction.cpp).
  void DoMouseMoved(std::optional<Point> localPt) override;
  void DoMouseUp() override;
  bool DoMouseWheel(Point p, int angleDelta) override;
  void Find() override;
  int FindAgain() override;
  void Periodic() override;

  // ---- map-window slots, in order ----
  virtual void LineDragged(Point, Point) {}
  virtual void RedrawIfPending();
  virtual bool ReadMapFileIntoWindow(const MapInfo* info, RedrawAfterLoad redraw);
  virtual InternalPoint PixelToMapPoint(Point p) const;
  virtual bool MapToPixelPoint(std::int32_t x, std::int32_t y, Point& p) const;
  virtual Point MapToPixelUnchecked(std::int32_t x, std::int32_t y) const;
  virtual bool MapToPixelWithin(std::int32_t x, std::int32_t y, int limit, Point& p) const;
  virtual void ResetView(ForcedReset forced);
  virtual void FitView();
  virtual void ZoomIn(int factor);
  virtual void ZoomOut(int factor);
  virtual void DrawExtras(Canvas&) {}
  virtual void RecomputeView();
  virtual void ComputeScales();
  virtual void DrawMap(Canvas& canvas) = 0;
  virtual void DrawLabel(Canvas& canvas, const MapLabel& label, int layerColour);
  virtual void DrawVectors(Canvas& canvas, const std::vector<MapPoint>& points);
  virtual void CreateButtons();
  virtual int ExtraPointInfo(Point, std::string& three, std::string& four) {
    three.clear();
    four.clear();
    return 0;
  }
  virtual void ShowPointInfo(Point p);
  virtual void ShowDistanceInfo(Point p);

  // ---- operations ----
  void SetView(std::int32_t left, std::int32_t right, std::int32_t top, std::int32_t bottom);
  void RedrawNow();
  void Scroll(int h, int v);
  void SetStationFilter(StationFilter filter);
  void MarkPosition(std::int32_t x, std::int32_t y, int cycles);
  void SelectStation(int index);
  // A station's position, symbol or data changed: a station not yet on
  // this map is drawn at once; one whose picture changed (it moved, turned,
  // took another symbol or label) has the window marked for the next
  // redraw pass, so no trace of its old picture stays behind.
  void StationChanged(int index);
  void DisplayMapBoundaries();
  // Draws once over the window's map, clipped to its content (an overlay
  // such as the airports that the next redraw removes).
  void DrawOverlay(const std::function<void(Canvas&, const MapView&)>& draw);

  // Grids (map_window_interaction.cpp): drawn once over the picture.
  void DrawGridSquaresNow(int level);
  void DrawWorldGridNow();
  void DrawCivilAirPatrolGridNow();
  bool alwaysGridSquares = false;
  bool alwaysCapGrid = false;

  // Moving map (map_window_moving.cpp).
  void ToggleMovingMap();
  void SetMovingMap(bool on);
  void UpdateMovingMapTitle();
  bool FollowTrackedStation();
  void RecentreMovingMap(std::int32_t x, std::int32_t y);
  // From the window configuration: the mode and the tracked call (the
  // station is looked up by its call when it is next followed).
  void RestoreMovingMap(bool on, std::string_view trackedCall);
  const MovingMapState& movingMap() const { return movingMap_; }
  MovingMapState& mutableMovingMap() { return movingMap_; }

  const MapView& view() const { return view_; }
  MapView& mutableView() { return view_; }
  const MapInfo& mapInfo() const { return info_; }
  const MapData& mapData() const { return data_; }
  bool hasMap() const { return hasMap_; }
  MapDrawOptions& mapOptions() { return mapOptions_; }
  const MapDrawOptions& mapOptions() const { return mapOptions_; }
  StationDisplayOptions& stationOptions() { return stationOptions_; }
  const StationDisplayOptions& stationOptions() const { return stationOptions_; }
  int selectedStation() const { return selectedStation_; }
  const std::array<std::string, kMapInfoLines>& infoLines() const { return infoLines_; }
  MapBounds mapBounds() const { return bounds_; }
  // The information strip below the map, and the symbol box at its left.
  Rect InformationStripRect() const;
  Rect SymbolBoxRect() const;

 protected:
  // Clears the strip, then draws the selected station's symbol box and the
  // six information lines.
  void DrawInformationStrip(Canvas& canvas);
  void DrawMapButtons(Canvas& canvas);
  void ShowMapInformation();
  void ApplyChange(ViewChange change);
  // Backspace, Home and "H": the whole map; with Control, the view of the
  // home file when it defines one.
  void ShowHomeView();
  // The grids of the always-display switches (drawing order step 4) and
  // the moving-map read-out (step 7).
  void DrawAlwaysGrids(Canvas& canvas);
  void DrawMovingMapReadout(Canvas& canvas);
  void DrawRubberBand(Canvas& canvas);
  void EraseRubberBand();
  void ReplaceRubberBand(const RubberBand& band);
  void SelectClick(Point p);
  void OpenStationOrAlertArea();
  void ZoomIntoCatalogueMap(bool smallestAtPoint, Point q);
  void FinishGesture(int step);

  MapSystem& system_;
  MapInfo info_;
  MapData data_;
  bool hasMap_ = false;
  bool lastLoadFailed_ = false;
  MapBounds bounds_ = kWholeWorld;
  MapView view_;
  MapDrawOptions mapOptions_;
  StationDisplayOptions stationOptions_;
  int selectedStation_ = -1;
  // What each station looked like when last drawn here (0: not drawn).
  std::vector<std::uint64_t> pictures_;
  int markerCount_ = 0;
  InternalPoint markerAt_;
  std::array<std::string, kMapInfoLines> infoLines_;
  bool withButtons_ = false;
  // The gesture in progress: set at the end of every content click,
  // cleared at mouse-up; the last click pixel is what Copy copies.
  bool dragActive_ = false;
  Point lastClick_;
  MapView panStart_;
  MovingMapState movingMap_;
  std::optional<Point> lastMouse_;  // the pointer's last position over the window
};

class CMapWindowSqr : public CMapWindow {
 public:
  CMapWindowSqr(MapSystem& system, std::string_view title = "Map window",
                FourCharCode subKind = kMapSubKindOrdinary);
  void DrawMap(Canvas& canvas) override;
  void DrawVectors(Canvas& canvas, const std::vector<MapPoint>& points) override;
};

}  // namespace korvane
