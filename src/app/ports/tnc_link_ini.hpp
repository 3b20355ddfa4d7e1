// The TNC ports' link kinds in Korvane.ini, section "KISS":
//
//   [KISS]
//   VHF = KISS TCP          ; "Text TNC" (unset), "KISS serial" or "KISS TCP"
//   VHFHost = 127.0.0.1     ; KISS TCP, 127.0.0.1 unless set
//   VHFPort = 8001          ; KISS TCP, 8001 unless set
//   VHFRadioPort = 0        ; the TNC's radio port, 0 to 15
//   VHFTxDelay = 30         ; KISS parameters in 10 ms units, sent when
//   VHFPersistence = 63     ;   the link opens; unset ones are not sent
//   VHFSlotTime = 10
//
// and the same keys beginning "HF" for the HF (or dual-port) TNC. A KISS
// serial TNC uses the port's serial device and settings. A value that is
// not understood leaves the default (an unknown kind: a text TNC).
#pragma once

#include <string>
#include <string_view>

#include "app/settings/korvane_ini.hpp"
#include "core/port_code.hpp"
#include "devices/kiss/kiss_link_settings.hpp"

namespace korvane {

inline constexpr std::string_view kKissSection = "KISS";

// The link of the HF or VHF TNC role; a text TNC for every other role.
KissLinkSettings TncLinkOf(const KorvaneIni& ini, PortRole role);
// Writes the kind, and for KISS TCP the host and port, of a TNC role.
void SetTncLink(KorvaneIni& ini, PortRole role, const KissLinkSettings& link);

// Whether the TNC role talks KISS (serial or TCP).
bool IsKissLink(const KorvaneIni& ini, PortRole role);

}  // namespace korvane
