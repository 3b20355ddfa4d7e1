// The command sequences the program sends to a text-mode TNC: the
// initialisation when its port is opened, the closing sequence, the exit
// file at shut-down, the once-a-second connection watch, the escapes from
// KISS and host modes and the terminal attach. Pauses are in units of 16 ms.
#pragma once

#include "core/port_code.hpp"
#include "tx/transmit_context.hpp"

namespace korvane {

// Initialise TNC (the HF or VHF TNC role): resets the transmit schedule,
// takes the TNC to command mode and sets it up (echo off, no beacon, no
// headers, mycall, the gateway and commands 1 to 10 of the settings with
// their "^" translation, unproto with the version destination and the
// unproto path, the port's initialisation file), returns it to converse
// mode and sends the "?APRS?" query to all ports.
void InitialiseTnc(TransmitContext& context, PortRole port);

// The closing sequence before a TNC port is closed: the TNC is left
// beaconing the closing report every 240 x 10 seconds.
void ClosingSequence(TransmitContext& context, PortRole port);

// The port's exit file, after two control-C; nothing when none was found.
void SendExitFile(TransmitContext& context, PortRole port);

// The connection watch, once a second for each open TNC port: two or more
// "cmd:" prompts since the last look mean the TNC fell back to command
// mode (one control-C and "conv" return it to converse mode); a connection
// announced by the TNC is refused and disconnected.
void ConnectionWatch(TransmitContext& context);

// Mode escapes: KISS (frame end, return command, frame end), Kantronics host
// mode (frame end, "Q", frame end), AEA host mode (three control-C).
void ExitKissMode(TransmitContext& context, PortRole port);
void ExitKantronicsHostMode(TransmitContext& context, PortRole port);
void ExitAeaHostMode(TransmitContext& context, PortRole port);

// Terminal attach: control-C and "ECHO ON" written straight to the serial
// port, so they go out although the new terminal window is already active.
void TerminalAttach(TransmitContext& context, PortRole port);

}  // namespace korvane
