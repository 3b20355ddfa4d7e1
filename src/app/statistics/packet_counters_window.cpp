#include "app/statistics/packet_counters_window.hpp"

#include "ui/lists/list_text_export.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

ListSetup CountersSetup() {
  ListSetup setup;
  setup.title = std::string(kPacketCountersTitle);
  setup.subKind = kSubPacketCountList;
  setup.columnTitles = {"Packet Type", "Band", "Num", "%", "Percent vs Time"};
  setup.columnWidths = {kListLeftMargin, 150, 40, 40, 40, 130};
  setup.sortable = Sortable::No;
  return setup;
}

}  // namespace

PacketCountersView::PacketCountersView(ListEffects& effects, ListServices& services, PacketCounters& counters)
    : ListView(CountersSetup(), effects, services.search), counters_(counters) {
  SetHeaderHeight(kPacketCountersHeaderHeight);
  SetFont(services.settings.minFontSize, kFacePlain);
  SetCanSave(true);
  SetCapacity(kCounterListTypes, ReportFailure::Yes);
}

void PacketCountersView::DrawHeaderStrip(Canvas& canvas, const Rect& strip) {
  canvas.ForeColourRgb(kBrushBlack);
  // The strip the list hands over ends above the column titles; the text
  // stands 22 pixels above the bottom of the whole 40-pixel header.
  canvas.MoveTo(strip.left + 5, strip.top + kPacketCountersHeaderHeight - 22);
  canvas.DrawText(kPacketCountersHeader);
}

void PacketCountersView::DrawLine(Canvas& canvas, std::int32_t record, std::int32_t, const Rect& band, DrawPurpose) {
  if (record < 0 || record >= kCounterListTypes) return;
  const int type = static_cast<int>(record);
  const CounterBand selected = counters_.selectedBand;
  const int baseline = band.bottom - 2;
  canvas.ForeColourRgb(kBrushBlack);
  const std::string cells[4] = {std::string(kPacketTypeNames[static_cast<std::size_t>(type)]),
                                std::string(CounterBandName(selected)),
                                std::to_string(counters_.Total(selected, type)),
                                PercentOfPackets(counters_, selected, type)};
  for (int i = 0; i < 4; ++i) {
    canvas.MoveTo(columns().edge(i), baseline);
    canvas.DrawText(cells[i]);
  }
  const int left = columns().edge(4);
  const Rect box{.top = band.top + 1, .left = left, .bottom = band.bottom - 1, .right = left + kHourBarBoxWidth};
  canvas.FrameRect(box);
  canvas.ForeColour(static_cast<int>(TextColour::Red));
  canvas.PenSize(2, 2);
  for (int hour = 0; hour < kCounterHours; ++hour) {
    const int height = HourBarHeight(counters_, selected, type, hour);
    if (height <= 0) continue;
    const int x = box.left + kHourBarStep * hour;
    canvas.MoveTo(x, box.bottom);
    canvas.LineTo(x, box.bottom - height);
  }
  canvas.PenSize(1, 1);
  canvas.ForeColourRgb(kBrushBlack);
}

std::string PacketCountersView::GetLineText(std::int32_t record, std::int32_t) {
  if (record < 0 || record >= kCounterListTypes) return {};
  const int type = static_cast<int>(record);
  const CounterBand selected = counters_.selectedBand;
  return TabSeparatedLine({std::string(kPacketTypeNames[static_cast<std::size_t>(type)]),
                           std::string(CounterBandName(selected)), std::to_string(counters_.Total(selected, type)),
                           PercentOfPackets(counters_, selected, type)});
}

bool PacketCountersView::KeyHook(const KeyPress& key) {
  switch (key.code) {
    case '1':
    case 'H':
    case 'h': counters_.selectedBand = CounterBand::Hf; break;
    case '2':
    case 'V':
    case 'v': counters_.selectedBand = CounterBand::Vhf; break;
    case '3':
    case 'T':
    case 't': counters_.selectedBand = CounterBand::TcpIp; break;
    default: return false;
  }
  effects().InvalidateAll();
  return true;
}

namespace {

class PacketCountersWindow final : public CListWindow {
 public:
  PacketCountersWindow(ListServices& services, PacketCounters& counters, int menuItem)
      : CListWindow(services, kPacketCountersTitle, kSubPacketCountList) {
    counters.selectedBand = CounterBand::Hf;
    SetView(std::make_unique<PacketCountersView>(*this, services, counters));
    SetMenuItem(menuItem);
  }
};

}  // namespace

CWindow* OpenPacketCountersWindow(ListServices& services, PacketCounters& counters, int menuItem) {
  if (CWindow* open = services.windows.registry.FindWindow(kKindList, kSubPacketCountList, {}, BringToFront::Yes)) {
    return open;
  }
  return OpenWindow(std::make_unique<PacketCountersWindow>(services, counters, menuItem));
}

}  // namespace korvane
