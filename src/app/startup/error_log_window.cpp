/*
 * Shows the error log as a list window and keeps it in step with the log. The log calls the
 * observer, which either opens the window or has its view take the new entry count and redraw. The
 * view stores no text: each line is fetched from the log when it is drawn or copied, so the log
 * must outlive the window.
 */
#include "app/startup/error_log_window.hpp"

#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

ListSetup ErrorLogSetup() {
  ListSetup setup;
  setup.title = "Error Log";
  setup.subKind = kSubErrorLog;
  setup.columnTitles = {"Date/Time", "Severity", "Message", "Source"};
  // Five numbers serve four titles: the left margin comes first, then one width for each column.
  setup.columnWidths = {kListLeftMargin, 110, 60, 320, 200};
  setup.sortable = Sortable::No;
  return setup;
}

class ErrorLogWindow final : public CListWindow {
 public:
  ErrorLogWindow(ListServices& services, const ErrorLog& log) : CListWindow(services, "Error Log", kSubErrorLog) {
    auto view = std::make_unique<ErrorLogView>(*this, services, log);
    // The plain pointer is taken before the move, which leaves the local unique_ptr empty; SetView
    // takes over the ownership.
    view_ = view.get();
    SetView(std::move(view));
  }
  ErrorLogView* errorView() const { return view_; }

 private:
  ErrorLogView* view_ = nullptr;
};

}  // namespace

ErrorLogView::ErrorLogView(ListEffects& effects, ListServices& services, const ErrorLog& log)
    : ListView(ErrorLogSetup(), effects, services.search), log_(log) {
  SetCanSave(true);
  SetCapacity(static_cast<std::int32_t>(kErrorLogCapacity), ReportFailure::Yes);
  Refresh();
}

void ErrorLogView::Refresh() { SetLineCount(static_cast<std::int32_t>(log_.size())); }

void ErrorLogView::DrawLine(Canvas& canvas, std::int32_t record, std::int32_t, const Rect& band, DrawPurpose) {
  // The list's line count is only as fresh as the last Refresh, so the record is checked against
  // the log itself.
  if (record < 0 || static_cast<std::size_t>(record) >= log_.size()) return;
  const ErrorLogLineTexts t = log_.LineTexts(static_cast<std::size_t>(record));
  // Text sits 5 above the band's lower edge: a bottom of 100 gives a baseline of 95.
  const int baseline = band.bottom - 5;
  const std::string* texts[] = {&t.dateTime, &t.severity, &t.message, &t.source};
  for (int column = 0; column < 4; ++column) {
    canvas.MoveTo(columns().edge(column), baseline);
    canvas.DrawText(*texts[column]);
  }
}

std::string ErrorLogView::GetLineText(std::int32_t record, std::int32_t) {
  if (record < 0 || static_cast<std::size_t>(record) >= log_.size()) return {};
  return log_.CopyText(static_cast<std::size_t>(record));
}

CWindow* OpenErrorLogWindow(ListServices& services, const ErrorLog& log) {
  if (CWindow* open = services.windows.registry.FindWindow(kKindList, kSubErrorLog, {}, BringToFront::Yes)) {
    return open;
  }
  return OpenWindow(std::make_unique<ErrorLogWindow>(services, log));
}

void ErrorLogWindowObserver::ErrorLogChanged(std::size_t) {
  CWindow* open = services_.windows.registry.FindWindow(kKindList, kSubErrorLog);
  if (open == nullptr) {
    // An entry made while the window opens must not open a second one.
    if (opening_) return;
    opening_ = true;
    OpenErrorLogWindow(services_, log_);
    opening_ = false;
    // No Refresh is needed on this path, as the view's constructor has already taken the count.
    return;
  }
  // The registry finds windows by kind and gives back the base type, so the cast is needed to
  // reach the view.
  if (auto* window = dynamic_cast<ErrorLogWindow*>(open)) {
    if (window->errorView() != nullptr) window->errorView()->Refresh();
  }
  open->SetNeedsRedraw(true);
}

}  // namespace korvane
