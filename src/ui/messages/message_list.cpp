#include "ui/messages/message_list.hpp"

#include <algorithm>
#include <cctype>

#include "ui/lists/list_text_export.hpp"
#include "ui/lists/lists_menu_commands.hpp"
#include "ui/lists/station_list_format.hpp"
#include "core/messaging/message_commands.hpp"
#include "core/messaging/message_text.hpp"
#include "ui/messages/message_characters.hpp"
#include "ui/messages/new_message_dialog.hpp"
#include "ui/program_error.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

ListSetup MessageListSetup() {
  ListSetup setup;
  setup.title = std::string(kMessageListTitle);
  setup.subKind = kSubMessageList;
  setup.sortable = Sortable::Yes;
  setup.columnWidths.push_back(kMessageListMargin);
  for (const MessageColumnRow& row : MessageColumns()) {
    setup.columnTitles.emplace_back(row.title);
    setup.columnWidths.push_back(row.width);
  }
  return setup;
}

// The key actions, by the upper-cased key.
constexpr char kCancelKey = 'D';   // Backspace or Delete
constexpr char kRestartKey = 'B';  // Control-B, "X" or "\"
constexpr char kHandAckKey = '=';
constexpr char kSendNowKey = 'N';
constexpr char kReplyKey = 'R';
constexpr char kSendToKey = 'S';
constexpr char kForwardKey = 'F';

// The action of a key, or 0 for a key the list does not take.
char KeyAction(const KeyPress& key) {
  if (key.Has(kModNavigationKey)) return 0;
  const char control = ControlLetter(key);
  if (control == 'B' || (control == 0 && key.code == 2)) return kRestartKey;
  if (control != 0) return 0;  // the window's Control-key shortcuts
  if (key.code == list_key::kBackspace || key.code == list_key::kDelete) return kCancelKey;
  if (key.code <= 0 || key.code >= 128) return 0;
  const char c = static_cast<char>(std::toupper(key.code));
  switch (c) {
    case 'X':
    case '\\': return kRestartKey;
    case kHandAckKey:
    case kSendNowKey:
    case kReplyKey:
    case kSendToKey:
    case kForwardKey: return c;
    default: return 0;
  }
}

// A text longer than 35 characters on two lines: the first space from the
// middle character onwards, within 10 characters, ends the first line; the
// rest after it is the second. Without one the cut falls 10 characters
// after the middle. Cuts fall between whole characters.
std::vector<std::string> SplitSelectedText(std::string_view text) {
  const std::vector<std::size_t> starts = CharacterStarts(text);
  const std::size_t count = starts.size() - 1;
  if (count <= kSelectedTextOneLine) return {std::string(text)};
  const std::size_t middle = count / 2;
  for (std::size_t k = middle; k < middle + kSelectedTextSplitReach && k < count; ++k) {
    if (text[starts[k]] == ' ') {
      return {std::string(text.substr(0, starts[k])), std::string(text.substr(starts[k + 1]))};
    }
  }
  const std::size_t cut = starts[std::min(middle + kSelectedTextSplitReach, count)];
  return {std::string(text.substr(0, cut)), std::string(text.substr(cut))};
}

}  // namespace

// ---- MessageListView ----

MessageListView::MessageListView(ListEffects& effects, MessageServices& services)
    : ListView(MessageListSetup(), effects, services.lists.search), services_(services) {
  SetFindable(true);
  SetCanSave(true);
  SetHeaderHeight(MessageHeaderHeight(fontSize()));
  const MessageTable* table = Table();
  SetCapacity(table != nullptr ? static_cast<std::int32_t>(table->capacity()) : 0, ReportFailure::Yes);
  ClearLines();
  ownBase_ = OwnBaseCallsign(services_.ownCallsign());
  UpdateMessageWindowCount(LineRebuild::FromStart);
}

bool MessageListView::Stale() const {
  const MessageTable* table = Table();
  return table != nullptr && table->layoutGeneration() != builtGeneration_;
}

const MessageRecord* MessageListView::RecordAt(std::int32_t record) const {
  const MessageTable* table = Table();
  if (table == nullptr || Stale() || !table->ValidIndex(record)) return nullptr;
  return &(*table)[record];
}

const MessageRecord* MessageListView::RecordOfLine(std::int32_t line) const {
  if (!lines().Valid(line)) return nullptr;
  return RecordAt(lines().line(line).record);
}

MessageShowContext MessageListView::ShowContext() const {
  MessageShowContext context;
  context.ownCallsign = services_.ownCallsign();
  context.showDelays = showDelays_;
  context.bandShown = services_.composer != nullptr && services_.composer->Ports().SeveralWaysOut();
  return context;
}

std::int32_t MessageListView::UpdateMessageWindowCount(LineRebuild rebuild) {
  MessageTable* table = Table();
  ListLines& l = lines();
  if (table == nullptr) return l.lineCount();
  // Entering Thread takes its two callsigns from the current line.
  if (filter_ == MessageFilter::Thread) {
    if (previousFilter_ != MessageFilter::Thread) {
      const MessageRecord* current = Stale() ? nullptr : RecordOfLine(l.currentLine());
      thread_ = current != nullptr ? ThreadCalls{current->sender.str(), current->addressee.str()} : ThreadCalls{};
    }
  } else {
    thread_ = ThreadCalls{};
  }
  previousFilter_ = filter_;

  const bool fromStart = rebuild == LineRebuild::FromStart || l.lineCount() == 0 || Stale();
  std::int32_t count = fromStart ? 0 : l.lineCount();
  if (count < 0) {
    effects().Beep();
    effects().Alert(ProgramErrorText(kNegativeLineCount, kUpdateCountSource));
    return count;
  }
  std::int32_t index = fromStart ? 0 : nextRecord_;
  const MessageFilterContext filterContext{ownBase_, &thread_};
  const auto capacity = static_cast<std::int32_t>(table->capacity());
  for (; count < l.capacity() && index < capacity; ++index) {
    const MessageRecord& r = (*table)[index];
    if (r.sender.empty()) break;
    if (!PassesMessageFilter(r, filter_, filterContext)) continue;
    l.line(count) = ListLine{count, index, 0, {0, 0}, false, true};
    ++count;
  }
  nextRecord_ = index;
  builtGeneration_ = table->layoutGeneration();
  const std::int32_t topBefore = l.topLine();
  SetLineCount(count);
  if (topBefore >= count && topBefore > 0) effects().InvalidateAll();
  return count;
}

bool MessageListView::SyncWithTable() {
  if (!Stale()) return false;
  UpdateMessageWindowCount(LineRebuild::FromStart);
  effects().InvalidateAll();
  return true;
}

void MessageListView::Redraw() {
  const std::int32_t before = lines().lineCount();
  const bool rebuilt = SyncWithTable();
  const std::int32_t after = UpdateMessageWindowCount(LineRebuild::Continue);
  if (rebuilt || after != before) effects().InvalidateAll();
}

void MessageListView::RowRefresh(int record) {
  Redraw();
  for (std::int32_t i = 0; i < lines().lineCount(); ++i) {
    if (lines().line(i).record == record) lines().line(i).changed = true;
  }
  effects().InvalidateAll();
  if (autoScroll_) ScrollToEnd();
}

void MessageListView::Rebuild() {
  UpdateMessageWindowCount(LineRebuild::FromStart);
  effects().InvalidateAll();
}

// ---- Drawing and texts ----

std::vector<std::string> MessageListView::SelectedMessageTexts() const {
  const MessageRecord* r = RecordOfLine(lines().currentLine());
  if (r == nullptr) return {};
  std::vector<std::string> texts{ListText("FROM: %s TO: %s", r->sender.str().c_str(), r->addressee.str().c_str())};
  for (std::string& part : SplitSelectedText(r->text.view())) texts.push_back(std::move(part));
  return texts;
}

std::string MessageListView::AutoAnswerText() const {
  AutoAnswerSettings autoAnswer;
  if (services_.composer != nullptr) {
    autoAnswer = services_.composer->AutoAnswer();
  } else if (services_.lists.reception != nullptr) {
    const MessageSettings& m = services_.lists.reception->settings.messaging;
    autoAnswer = AutoAnswerSettings{m.autoAnswer == Switch::On, m.autoAnswerText};
  }
  return autoAnswer.enabled ? "Auto Answer enabled:" + autoAnswer.text : std::string("Auto Answer disabled");
}

void MessageListView::DrawHeaderStrip(Canvas& canvas, const Rect& strip) {
  const FontMetrics m = canvas.GetFontMetrics();
  const int row = m.ascent + m.descent + m.leading + 3;
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  // Beside the strip buttons of the second row (see CMessageListWindow::LayoutButtons).
  const int buttonRow = strip.top + 4 + kStripButtonHeight;
  const int buttonBaseline = buttonRow + (kStripButtonHeight + m.ascent - m.descent) / 2;
  canvas.MoveTo(strip.left + kAutoScrollButtonLeft + kAutoScrollButtonWidth + kStripStateGap, buttonBaseline);
  canvas.DrawText(AutoScrollText());
  canvas.MoveTo(strip.left + kAutoAnswerButtonLeft + kAutoAnswerButtonWidth + kStripStateGap, buttonBaseline);
  canvas.DrawText(AutoAnswerText());
  int baseline = buttonRow + kStripButtonHeight + 4 + m.ascent;
  for (const std::string& text : SelectedMessageTexts()) {
    canvas.MoveTo(strip.left + 8, baseline);
    canvas.DrawText(text);
    baseline += row;
  }
}

void MessageListView::DrawLine(Canvas& canvas, std::int32_t record, std::int32_t, const Rect& band,
                               DrawPurpose purpose) {
  const MessageRecord* r = RecordAt(record);
  if (r == nullptr) return;
  const MessageShowContext context = ShowContext();
  const TextColour colour = purpose == DrawPurpose::Print ? TextColour::Black : MessageLineColour(*r, context);
  canvas.ForeColour(static_cast<int>(colour));
  const FontMetrics m = canvas.GetFontMetrics();
  const int baseline = band.bottom - 2 - m.descent;
  for (int i = 0; i < kMessageColumnCount; ++i) {
    const std::string text = MessageCellText(MessageColumnAt(i).column, *r, context);
    if (text.empty()) continue;
    canvas.MoveTo(columns().edge(i) + 2, baseline);
    canvas.DrawText(text);
  }
  canvas.ForeColour(static_cast<int>(TextColour::Black));
}

std::string MessageListView::GetLineText(std::int32_t record, std::int32_t) {
  const MessageRecord* r = RecordAt(record);
  if (r == nullptr) return {};
  const MessageShowContext context = ShowContext();
  std::vector<std::string> fields;
  for (const MessageColumnRow& row : MessageColumns()) {
    if (row.inLineText == InMessageLineText::Yes) fields.push_back(MessageCellText(row.column, *r, context));
  }
  return TabSeparatedLine(fields);
}

void MessageListView::LineSelected(std::int32_t, std::int32_t) { effects().InvalidateAll(); }

std::int32_t MessageListView::FindFrom(std::string_view text, std::int32_t start) {
  SyncWithTable();
  for (std::int32_t i = std::max<std::int32_t>(start, 0); i < lines().lineCount(); ++i) {
    const MessageRecord* r = RecordOfLine(i);
    if (r != nullptr && !r->sender.empty() && r->text.view().find(text) != std::string_view::npos) return i;
  }
  return -1;
}

// ---- Sorting ----

void MessageListView::SortBy(int column) {
  SyncWithTable();
  MessageColumn key = MessageColumnAt(column).column;
  if (!MessageColumnSorts(key)) {
    effects().Beep();
    key = sortKey_;
    // The column row shows the order the lines are in.
    for (int i = 0; i < kMessageColumnCount; ++i) {
      if (MessageColumnAt(i).column == key) columns().SetSortColumn(i);
    }
  }
  sortKey_ = key;
  const MessageTable* table = Table();
  if (table == nullptr) return;
  std::stable_sort(lines().begin(), lines().end(), [&](const ListLine& a, const ListLine& b) {
    const bool va = table->ValidIndex(a.record);
    const bool vb = table->ValidIndex(b.record);
    if (!va || !vb) return va && !vb;
    return MessageOrderedBefore((*table)[a.record], (*table)[b.record], key);
  });
  for (std::int32_t i = 0; i < lines().lineCount(); ++i) lines().line(i).lineNumber = i;
  effects().InvalidateAll();
}

// ---- Filters and strip buttons ----

void MessageListView::ChooseFilter(MessageFilter filter, bool controlHeld) {
  showDelays_ = controlHeld;
  if (filter != filter_) {
    SyncWithTable();
    filter_ = filter;
    UpdateMessageWindowCount(LineRebuild::FromStart);
  }
  effects().InvalidateAll();
}

void MessageListView::ToggleAutoScroll() {
  autoScroll_ = !autoScroll_;
  effects().InvalidateAll();
}

// ---- Keys ----

void MessageListView::OpenComposerWith(std::string_view addressee, std::string_view text) {
  services_.memory.addressee = std::string(CutUtf8(addressee, kRememberedAddresseeBytes));
  services_.memory.text = std::string(CutUtf8(text, kMessageTextLength));
  OpenMessageComposer(services_, kNoStation);
}

void MessageListView::ApplyKey(char action, bool& stop) {
  MessageTable* table = Table();
  ReceptionContext* messaging = services_.messaging;
  for (std::int32_t i = 0; i < lines().lineCount() && !stop; ++i) {
    if (!lines().line(i).selected) continue;
    const std::int32_t index = lines().line(i).record;
    if (table == nullptr || index < 0 || index >= static_cast<std::int32_t>(table->capacity())) {
      effects().Beep();
      continue;
    }
    lines().line(i).changed = true;
    // The messaging side refuses anything but an own message in use.
    bool done = false;
    switch (action) {
      case kCancelKey: done = messaging != nullptr && CancelMessage(*messaging, index); break;
      case kRestartKey: done = messaging != nullptr && RestartMessage(*messaging, index); break;
      case kHandAckKey: done = messaging != nullptr && AcknowledgeMessageByHand(*messaging, index); break;
      case kSendNowKey: done = messaging != nullptr && SendMessageNow(*messaging, index); break;
      case kReplyKey:
      case kSendToKey:
      case kForwardKey: {
        const MessageRecord& r = (*table)[index];
        if (!r.inUse) break;
        done = true;
        stop = true;
        const MessageRecord copy = r;
        if (action == kReplyKey) OpenComposerWith(copy.sender.view(), {});
        if (action == kSendToKey) OpenComposerWith(copy.addressee.view(), {});
        if (action == kForwardKey) OpenComposerWith({}, copy.text.view());
        break;
      }
      default: break;
    }
    if (!done) effects().Beep();
  }
}

bool MessageListView::KeyHook(const KeyPress& key) {
  // Lines built for another layout of the table name other messages now.
  SyncWithTable();
  const char action = KeyAction(key);
  if (action == 0) return false;
  bool stop = false;
  ApplyKey(action, stop);
  effects().InvalidateAll();
  return true;
}

// ---- CMessageListWindow ----

CMessageListWindow::CMessageListWindow(MessageServices& services)
    : CListWindow(services.lists, kMessageListTitle, kSubMessageList), services_(services) {
  SetView(std::make_unique<MessageListView>(*this, services));
  SetMenuItem(kCmdMessageList);
  ReserveButtons(kMessageFilterCount + 2);
  for (MessageFilter filter : kAllMessageFilters) {
    filterButtons_[static_cast<std::size_t>(filter)] =
        AddButton(0, Rect{}, MessageFilterLabel(filter), ButtonStyle::Normal);
  }
  autoScrollButton_ = AddButton(0, Rect{}, kAutoScrollLabel, ButtonStyle::Normal);
  autoAnswerButton_ = AddButton(0, Rect{}, kAutoAnswerButtonLabel, ButtonStyle::Normal);
  LayoutButtons();
  HighlightFilter();
}

void CMessageListWindow::LayoutButtons() {
  // First row: the six filters; second row: the two strip buttons, each
  // with its state text beside it (drawn by the view's header strip).
  int left = 2;
  for (MessageFilter filter : kAllMessageFilters) {
    buttons_.SetRect(filterButton(filter),
                     Rect{.top = 2, .left = left, .bottom = 2 + kStripButtonHeight, .right = left + kFilterButtonWidth});
    left += kFilterButtonWidth + 2;
  }
  const int top = 4 + kStripButtonHeight;
  buttons_.SetRect(autoScrollButton_, Rect{.top = top,
                                          .left = kAutoScrollButtonLeft,
                                          .bottom = top + kStripButtonHeight,
                                          .right = kAutoScrollButtonLeft + kAutoScrollButtonWidth});
  buttons_.SetRect(autoAnswerButton_, Rect{.top = top,
                                          .left = kAutoAnswerButtonLeft,
                                          .bottom = top + kStripButtonHeight,
                                          .right = kAutoAnswerButtonLeft + kAutoAnswerButtonWidth});
}

void CMessageListWindow::HighlightFilter() {
  for (MessageFilter filter : kAllMessageFilters) {
    buttons_.SetStyle(filterButton(filter),
                      filter == messages().filter() ? ButtonStyle::Pressed : ButtonStyle::Normal);
  }
}

void CMessageListWindow::ControlHit(int, int index) {
  if (index < 0 || index >= kMessageFilterCount) return;
  messages().ChooseFilter(kAllMessageFilters[static_cast<std::size_t>(index)], (CurrentModifiers() & kModControl) != 0);
  HighlightFilter();
  InvalidateAll();
}

void CMessageListWindow::ButtonPressed(int, int pressed) {
  for (MessageFilter filter : kAllMessageFilters) {
    if (pressed == filterButton(filter)) {
      ControlHit(pressed, static_cast<int>(filter));
      return;
    }
  }
  if (pressed == autoScrollButton_) {
    messages().ToggleAutoScroll();
  } else if (pressed == autoAnswerButton_) {
    if (services_.runAutoAnswer) {
      services_.runAutoAnswer();
    } else {
      Beep();
    }
  }
  InvalidateAll();
}

void CMessageListWindow::DoUpdate(Canvas& canvas, const Rect& area) {
  messages().SyncWithTable();
  CListWindow::DoUpdate(canvas, area);
}

KeyHandling CMessageListWindow::DoKeyDown(int key) {
  messages().SyncWithTable();
  return CListWindow::DoKeyDown(key);
}

void CMessageListWindow::DoContentClick(Point p) {
  messages().SyncWithTable();
  CListWindow::DoContentClick(p);
}

void CMessageListWindow::Copy() {
  messages().SyncWithTable();
  CListWindow::Copy();
}

void CMessageListWindow::Find() {
  messages().SyncWithTable();
  CListWindow::Find();
}

int CMessageListWindow::FindAgain() {
  messages().SyncWithTable();
  return CListWindow::FindAgain();
}

void CMessageListWindow::Print() {
  messages().SyncWithTable();
  CListWindow::Print();
}

int CMessageListWindow::WriteText(std::string& text) {
  messages().SyncWithTable();
  return CListWindow::WriteText(text);
}

int CMessageListWindow::WriteHtml(std::string& text) {
  messages().SyncWithTable();
  return CListWindow::WriteHtml(text);
}

// ---- Opening and notices ----

CWindow* OpenMessageList(MessageServices& services) {
  WindowRegistry& registry = services.lists.windows.registry;
  if (CWindow* open = registry.FindWindow(kKindList, kSubMessageList, {}, BringToFront::Yes)) return open;
  return OpenWindow(std::make_unique<CMessageListWindow>(services));
}

MessageListView* FindMessageList(ListServices& services) {
  auto* window = dynamic_cast<CMessageListWindow*>(services.windows.registry.FindWindow(kKindList, kSubMessageList));
  return window != nullptr ? &window->messages() : nullptr;
}

void MessageRowRefresh(ListServices& services, int record) {
  if (MessageListView* list = FindMessageList(services)) list->RowRefresh(record);
}

void RebuildMessageList(ListServices& services) {
  if (MessageListView* list = FindMessageList(services)) list->Rebuild();
}

void RefreshMessageList(ListServices& services) {
  CWindow* window = services.windows.registry.FindWindow(kKindList, kSubMessageList);
  if (window != nullptr && window->host() != nullptr) window->host()->Invalidate();
}

}  // namespace korvane
