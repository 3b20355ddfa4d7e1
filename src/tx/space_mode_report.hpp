// The space-mode substitutes: in space mode (master mode 2) the position
// report meant for the VHF port is replaced by a short text; the HF and
// TCP/IP copies are not replaced.
#pragma once

#include <cstdint>
#include <string>

#include "tx/own_report_values.hpp"

namespace korvane {

// Which ports the report is addressed to.
enum class SpaceModeAddress : std::uint8_t { VhfAlone, AllPorts };

// VHF alone: «]Z[Korvane 2.2.7»: "]", the symbol code, "[" and the posit
// comment (cut only at the line limit); all ports: the fixed «]$[». Each
// ends in a carriage return.
std::string SpaceModeReport(const OwnReportValues& own, SpaceModeAddress address);

}  // namespace korvane
