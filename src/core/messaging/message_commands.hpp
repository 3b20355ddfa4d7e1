// What the operator does to own messages from the message list window, and
// "Clear Messages". Each returns false when the record is not an own
// message in use (the window beeps). Finishing the message at the head of
// a held queue, by cancelling or acknowledging it by hand, releases the
// next message of that queue.
#pragma once

#include "core/reception_state.hpp"

namespace korvane {

// Delete: no more retries, shown "D".
bool CancelMessage(ReceptionContext& context, int messageIndex);
// "=": taken as acknowledged.
bool AcknowledgeMessageByHand(ReceptionContext& context, int messageIndex);
// Control-B, "X", "\": unfinished again, not held, send count 0, so the
// message pass starts retrying it again.
bool RestartMessage(ReceptionContext& context, int messageIndex);
// "N": the message send now.
bool SendMessageNow(ReceptionContext& context, int messageIndex);

// "Clear Messages": every record freed; the message list rebuilds.
void ClearMessages(ReceptionContext& context);

}  // namespace korvane
