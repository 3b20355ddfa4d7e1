// The "NTS Messages" window: one line per radiogram of the store, not
// sortable, with the count in its header strip. Opening a line opens that
// radiogram's window.
#pragma once

#include <array>
#include <string>

#include "core/radiograms/radiogram_store.hpp"
#include "ui/lists/list_view.hpp"
#include "ui/lists/list_window.hpp"

namespace korvane {

class AlertSystem;

inline constexpr int kRadiogramListColumns = 13;
inline constexpr std::string_view kRadiogramListTitle = "NTS Messages";

// Identifier, sender, addressee, time received, number, precedence,
// handling, station of origin, destination, date filed, time filed, check,
// actual check.
std::array<std::string, kRadiogramListColumns> RadiogramListCells(const RadiogramRecord& radiogram);
// Copy: identifier, sender and addressee joined by tabs.
std::string RadiogramLineText(const RadiogramRecord& radiogram);
// "Total NTS Messages = %ld".
std::string RadiogramListStatus(std::size_t count);

class RadiogramListView final : public ListView {
 public:
  RadiogramListView(ListEffects& effects, AlertSystem& alerts, ListSearch& search);

  void Redraw() override;
  void DrawHeaderStrip(Canvas& canvas, const Rect& strip) override;
  void DrawLine(Canvas& canvas, std::int32_t record, std::int32_t sub, const Rect& band, DrawPurpose) override;
  std::string GetLineText(std::int32_t record, std::int32_t sub) override;
  void OpenLine(std::int32_t record, std::int32_t sub, std::int32_t line, std::int32_t selectedCount,
                unsigned modifiers) override;

 private:
  AlertSystem& alerts_;
};

class CRadiogramListWindow final : public CListWindow {
 public:
  explicit CRadiogramListWindow(AlertSystem& alerts);
};

}  // namespace korvane
