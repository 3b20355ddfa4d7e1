// The unproto change: the destination and digipeater path the TNC puts on
// every line it sends in converse mode.
#pragma once

#include <string>
#include <string_view>

#include "tx/transmit_context.hpp"

namespace korvane {

// "unproto KVX227 via WIDE1-1,WIDE2-1" and the carriage return; the
// destination alone ("unproto KVX227") when the path is empty.
std::string UnprotoCommand(std::string_view destination, std::string_view path);

// Sets the unproto destination and path on the TNC the selector names ("H"
// or "1" the HF TNC, "V" or "2" the VHF TNC; any other selector does
// nothing): two control-C to command mode, the unproto command, "conv".
void UnprotoChange(TransmitContext& context, char selector, std::string_view path);

}  // namespace korvane
