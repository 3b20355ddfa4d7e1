// Korvane.ini's [gpsd] section: the host and port of the gpsd source.
#include <gtest/gtest.h>

#include "app/settings/korvane_ini.hpp"

namespace korvane {
namespace {

TEST(GpsdSettings, HostAndPortFromKorvaneIni) {
  struct Case {
    const char* name;
    const char* ini;
    GpsdSettings settings;
  };
  const Case cases[] = {
      {"no section: the local gpsd", "[SerialPorts]\nGPS = gpsd\n", {"127.0.0.1", 2947}},
      {"both set", "[gpsd]\nHost = gps.local\nPort = 2948\n", {"gps.local", 2948}},
      {"port only", "[gpsd]\nPort = 40000\n", {"127.0.0.1", 40000}},
      {"an empty host keeps the default", "[gpsd]\nHost =\n", {"127.0.0.1", 2947}},
      {"a port that is no number", "[gpsd]\nPort = two\n", {"127.0.0.1", 2947}},
      {"a port with more after it", "[gpsd]\nPort = 2948x\n", {"127.0.0.1", 2947}},
      {"port 0", "[gpsd]\nPort = 0\n", {"127.0.0.1", 2947}},
      {"a port beyond 65535", "[gpsd]\nPort = 65536\n", {"127.0.0.1", 2947}},
      {"the largest port", "[gpsd]\nPort = 65535\n", {"127.0.0.1", 65535}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GpsdSettingsOf(KorvaneIni::Parse(c.ini)), c.settings) << c.name;
  }
}

}  // namespace
}  // namespace korvane
