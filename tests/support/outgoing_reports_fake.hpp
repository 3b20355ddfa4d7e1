// A recording OutgoingReports: tests assert what the query answers, the
// acknowledgements and the message sends asked for.
#pragma once

#include <string>
#include <vector>

#include "core/outgoing_reports.hpp"

namespace korvane::fakes {

class RecordingOutgoingReports final : public OutgoingReports {
 public:
  struct Message {
    std::string addressee;
    std::string text;
    char portCode = 0;
    bool operator==(const Message&) const = default;
  };
  void SendMessage(std::string_view addressee, std::string_view text, char portCode) override {
    messages.push_back({std::string(addressee), std::string(text), portCode});
  }
  void SendOwnStatus(char portCode) override { statusPorts.push_back(portCode); }
  void SendOwnObject(int stationIndex, char portCode) override {
    objects.push_back({stationIndex, portCode});
  }
  void SendAcknowledgement(std::string_view sender, std::string_view number, char portCode) override {
    acknowledgements.push_back({std::string(sender), std::string(number), portCode});
  }
  void SendMessageRecord(int messageIndex) override { messageRecords.push_back(messageIndex); }

  std::vector<Message> messages;
  std::vector<char> statusPorts;
  std::vector<std::pair<int, char>> objects;
  // Acknowledgements as (sender, number, port code), in the Message layout.
  std::vector<Message> acknowledgements;
  std::vector<int> messageRecords;
};

}  // namespace korvane::fakes
