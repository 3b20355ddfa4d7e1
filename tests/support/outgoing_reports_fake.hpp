// A recording OutgoingReports: tests assert what the query answers sent.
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

  std::vector<Message> messages;
  std::vector<char> statusPorts;
  std::vector<std::pair<int, char>> objects;
};

}  // namespace korvane::fakes
