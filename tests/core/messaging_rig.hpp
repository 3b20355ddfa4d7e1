// A reception rig for the messaging tests: the own callsign N0CALL, an
// outgoing side that records what it was asked to send and keeps the send
// bookkeeping of the records as the transmit side does, and recorded
// hand-offs of weather-service alerts and radiograms.
#pragma once

#include <string>
#include <vector>

#include "core/line_intake.hpp"
#include "core/messaging/message_handoffs.hpp"
#include "core/messaging/own_messages.hpp"
#include "core/outgoing_reports.hpp"
#include "support/core_fakes.hpp"

namespace korvane::fakes {

class MessageSends final : public OutgoingReports {
 public:
  struct Answer {
    std::string station;
    std::string number;
    char portCode = 0;
    bool operator==(const Answer&) const = default;
  };
  MessageSends(ReceptionState& state, Clock& clock) : state_(state), clock_(clock) {}
  void SendMessage(std::string_view addressee, std::string_view text, char) override {
    plainMessages.push_back(std::string(addressee) + ":" + std::string(text));
  }
  void SendOwnStatus(char portCode) override { statusPorts.push_back(portCode); }
  void SendOwnObject(int, char) override {}
  void SendAcknowledgement(std::string_view sender, std::string_view number, char portCode) override {
    acks.push_back({std::string(sender), std::string(number), portCode});
  }
  void SendMessageRecord(int messageIndex) override {
    PrepareMessageSend(state_, messageIndex, clock_.CurrentSeconds());
    records.push_back(messageIndex);
  }

  std::vector<std::string> plainMessages;
  std::vector<char> statusPorts;
  std::vector<Answer> acks;
  std::vector<int> records;  // message sends, by record index

 private:
  ReceptionState& state_;
  Clock& clock_;
};

class RecordingHandOffs final : public MessageHandOffs {
 public:
  void ReceiveRadiogramLine(std::string_view source, std::string_view addressee, std::string_view text,
                            std::string_view number, FromPort) override {
    calls.push_back("radiogram " + std::string(source) + " " + std::string(addressee) + " " + std::string(text) +
                    " #" + std::string(number));
  }
  void HandleWeatherAlert(std::string_view source, std::string_view addressee, std::string_view text, char portCode,
                          FromPort) override {
    calls.push_back("alert " + std::string(source) + " " + std::string(addressee) + " " + std::string(text) + " " +
                    std::string(1, portCode));
  }
  std::vector<std::string> calls;
};

struct MessagingRig {
  explicit MessagingRig(ReceptionCapacities capacities = {}) : rig(capacities), sends(rig.state, rig.clock) {
    rig.context.outgoing = &sends;
    rig.context.messageHandOffs = &handOffs;
    rig.state.settings.ownCallsign = "N0CALL";
    rig.state.settings.newStationSound = Switch::Off;  // only the messaging sounds in the transcript
  }

  void Hear(std::string_view line, char port = '2', FromPort from = FromPort::TncPort) {
    ProcessMonitoredLine(rig.context, line, from, port);
  }
  // The own station as record 0 and KB1ABC as record 1, as in the program.
  int HearOwnAndKb1abc() {
    Hear("N0CALL>APRS:>own status", '0', FromPort::Program);
    Hear("KB1ABC>APRS,WIDE1-1:>status");
    return FindStation(rig.state.stations, "KB1ABC");
  }
  int Send(std::string_view addressee, std::string_view text, MessageHold hold = MessageHold::BehindPending,
           char port = 'V') {
    OutgoingMessage m;
    m.addressee = addressee;
    m.text = text;
    m.portCode = port;
    m.hold = hold;
    return SendMessage(rig.context, m);
  }
  MessageTable& table() { return rig.state.messages; }
  MessageRecord& record(int index) { return rig.state.messages[index]; }
  std::size_t used() const { return rig.state.messages.FirstFree(); }
  Station& station(std::string_view call) { return rig.state.stations[FindStation(rig.state.stations, call)]; }

  ReceptionRig rig;
  MessageSends sends;
  RecordingHandOffs handOffs;
};

}  // namespace korvane::fakes
