// "Packet Counters": a list window of the packet counters, one line per
// packet type with the selected band's total, its share of all packets and
// a bar per hour of the hour's share. V, H and T (or 2, 1 and 3) choose
// the band.
#pragma once

#include "app/statistics/packet_counters.hpp"
#include "ui/lists/list_services.hpp"
#include "ui/lists/list_view.hpp"
#include "ui/lists/list_window.hpp"

namespace korvane {

inline constexpr std::string_view kPacketCountersTitle = "Packet Counters";
inline constexpr std::string_view kPacketCountersHeader = "Type V for VHF, H for HF or T for TCP statistics";
inline constexpr int kPacketCountersHeaderHeight = 40;
inline constexpr int kPacketCountersLineHeight = 54;
inline constexpr int kHourBarBoxWidth = 96;
inline constexpr int kHourBarStep = 4;

class PacketCountersView final : public ListView {
 public:
  PacketCountersView(ListEffects& effects, ListServices& services, PacketCounters& counters);

  void DrawHeaderStrip(Canvas& canvas, const Rect& strip) override;
  void DrawLine(Canvas& canvas, std::int32_t record, std::int32_t sub, const Rect& band, DrawPurpose) override;
  std::string GetLineText(std::int32_t record, std::int32_t sub) override;
  bool KeyHook(const KeyPress& key) override;
  int LineHeightFor(const FontMetrics&) const override { return kPacketCountersLineHeight; }

 private:
  PacketCounters& counters_;
};

// Brings the counters window to the front, or opens one showing HF.
CWindow* OpenPacketCountersWindow(ListServices& services, PacketCounters& counters, int menuItem);

}  // namespace korvane
