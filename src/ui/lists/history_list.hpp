// The packet history window "History List": every record of the packet
// history, newest at the bottom, coloured by the port it came from.
//
// Lines hold the offsets of their records in the history buffer, never
// pointers. A trim of the buffer moves the records, so the window is
// rebuilt at once (NoticeHistoryTrimmed), and a line whose offset no longer
// starts a whole record draws nothing rather than moved text.
#pragma once

#include "core/packet_history.hpp"
#include "ui/lists/list_services.hpp"
#include "ui/lists/list_view.hpp"
#include "ui/lists/list_window.hpp"
#include "ui/lists/lists_menu_commands.hpp"

namespace korvane {

inline constexpr int kHistoryHeaderHeight = 40;
inline constexpr int kHistoryReservedLines = 10;
inline constexpr int kHistoryColumnWidth = 1200;

// The text colour of a history line by its port code: "1"/"H"/"h" red,
// "2"/"V"/"v" blue, "3"/"T" green, "Q" (sent by the program) magenta, else black.
TextColour HistoryPortColour(char portCode);

class HistoryListView final : public ListView {
 public:
  HistoryListView(ListEffects& effects, ListServices& services);

  bool autoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool on) { autoScroll_ = on; }

  // Rebuilds the lines; the list follows the newest record while the user
  // has it in view, and stays where the user scrolled otherwise.
  void Redraw() override;
  void LayoutChanged() override;
  void DrawHeaderStrip(Canvas& canvas, const Rect& strip) override;
  void DrawLine(Canvas& canvas, std::int32_t record, std::int32_t sub, const Rect& band, DrawPurpose) override;
  std::string GetLineText(std::int32_t record, std::int32_t sub) override;
  std::int32_t FindFrom(std::string_view text, std::int32_t start) override;

 private:
  const PacketHistory* History() const;
  bool RecordAtLine(std::int32_t offset, PacketHistoryRecord& record) const;

  ListServices& services_;
  bool autoScroll_ = true;
  bool followsNewest_ = true;  // the newest record was in view at the last rebuild
};

// Brings the history window to the front or creates it.
CWindow* OpenHistoryList(ListServices& services);
// The open history window's view, or nullptr.
HistoryListView* FindHistoryList(ListServices& services);

// AppendPacketHistory's notice: the history window shows the new record
// (rebuilt and scrolled to the end with auto scroll on, else marked for
// the redraw pass), and the station information window of `source` is
// marked for the redraw pass.
void NoticeHistoryAppended(ListServices& services, std::string_view source, int stationIndex);
// The history was trimmed or cleared: every history and station
// information window rebuilds now.
void NoticeHistoryTrimmed(ListServices& services);

}  // namespace korvane
