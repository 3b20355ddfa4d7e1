// The host the program runs on, as the Internal State window reports it.
#pragma once

#include <string>

namespace korvane {

// "Linux 6.1.0-18-amd64 x86_64": the kernel's name and release and the
// processor; empty when the host does not tell.
std::string HostSystemText();

}  // namespace korvane
