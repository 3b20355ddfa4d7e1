// Hand-off points filled here rather than in a decoder file of their own.
#include "core/decoder_handoffs.hpp"

#include "core/messaging/receive_message.hpp"

namespace korvane {

// «:N0CALL   :hello{12» (the field after its ":") and the older form
// «N0CALL   :hello{12» (":" as tenth character, the whole field).
void ReceiveMessage(PacketContext& packet) {
  std::string_view field = packet.information;
  if (!field.empty() && field.front() == ':') field.remove_prefix(1);
  ReceiveMessageField(packet.reception, ReceivedMessage{.source = packet.header.source.view(),
                                                        .headerText = packet.header.headerText(),
                                                        .information = packet.information,
                                                        .field = field,
                                                        .fromPort = packet.fromPort,
                                                        .portCode = packet.portCode});
}

}  // namespace korvane
