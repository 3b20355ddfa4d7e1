// Fakes for the message window tests: the ports, settings and auto-answer
// of the rest of the program, and a rig with a reception context whose
// outgoing reports record what goes on the air, a fake window system and the
// message services, with helpers that put records into the message table
// the way the messaging side leaves them.
#pragma once

#include <string>
#include <vector>

#include "support/core_fakes.hpp"
#include "support/fake_window_system.hpp"
#include "support/outgoing_reports_fake.hpp"
#include "ui/messages/message_list.hpp"
#include "ui/messages/message_services.hpp"
#include "ui/window_kinds.hpp"

namespace korvane::testing_messages {

class RecordingComposerActions final : public MessageComposerActions {
 public:
  MessagePorts Ports() const override { return ports; }
  ComposerSettings Settings() const override { return settings; }
  AutoAnswerSettings AutoAnswer() const override { return autoAnswer; }
  void SetAutoAnswerSwitch(bool on) override {
    autoAnswer.enabled = on;
    switches.push_back(on);
  }
  void SetAutoAnswerText(std::string_view text) override { autoAnswer.text = std::string(text); }

  MessagePorts ports;
  ComposerSettings settings;
  AutoAnswerSettings autoAnswer;
  std::vector<bool> switches;
};

inline constexpr std::string_view kOwnCall = "N0CALL";

class MessagesRig {
 public:
  explicit MessagesRig(std::size_t messageCapacity = kDefaultMessageCapacity)
      : rig(ReceptionCapacities{kDefaultStationCapacity, kDefaultPacketHistoryBytes, messageCapacity}),
        lists(env),
        messages(lists) {
    env.system = &system;
    env.alerts.SetPresenter(&alerts);
    rig.state.settings.ownCallsign = std::string(kOwnCall);
    lists.reception = &rig.state;
    lists.receptionEffects = &rig.effects;
    lists.clock = &rig.clock;
    rig.context.outgoing = &outgoing;
    messages.messaging = &rig.context;
    messages.composer = &actions;
    messages.runComposer = [this] { ++composerRuns; };
    messages.runAutoAnswer = [this] { ++autoAnswerRuns; };
  }
  // The windows go before the tables they show.
  ~MessagesRig() { system.hosts.clear(); }

  MessageTable& table() { return rig.state.messages; }

  // A message heard from `sender`, in the next free record.
  int Heard(std::string_view sender, std::string_view addressee, std::string_view text, std::string_view number = {},
            ClockSeconds created = 3'900'000'000u) {
    MessageRecord r;
    r.inUse = true;
    r.sender = sender;
    r.addressee = addressee;
    r.text = text;
    r.number = number;
    r.portCode = '2';
    r.totalCount = 1;
    r.createdTime = created;
    r.kind = KindOf(addressee);
    return Put(r);
  }
  // An own numbered message in the next free record.
  int Own(std::string_view addressee, std::string_view text, std::string_view number, ClockSeconds created = 3'900'000'000u) {
    MessageRecord r;
    r.inUse = true;
    r.outgoing = true;
    r.sender = kOwnCall;
    r.addressee = addressee;
    r.text = text;
    r.number = number;
    r.portCode = '2';
    r.createdTime = created;
    r.kind = number.empty() ? MessageKind::Unnumbered : KindOf(addressee);
    return Put(r);
  }
  int Put(const MessageRecord& r) {
    const auto index = static_cast<int>(table().FirstFree());
    table()[index] = r;
    return index;
  }
  static MessageKind KindOf(std::string_view addressee) {
    if (addressee.starts_with("BLN") && addressee.size() > 3) {
      return addressee[3] >= '0' && addressee[3] <= '9' ? MessageKind::Bulletin : MessageKind::Announcement;
    }
    if (addressee.starts_with("NWS-")) return MessageKind::WeatherAlert;
    return MessageKind::Numbered;
  }

  CMessageListWindow* OpenList() { return static_cast<CMessageListWindow*>(OpenMessageList(messages)); }

  fakes::ReceptionRig rig;
  testing::RecordingAlertPresenter alerts;
  WindowEnvironment env;
  testing::FakeWindowSystem system;
  ListServices lists;
  MessageServices messages;
  fakes::RecordingOutgoingReports outgoing;
  RecordingComposerActions actions;
  int composerRuns = 0;
  int autoAnswerRuns = 0;
};

}  // namespace korvane::testing_messages
