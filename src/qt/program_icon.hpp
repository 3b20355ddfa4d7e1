// Korvane's own icon, compiled into the program from its PNG renderings.
#pragma once

#include <QIcon>

namespace korvane {

// Every size the program carries (16 to 256 pixels).
QIcon ProgramIcon();

}  // namespace korvane
