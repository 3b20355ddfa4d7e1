#include "platform/host_system.hpp"

#include <sys/utsname.h>

namespace korvane {

std::string HostSystemText() {
  struct utsname host {};
  if (uname(&host) != 0) return {};
  return std::string(host.sysname) + " " + host.release + " " + host.machine;
}

}  // namespace korvane
