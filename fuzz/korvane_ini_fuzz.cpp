// "Korvane.ini": a document read, written and read again gives the same
// text; its values are single lines; a value set reads back as set.
#include "app/settings/korvane_ini.hpp"
#include "core/port_code.hpp"
#include "fuzz_target.hpp"

namespace korvane::fuzz {

std::vector<Sample> Samples() {
  return {
      {"ports.ini", "; Korvane's own settings\n[SerialPorts]\nTNC=/dev/ttyUSB0\nGPS=/dev/ttyACM0\n\n[Gpsd]\nHost=127.0.0.1\nPort=2947\n"},
      {"malformed.ini", "[Broken\nno equals here\n=value without key\n[Gpsd]\r\nPort=99999\r\n"},
  };
}

std::vector<SharedSample> SharedSampleFiles() { return {}; }

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  std::vector<IniProblem> problems;
  KorvaneIni ini = KorvaneIni::Parse(fuzz::AsBytes(data, size), &problems);
  const std::string text = ini.Text();
  KORVANE_FUZZ_CHECK(KorvaneIni::Parse(text).Text() == text);
  (void)GpsdSettingsOf(ini);
  const std::string path = DevicePathOf(ini, PortRole::HfTnc);
  KORVANE_FUZZ_CHECK(path.find('\n') == std::string::npos);
  SetDevicePath(ini, PortRole::HfTnc, "/dev/ttyS7");
  KORVANE_FUZZ_CHECK(DevicePathOf(ini, PortRole::HfTnc) == "/dev/ttyS7");
  KORVANE_FUZZ_CHECK(KorvaneIni::Parse(ini.Text()).Text() == ini.Text());
  return 0;
}
