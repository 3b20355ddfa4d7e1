// Getting GPS sentences through a TNC port, in two ways.
//
// HSP cable switching: one serial port serves a TNC and a GPS, and DTR
// chooses between them (on: the TNC, off: the GPS). The tick switches the
// ports with HSP enabled to the GPS at second 56 or later of each minute
// and back to the TNC at the next minute event, so the GPS sentences of the
// last seconds of every minute arrive on the TNC port (switching HSP on also
// allows GPS on that port). Before each switch a carriage return ends any
// partial line in the port's line building. A port whose HSP was switched
// off while it was on the GPS side is switched back once.
//
// Pico request: at second 58 the single byte 5 (control-E) is written to
// each TNC port with "Pico ^E" on; the Pico TNC answers with its GPS
// sentence.
#pragma once

#include "devices/gps/gps_state.hpp"
#include "devices/port_table.hpp"

namespace korvane {

// The settings the switching reads: "Enable HSP" and "Pico ^E" for the VHF
// port and for the HF/Dual port.
struct TncGpsSettings {
  bool hspVhf = false;
  bool hspHf = false;
  bool picoVhf = false;
  bool picoHf = false;
  bool operator==(const TncGpsSettings&) const = default;
};

inline constexpr char kPicoGpsRequest = 5;

bool AnyHspEnabled(const TncGpsSettings& settings);
bool AnyPicoEnabled(const TncGpsSettings& settings);

// The HSP switch to `level` (DtrLine::Off the GPS, DtrLine::On the TNC),
// VHF port first, then HF; each open port with HSP enabled or still on the
// GPS side gets the carriage return and the DTR level, and keeps the level
// in `states`.
void SwitchHspCables(PortTable& ports, const TncGpsSettings& settings, HspStates& states, DtrLine level);

// The Pico request to the VHF port, then to the HF port.
void SendPicoGpsRequests(PortTable& ports, const TncGpsSettings& settings);

}  // namespace korvane
