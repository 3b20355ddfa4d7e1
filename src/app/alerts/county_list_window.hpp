// The "NWS-Counties List" window: one line per county of the alert county
// list with its alert, blue for active alerts while weather-service
// messaging is on. Sorting sorts the county list itself. Its buttons clear
// the selected counties' alarms, or, with messaging on, send live alerts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/alerts/county_list.hpp"
#include "ui/lists/list_view.hpp"
#include "ui/lists/list_window.hpp"

namespace korvane {

class AlertSystem;

inline constexpr int kCountyListColumns = 5;
inline constexpr std::string_view kCountiesTitle = "NWS-Counties List";
inline constexpr std::string_view kCountiesSaveName = "Regions.txt";
inline constexpr std::string_view kLiveAlertCaution = "CAUTION: These buttons send out LIVE NWS alarms";

enum class CountyColumn { Name = 0, Status = 1, Type = 2, Expires = 3, Who = 4 };

// Name, alert type name, event text, expiry text, sender.
std::array<std::string, kCountyListColumns> CountyListCells(const CountyRecord& county);
// Copy: name, tab, alert type name, tab, sender.
std::string CountyLineText(const CountyRecord& county);
// Sorts the list by a column: names; alert type, highest first; event
// text; expiry time, earliest first; sender. Empty texts after filled
// ones, equal keys by name.
void SortCounties(CountyList& list, CountyColumn column);

class CountyListView final : public ListView {
 public:
  CountyListView(ListEffects& effects, AlertSystem& alerts, ListSearch& search);

  void Redraw() override;
  void DrawHeaderStrip(Canvas& canvas, const Rect& strip) override;
  void DrawLine(Canvas& canvas, std::int32_t record, std::int32_t sub, const Rect& band, DrawPurpose) override;
  std::string GetLineText(std::int32_t record, std::int32_t sub) override;
  void OpenLine(std::int32_t record, std::int32_t sub, std::int32_t line, std::int32_t selectedCount,
                unsigned modifiers) override;
  void SortBy(int column) override;
  std::int32_t FindFrom(std::string_view text, std::int32_t start) override;

  // The county indices of the selected lines, in list order.
  std::vector<int> SelectedCounties() const;
  void UpdateHeader();

 private:
  AlertSystem& alerts_;
};

class CCountyListWindow final : public CListWindow {
 public:
  explicit CCountyListWindow(AlertSystem& alerts);
  void ButtonPressed(int previous, int pressed) override;
  void DoUpdate(Canvas& canvas, const Rect& area) override;
  CountyListView& list() const { return static_cast<CountyListView&>(*view()); }
  // The buttons for the messaging switch: "Clear All Alarms", or the five sending buttons.
  void LayOutButtons();
  bool sendingButtons() const { return sendingButtons_; }

 private:
  AlertSystem& alerts_;
  bool sendingButtons_ = false;
};

}  // namespace korvane
