#include "tx/space_mode_report.hpp"

#include "tx/air_text_sanitiser.hpp"
#include "tx/report_line.hpp"

namespace korvane {

std::string SpaceModeReport(const OwnReportValues& own, SpaceModeAddress address) {
  switch (address) {
    case SpaceModeAddress::VhfAlone: {
      std::string head = "]";
      head += own.symbolCode;
      head += '[';
      return FitReportLine(head, SanitiseAirText(own.positComment));
    }
    case SpaceModeAddress::AllPorts:
      return "]$[\r";
  }
  return "]$[\r";  // not reached: every address is handled above
}

}  // namespace korvane
