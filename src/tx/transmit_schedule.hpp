// The transmit schedule: what is due at each minute step, per destination
// (HF, VHF, TCP/IP), by the report rates of the settings; and its reset at
// every TNC initialisation.
#pragma once

#include "tx/transmit_context.hpp"

namespace korvane {

// Whether a GPS is in use: the GPS port is open, or GPS is allowed on the HF
// (VHF) TNC input and that port is open. The moving rates then apply.
bool GpsInUse(const TransmitContext& context);

// The minute step, run by the tick's minute event with the minute of the
// hour (0 to 59), in this order: position reports by their countdowns, the
// alternate-path reports at their slots, the alert pass (minutes 0, 18, 36,
// 54, weather-service messaging on), the bulletin pass (minutes 0, 20, 40),
// the announcement pass at its slot, the status report at its slot, weather
// reports, the position-now requests, object reports, and the message pass.
// A countdown runs only while its destination is open and its rate is
// positive; a rate of 0 never sends.
void MinuteStep(TransmitContext& context, int minute);

// Reset schedule: the slots from the minute of now (status +1, alternate
// paths +3, +4, +5, announcement +10, modulo 60), every countdown from its
// rate, the prompt counts and connected marks of both TNC ports cleared, and
// the position-now flags of all three destinations set, so that the next
// minute step sends a position report on every open port.
void ResetSchedule(TransmitContext& context);

}  // namespace korvane
