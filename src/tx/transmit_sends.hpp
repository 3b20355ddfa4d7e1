// The sends of the transmit schedule and the manual transmit commands: each
// composes its report through TransmitSources and hands it to send line.
// A selector is the port code of the destination: "H", "V", "T" or "-" (the
// digits "1", "2", "3" name the same ports).
#pragma once

#include <string_view>

#include "tx/transmit_context.hpp"

namespace korvane {

inline constexpr std::string_view kWeatherTooOldText = "Weather data is invalid or too old (check cables)";
// The space-mode report that the VHF port gets when all ports are addressed.
inline constexpr std::string_view kSpaceModeAllPortsReport = "]$[\r";
// Object reports follow each other with this pause.
inline constexpr int kObjectReportPause = 5;

// The position report to the selector, clearing the position-now flag of
// every destination it went to. "-" sends to HF, then TCP/IP, then VHF. In
// space mode the VHF copy is replaced by the space-mode report. Nothing at
// all when there is no position report.
void SendPosition(TransmitContext& context, char selector);

// Every own object's report, 5 units apart.
void SendObjects(TransmitContext& context, char selector);

// The weather report, when one is composed and the own weather values are
// fresh; the weather-now flag of the selector's destination ("-": all three)
// is cleared in every case.
void SendWeather(TransmitContext& context, char selector);

// The weather report asked for by the operator: sent when the weather port
// is open (or the station is entered by hand) and the values are fresh,
// otherwise the alert "Weather data is invalid or too old (check cables)".
void SendWeatherOnRequest(TransmitContext& context, char selector);

// The status report, when the status line is long enough to carry a text.
void SendStatus(TransmitContext& context, char selector);

void SendQuery(TransmitContext& context, char selector, QueryKind kind);
void SendGridSquare(TransmitContext& context, char selector);
void SendDirectionFindingReport(TransmitContext& context, char selector);

// A position report through another digipeater path: the TNC's unproto path
// is changed to `path`, the report sent, and the path set back to the
// unproto path setting.
void SendWithAlternatePath(TransmitContext& context, std::string_view path, char selector);

}  // namespace korvane
