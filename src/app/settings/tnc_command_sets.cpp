#include "app/settings/tnc_command_sets.hpp"

#include <initializer_list>
#include <utility>

namespace korvane {

namespace {

// Commands by number (1 to 10); numbers not given stay empty.
TncCommandSet Commands(std::initializer_list<std::pair<int, const char*>> numbered) {
  TncCommandSet set;
  for (const auto& [number, text] : numbered) set.commands[static_cast<std::size_t>(number - 1)] = text;
  return set;
}

}  // namespace

TncCommandSet BuiltInTncCommandSet(TncMake make, TncPorts ports) {
  const bool dual = ports == TncPorts::Dual;
  switch (make) {
    case TncMake::Generic: return Commands({{1, "HEADERLN OFF"}, {2, "MONITOR ON"}, {3, "MSTAMP OFF"}});
    case TncMake::Aea:
      if (dual) {
        TncCommandSet set = Commands({{1, "expert on"}, {2, "headerln off"}, {3, "monitor on/on"}, {4, "hid off/off"},
                                      {5, "myalias none/none"}, {6, "mxmit on"}, {7, "mstamp off"},
                                      {8, "CHSwitch $7C"}});
        set.gatewayPath = "mygate gate";
        set.hfPortSwitch = "|0";
        set.vhfPortSwitch = "|A";
        return set;
      }
      return Commands({{1, "expert on"}, {2, "headerln off"}, {3, "monitor on"}, {4, "hid off"}, {5, "myalias none"},
                       {6, "mxmit on"}, {7, "mstamp off"}});
    case TncMake::Kantronics:
      if (dual) {
        TncCommandSet set = Commands({{1, "headerln off"}, {2, "mstamp off"}, {3, "cstamp off"}, {4, "streamev on"},
                                      {5, "mresp off/off"}, {6, "mcom off/off"}, {7, "pid off/off"},
                                      {8, "|AConv^M^C"}, {9, "~AConv^M^C"}});
        set.hfPortSwitch = "~A";
        set.vhfPortSwitch = "|A";
        return set;
      }
      return Commands({{1, "int term"}, {2, "headerln off"}, {3, "mstamp off"}, {4, "cstamp off"}, {5, "streamev on"},
                       {6, "mresp off"}, {7, "mcom off"}, {8, "pid off"}});
    case TncMake::Mfj: return Commands({{1, "headerln off"}, {2, "mstamp off"}, {3, "monitor on"}});
    case TncMake::Pico:
      return Commands({{1, "monitor on"}, {2, "headerline off"}, {3, "mstamp off"}, {4, "myalias none"},
                       {6, "LGEtchar $05"}, {7, "GPSTEXT $GPGGA"}, {8, "ELOc on1"}, {9, "LOCATION EVERY 1"}});
    case TncMake::KenwoodDc:
      return Commands({{1, "monitor on"}, {4, "GPSTEXT  $GPGGA"}, {5, "location every 0"}, {6, "LTMON 5"},
                       {7, "LTMHEAD OFF"}});
  }
  return {};
}

}  // namespace korvane
