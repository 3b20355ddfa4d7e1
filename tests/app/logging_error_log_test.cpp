// The in-memory error log.
#include <gtest/gtest.h>

#include "app/logging/error_log.hpp"

namespace korvane {
namespace {

class CountingObserver final : public ErrorLogObserver {
 public:
  void ErrorLogChanged(std::size_t entryCount) override { counts.push_back(entryCount); }
  std::vector<std::size_t> counts;
};

DateTimeRecord Date(int month, int day, int hour, int minute, int second) {
  DateTimeRecord r;
  r.year = 2026;
  r.month = static_cast<std::int16_t>(month);
  r.day = static_cast<std::int16_t>(day);
  r.hour = static_cast<std::int16_t>(hour);
  r.minute = static_cast<std::int16_t>(minute);
  r.second = static_cast<std::int16_t>(second);
  return r;
}

TEST(ErrorLog, SeverityNames) {
  EXPECT_EQ(ErrorSeverityName(0), "Status");
  EXPECT_EQ(ErrorSeverityName(1), "Error");
  EXPECT_EQ(ErrorSeverityName(2), "Fatal");
  EXPECT_EQ(ErrorSeverityName(3), "Unknown");
  EXPECT_EQ(ErrorSeverityName(-1), "Unknown");
}

TEST(ErrorLog, EntryKeepsTheTimeAndCutsItsTexts) {
  ManualClock clock(DateToSeconds(Date(4, 2, 7, 5, 9)));
  ErrorLog log(clock);
  CountingObserver observer;
  log.SetObserver(&observer);
  log.Add(ErrorSeverity::Error, "Program Error: localPt == nil", "CWindow::DoMouseMoved",
          std::string(60, 'd'));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log.entry(0).detail, std::string(47, 'd'));
  EXPECT_EQ(log.entry(0).time, clock.CurrentTime());
  const ErrorLogLineTexts texts = log.LineTexts(0);
  EXPECT_EQ(texts.dateTime, "04/02 07:05:09");
  EXPECT_EQ(texts.severity, "Error");
  EXPECT_EQ(texts.message, "Program Error: localPt == nil");
  EXPECT_EQ(texts.source, "CWindow::DoMouseMoved");
  EXPECT_EQ(log.CopyText(0), "04/02 07:05:09\tProgram Error: localPt == nil\tCWindow::DoMouseMoved");
  log.Add(ErrorSeverity::Status, std::string(100, 'm'), std::string(40, 's'), "");
  EXPECT_EQ(log.entry(1).message.size(), kErrorMessageLength);
  EXPECT_EQ(log.entry(1).source.size(), kErrorSourceLength);
  EXPECT_EQ(observer.counts, (std::vector<std::size_t>{1, 2}));
  // Windows report program errors through the sink interface.
  ReportProgramError(&log, "localPt == nil", "CWindow::DoMouseMoved");
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log.entry(2).message, "Program Error: localPt == nil (CWindow::DoMouseMoved)");
  EXPECT_EQ(log.entry(2).severity, 1);
  EXPECT_EQ(log.LineTexts(5).dateTime, "");  // past the end: empty texts
}

TEST(ErrorLog, The501stEntryLeaves251) {
  ManualClock clock(1000);
  ErrorLog log(clock);
  for (int i = 1; i <= 500; ++i) log.Add(static_cast<std::int16_t>(0), std::to_string(i), "src", "");
  ASSERT_EQ(log.size(), 500u);
  log.Add(ErrorSeverity::Fatal, "501", "src", "");
  ASSERT_EQ(log.size(), 251u);
  EXPECT_EQ(log.entry(0).message, "251");  // the oldest 250 went, the newer moved up
  EXPECT_EQ(log.entry(249).message, "500");
  EXPECT_EQ(log.entry(250).message, "501");
  EXPECT_EQ(log.LineTexts(250).severity, "Fatal");
}

}  // namespace
}  // namespace korvane
