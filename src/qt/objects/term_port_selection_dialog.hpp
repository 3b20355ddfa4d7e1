// The "TermPortSelection" dialog: the open ports by name ("VHF TNC", "HF
// TNC", "GPS", "Weather Input", "RDF Input"); OK gives the chosen one,
// Cancel or no choice PortRole::None.
#pragma once

#include <vector>

#include "core/port_code.hpp"

class QWidget;

namespace korvane {

PortRole RunTermPortSelection(QWidget* parent, const std::vector<PortRole>& openPorts);

}  // namespace korvane
