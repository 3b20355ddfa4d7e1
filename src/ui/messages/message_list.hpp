// The "Message List" window (CMessageListWindow): every record of the message
// table as a line, filtered by six header buttons, coloured by its state,
// sortable by column, with single keys that cancel, restart, acknowledge by
// hand, resend, reply to and forward messages (the messaging side's
// message commands do the changes).
//
// Lines hold message record indices, never pointers. Records move when the
// table is compacted or its four oldest records are dropped, so the list
// compares the table's layout generation with the one its lines were built
// for before it draws, copies, finds or acts on a line: when the table moved,
// the lines are rebuilt first (and the selection, which named the old
// positions, goes). A stale line never shows or changes a record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/lists/list_view.hpp"
#include "ui/lists/list_window.hpp"
#include "ui/messages/message_list_columns.hpp"
#include "ui/messages/message_list_filter.hpp"
#include "ui/messages/message_services.hpp"

namespace korvane {

inline constexpr std::string_view kMessageListTitle = "Message List";
inline constexpr int kFilterButtonWidth = 75;
inline constexpr int kStripButtonHeight = 20;
// The second row of the strip: "Auto Scroll" with "ON"/"OFF" beside it, then
// "Auto Answer Messages" with the auto-answer state beside it.
inline constexpr int kAutoScrollButtonLeft = 2;
inline constexpr int kAutoScrollButtonWidth = 90;
inline constexpr int kAutoAnswerButtonLeft = 132;
inline constexpr int kAutoAnswerButtonWidth = 160;
inline constexpr int kStripStateGap = 6;
inline constexpr std::string_view kAutoScrollLabel = "Auto Scroll";
inline constexpr std::string_view kAutoAnswerButtonLabel = "Auto Answer Messages";
inline constexpr std::string_view kNegativeLineCount = "lineCount < 0";
inline constexpr std::string_view kUpdateCountSource = "CMessageListWindow::UpdateMessageWindowCount";
// A selected text longer than this is shown on two lines.
inline constexpr std::size_t kSelectedTextOneLine = 35;
inline constexpr std::size_t kSelectedTextSplitReach = 10;

// The header strip's height for a list font size: size x 8 + 60 pixels.
constexpr int MessageHeaderHeight(int fontSize) { return fontSize * 8 + 60; }

enum class LineRebuild { Continue, FromStart };

class MessageListView final : public ListView {
 public:
  MessageListView(ListEffects& effects, MessageServices& services);

  // Builds the lines from the table: from record 0 when asked or when there
  // are no lines, else from the first record not yet examined. Returns the
  // line count.
  std::int32_t UpdateMessageWindowCount(LineRebuild rebuild);
  // When the table's records moved since the lines were built, rebuilds
  // them from the start. Returns whether it did.
  bool SyncWithTable();
  // The incremental update (the redraw pass).
  void Redraw() override;
  // One record changed: the incremental update, then its line (or the
  // window) redrawn; with auto scroll on, scrolled to the last line.
  void RowRefresh(int record);
  // Every line built again (after "Clear Messages" and moves of the table).
  void Rebuild();

  void DrawHeaderStrip(Canvas& canvas, const Rect& strip) override;
  void DrawLine(Canvas& canvas, std::int32_t record, std::int32_t sub, const Rect& band, DrawPurpose) override;
  std::string GetLineText(std::int32_t record, std::int32_t sub) override;
  void LineSelected(std::int32_t record, std::int32_t sub) override;
  bool KeyHook(const KeyPress& key) override;
  void SortBy(int column) override;
  std::int32_t FindFrom(std::string_view text, std::int32_t start) override;

  // A filter button: a different filter rebuilds the lines; the delays are
  // shown while Control is held at the press.
  void ChooseFilter(MessageFilter filter, bool controlHeld);
  void ToggleAutoScroll();

  MessageFilter filter() const { return filter_; }
  bool showDelays() const { return showDelays_; }
  bool autoScroll() const { return autoScroll_; }
  const ThreadCalls& thread() const { return thread_; }
  std::int32_t nextRecord() const { return nextRecord_; }
  const std::string& ownBaseCallsign() const { return ownBase_; }

  // The record a line index names, or nullptr: out of range, not in use,
  // or the table moved since the lines were built.
  const MessageRecord* RecordAt(std::int32_t record) const;
  const MessageRecord* RecordOfLine(std::int32_t line) const;
  MessageShowContext ShowContext() const;

  // What the header strip shows: the current line's "FROM: %s TO: %s" and
  // its text on one or two lines (nothing without a current record), the
  // auto-answer state and the auto-scroll state.
  std::vector<std::string> SelectedMessageTexts() const;
  std::string AutoAnswerText() const;
  std::string AutoScrollText() const { return autoScroll_ ? "ON" : "OFF"; }

 private:
  MessageTable* Table() const { return services_.table(); }
  bool Stale() const;
  void ApplyKey(char action, bool& stop);
  void OpenComposerWith(std::string_view addressee, std::string_view text);

  MessageServices& services_;
  MessageFilter filter_ = MessageFilter::All;
  MessageFilter previousFilter_ = MessageFilter::All;
  ThreadCalls thread_;
  std::int32_t nextRecord_ = 0;
  bool showDelays_ = false;
  bool autoScroll_ = false;
  MessageColumn sortKey_ = MessageColumn::From;
  std::string ownBase_;
  std::uint32_t builtGeneration_ = 0;
};

class CMessageListWindow final : public CListWindow {
 public:
  explicit CMessageListWindow(MessageServices& services);

  MessageListView& messages() const { return static_cast<MessageListView&>(*view()); }
  int filterButton(MessageFilter filter) const { return filterButtons_[static_cast<std::size_t>(filter)]; }
  int autoScrollButton() const { return autoScrollButton_; }
  int autoAnswerButton() const { return autoAnswerButton_; }

  // Every event that reads lines first rebuilds them when the table moved.
  void DoUpdate(Canvas& canvas, const Rect& area) override;
  KeyHandling DoKeyDown(int key) override;
  void DoContentClick(Point p) override;
  void Copy() override;
  int FindAgain() override;
  void Find() override;
  void Print() override;
  int WriteText(std::string& text) override;
  int WriteHtml(std::string& text) override;
  // The filter buttons (by their index among the filters).
  void ControlHit(int controlId, int index) override;
  // The filter buttons, "Auto Scroll" and "Auto Answer Messages".
  void ButtonPressed(int previous, int pressed) override;
  void LayoutButtons() override;

 private:
  void HighlightFilter();

  MessageServices& services_;
  std::array<int, kMessageFilterCount> filterButtons_{};
  int autoScrollButton_ = -1;
  int autoAnswerButton_ = -1;
};

// Brings the message list to the front, or creates it when there is none.
CWindow* OpenMessageList(MessageServices& services);
// The open message list's view, or nullptr.
MessageListView* FindMessageList(ListServices& services);
// The row refresh of one record (a record changed).
void MessageRowRefresh(ListServices& services, int record);
// The lines rebuilt and the window redrawn (records moved or went).
void RebuildMessageList(ListServices& services);
// The whole window redrawn.
void RefreshMessageList(ListServices& services);

}  // namespace korvane
