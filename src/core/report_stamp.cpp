#include "core/report_stamp.hpp"

#include "core/position_text.hpp"

namespace korvane {

void ReadReportStamp(ReceptionState& state, DecodedReport& report, std::string_view sixDigits, char letter) {
  const std::int32_t offset = state.settings.utcOffsetHours;
  if (letter == 'h') {
    report.reportTime = ReadHmsStamp(sixDigits, state.UtcNowRecord(), offset, report.stampTime);
    report.timeFlag = report.reportTime != 0;
    return;
  }
  const bool local = letter == '/';
  const TimeStamp stamp = ReadTimeStamp(sixDigits, local ? StampZone::Local : StampZone::Utc,
                                        local ? state.nowRecord : state.UtcNowRecord(), offset);
  report.minuteOfDay = stamp.minuteOfDay;
  report.reportTime = stamp.reportTime;
}

}  // namespace korvane
