// Hand-off points not yet filled by their decoders: the dispatcher has
// already counted the hand-off, so these do nothing.
#include "core/decoder_handoffs.hpp"

namespace korvane {

void ReceiveMessage(PacketContext&) {}

}  // namespace korvane
