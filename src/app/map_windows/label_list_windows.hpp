// The two label lists of the Lists menu:
//
// "Global Labels" ('GLBL'): the global label layer that every map draws,
// one line per label, with "Reload" in its header strip to read the label
// files again. Sorting reorders the layer itself, which is also the order
// the maps draw it in.
//
// "Map Labels" ('MPLB'): the labels of one map file, read whole and kept by
// the window; while it is the front window, a map chosen in the Maps menu
// is shown in it.
//
// A double click or Return finds the label on the open map windows (the
// smallest view that holds it comes forward, a beep when none does). Only
// one of each exists.
#pragma once

#include <string>
#include <vector>

#include "maps/map_records.hpp"
#include "ui/lists/list_view.hpp"
#include "ui/lists/list_window.hpp"

namespace korvane {

class MapSystem;

inline constexpr int kLabelListWidth = 400;
inline constexpr int kLabelListHeight = 300;
inline constexpr int kGlobalLabelHeaderHeight = 80;
inline constexpr int kMapLabelHeaderHeight = 100;
inline constexpr int kReloadButtonWidth = 110;
inline constexpr std::string_view kNoGlobalLabels = "No Global Labels present";
inline constexpr std::string_view kLabelCopyNotFinished = "Sorry, not finished for this window type";

class GlobalLabelListView final : public ListView {
 public:
  GlobalLabelListView(ListEffects& effects, MapSystem& maps);

  void Redraw() override;
  void DrawHeaderStrip(Canvas& canvas, const Rect& strip) override;
  void DrawLine(Canvas& canvas, std::int32_t record, std::int32_t sub, const Rect& band, DrawPurpose) override;
  std::string GetLineText(std::int32_t record, std::int32_t sub) override;
  void OpenLine(std::int32_t record, std::int32_t sub, std::int32_t line, std::int32_t selectedCount,
                unsigned modifiers) override;
  void SortBy(int column) override;

 private:
  std::vector<MapLabel>* Labels() const;
  MapSystem& maps_;
};

class CGlobalLabelListWindow final : public CListWindow {
 public:
  explicit CGlobalLabelListWindow(MapSystem& maps);
  void ButtonPressed(int previous, int pressed) override;
  void LayoutButtons() override;
  GlobalLabelListView& list() const { return static_cast<GlobalLabelListView&>(*view()); }
  int reloadButton() const { return reloadButton_; }

 private:
  MapSystem& maps_;
  int reloadButton_ = -1;
};

void OpenGlobalLabelListWindow(MapSystem& maps);

class MapLabelListView final : public ListView {
 public:
  MapLabelListView(ListEffects& effects, MapSystem& maps);

  // TakeRecord: reads the whole map and keeps its labels; "Not enough
  // memory" when the map cannot be read. False then.
  bool TakeRecord(const MapInfo& map);
  const std::vector<MapLabel>& labels() const { return labels_; }
  const std::string& mapName() const { return mapName_; }

  void DrawHeaderStrip(Canvas& canvas, const Rect& strip) override;
  void DrawLine(Canvas& canvas, std::int32_t record, std::int32_t sub, const Rect& band, DrawPurpose) override;
  std::string GetLineText(std::int32_t record, std::int32_t sub) override;
  void OpenLine(std::int32_t record, std::int32_t sub, std::int32_t line, std::int32_t selectedCount,
                unsigned modifiers) override;
  void SortBy(int column) override;
  std::int32_t FindFrom(std::string_view text, std::int32_t start) override;

 private:
  const MapLabel* LabelOf(std::int32_t record) const;
  MapSystem& maps_;
  std::vector<MapLabel> labels_;
  std::string mapName_;
};

class CMapLabelListWindow final : public CListWindow {
 public:
  explicit CMapLabelListWindow(MapSystem& maps);
  // Shows the labels of `map` and retitles the window "Map Labels - name".
  void TakeRecord(const MapInfo& map);
  MapLabelListView& list() const { return static_cast<MapLabelListView&>(*view()); }
};

// "Map Label List": brings the open one forward, else opens one showing the
// front map window's map when the front window is a map window.
void OpenMapLabelListWindow(MapSystem& maps);
// The open map label list when it is the front window (the Maps menu then
// shows the chosen map in it), else nullptr.
CMapLabelListWindow* FrontMapLabelList(MapSystem& maps);

}  // namespace korvane
