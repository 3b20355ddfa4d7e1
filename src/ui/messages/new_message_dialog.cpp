#include "ui/messages/new_message_dialog.hpp"

#include "core/messaging/long_message.hpp"
#include "core/messaging/message_text.hpp"
#include "core/messaging/own_messages.hpp"
#include "core/station_table.hpp"
#include "ui/lists/list_window.hpp"
#include "ui/lists/station_info.hpp"
#include "ui/lists/station_list.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

// Objects and items have these badges; messages do not go to them.
constexpr std::int8_t kItemBadge = badge::kObject + 1;

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20; }

// Up to `count` characters of a setting text for "%c" fields: a C text ends
// at its first missing character.
bool TakeCharacters(std::string& out, std::string_view from, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (i >= from.size() || from[i] == '\0') return false;
    out += from[i];
  }
  return true;
}

}  // namespace

NewMessageDialogModel::NewMessageDialogModel(MessageServices& services, MessageComposerActions& actions)
    : services_(services), actions_(actions), ports_(actions.Ports()) {
  enabled_[Index(PortBox::Hf)] = ports_.hfOpen;
  enabled_[Index(PortBox::Vhf)] =
      ports_.vhfOpen || (ports_.hfOpen && ports_.wiring == MessagePortWiring::DualPort);
  enabled_[Index(PortBox::TcpIp)] = ports_.tcpIpOpen;

  ComposerMemory& memory = services_.memory;
  if (const Station* station = StationAt(memory.stationIndex); station != nullptr) {
    memory.addressee = station->callsign.str();
    memory.text.clear();
  }
  if (MessageCounters* counters = Counters(); counters != nullptr && services_.lists.clock != nullptr) {
    number_ = NextMessageNumber(*counters, services_.lists.clock->CurrentSeconds(), NumberUse::Peek);
  }
  const std::string_view own = services_.ownCallsign();
  const bool fillAddressee = !memory.addressee.empty() && memory.addressee != own;
  addressee_ = fillAddressee ? UpperCaseAscii(CutUtf8(memory.addressee, kRememberedAddresseeBytes)) : std::string();
  CheckAddressee();
  if (!fillAddressee) info_ = std::string(kDontSendToYourself);
  text_ = std::string(CutUtf8(memory.text, kMessageTextLength));
  focus_ = fillAddressee ? ComposerFocus::Text : ComposerFocus::Addressee;
}

const Station* NewMessageDialogModel::StationAt(int index) const {
  if (services_.lists.reception == nullptr) return nullptr;
  const StationTable& stations = services_.lists.reception->stations;
  if (!stations.ValidIndex(index) || !stations[index].inUse()) return nullptr;
  return &stations[index];
}

const Station* NewMessageDialogModel::StationNamed(std::string_view callsign) const {
  if (services_.lists.reception == nullptr || callsign.empty()) return nullptr;
  return StationAt(FindStation(services_.lists.reception->stations, callsign));
}

MessageCounters* NewMessageDialogModel::Counters() const {
  MessageTable* table = services_.table();
  return table != nullptr ? &table->counters : nullptr;
}

bool NewMessageDialogModel::okEnabled() const {
  return addressee_.size() >= kShortestAddressee && addressee_.size() <= kLongestAddressee && !text_.empty();
}

void NewMessageDialogModel::CheckAddressee() {
  info_.clear();
  addressee_ = UpperCaseAscii(addressee_);
  const Station* station = StationNamed(addressee_);
  if (station != nullptr && (station->badgeCode == badge::kObject || station->badgeCode == kItemBadge)) {
    info_ = std::string(kNoMessagesToObjects);
  }
  if (!services_.memory.addressee.empty() && addressee_ == services_.ownCallsign()) {
    info_ = std::string(kDontSendToYourself);
  }
  checked_ = {false, false, false};
  if (station != nullptr && station->messagePortFlags != 0) {
    const std::uint8_t flags = station->messagePortFlags;
    checked_[Index(PortBox::Hf)] = enabled_[Index(PortBox::Hf)] && (flags & kHfMessagePort) != 0;
    checked_[Index(PortBox::Vhf)] = enabled_[Index(PortBox::Vhf)] && (flags & kVhfMessagePort) != 0;
    checked_[Index(PortBox::TcpIp)] = enabled_[Index(PortBox::TcpIp)] && (flags & kTcpIpMessagePort) != 0;
    return;
  }
  char code = station != nullptr && station->portCode != 0 ? station->portCode : '-';
  if (code == '-') {
    if (ports_.vhfOpen) {
      code = 'V';
    } else if (ports_.hfOpen) {
      code = 'H';
    } else if (ports_.tcpIpOpen) {
      code = 'T';
    }
  }
  // With one way out a message names no port.
  if (ports_.SeveralWaysOut()) CheckBoxesByPortCode(code);
}

void NewMessageDialogModel::CheckBoxesByPortCode(char code) {
  switch (code) {
    case '1':
    case 'H': checked_[Index(PortBox::Hf)] = true; break;
    case '3':
    case 'T': checked_[Index(PortBox::TcpIp)] = true; break;
    case '2':
    case 'V': checked_[Index(PortBox::Vhf)] = true; break;
    default:
      checked_[Index(PortBox::Hf)] = true;
      checked_[Index(PortBox::Vhf)] = true;
      break;
  }
}

void NewMessageDialogModel::SetAddressee(std::string_view addressee) {
  addressee_ = std::string(CutUtf8(addressee, kRememberedAddresseeBytes));
  CheckAddressee();
}

void NewMessageDialogModel::SetText(std::string_view text) {
  std::string_view kept = CutUtf8(text, kMessageTextLength);
  if (!kept.empty() && IsControl(kept.back())) {
    kept.remove_suffix(1);
    focus_ = ComposerFocus::Text;
  }
  text_ = std::string(kept);
}

void NewMessageDialogModel::TogglePort(PortBox box) {
  if (enabled_[Index(box)]) checked_[Index(box)] = !checked_[Index(box)];
}

void NewMessageDialogModel::PressBulletin() {
  MessageCounters* counters = Counters();
  if (counters == nullptr) return;
  int& counter = counters->bulletinCounter;
  if (counter < 1 || counter > 9) counter = 1;
  addressee_ = "BLN" + std::to_string(counter);
  ++counter;
  CheckAddressee();
  info_ = std::string(kBulletinInfo);
  focus_ = ComposerFocus::Text;
}

void NewMessageDialogModel::PressAnnouncement() {
  MessageCounters* counters = Counters();
  if (counters == nullptr) return;
  char& counter = counters->announcementCounter;
  if (counter < 'A' || counter > 'Z') counter = 'A';
  addressee_ = std::string("BLN") + counter;
  ++counter;
  CheckAddressee();
  info_ = std::string(kAnnouncementInfo);
  focus_ = ComposerFocus::Text;
}

void NewMessageDialogModel::PressMessageToNws() {
  const ComposerSettings settings = actions_.Settings();
  addressee_ = std::string(CutUtf8(settings.nearestNwsStation, kRememberedAddresseeBytes));
  CheckAddressee();
  // "%c%c-%c%c%c-%s ": state, county, city.
  std::string text;
  if (TakeCharacters(text, settings.ownState, 2)) {
    text += '-';
    if (TakeCharacters(text, settings.ownCounty, 3)) {
      text += '-';
      text += CutUtf8(settings.ownCity, kNwsCityLength);
      text += ' ';
    }
  }
  text_ = std::string(CutUtf8(text, kMessageTextLength));
  focus_ = ComposerFocus::Text;
}

int NewMessageDialogModel::FindOrAddAddressee(ReceptionContext& messaging, std::string_view addressee) {
  const int index = FindOrAddStation(messaging, addressee, FromPort::Program, '-', software_code::kNone);
  return messaging.state.stations.ValidIndex(index) ? index : kNoStation;
}

ComposerOutcome NewMessageDialogModel::Accept() {
  if (!okEnabled()) return ComposerOutcome::NotReady;
  char portCode = '-';
  std::uint8_t flags = 0;
  if (checked_[Index(PortBox::Hf)]) {
    portCode = '1';
    flags |= kHfMessagePort;
  }
  if (checked_[Index(PortBox::Vhf)]) {
    portCode = '2';
    flags |= kVhfMessagePort;
  }
  if (checked_[Index(PortBox::TcpIp)]) {
    portCode = 'T';
    flags |= kTcpIpMessagePort;
  }
  const std::string addressee = UpperCaseAscii(addressee_);
  ReceptionContext* messaging = services_.messaging;
  if (addressee.starts_with("NWS-") || messaging == nullptr) {
    services_.Beep();
    return ComposerOutcome::Refused;
  }
  actions_.SetAutoAnswerSwitch(false);
  int stationIndex = kNoStation;
  StationTable& stations = messaging->state.stations;
  if (!addressee.starts_with("BLN")) {
    stationIndex = FindOrAddAddressee(*messaging, addressee);
    if (stationIndex >= 0) stations[stationIndex].messagePortFlags = flags;
  }
  // A short text is one message; a longer one goes in pieces of at most 67
  // bytes, none cut inside a character. Both wait behind the unacknowledged
  // messages to the same station.
  OutgoingMessage message;
  message.addressee = addressee;
  message.text = text_;
  message.portCode = portCode;
  message.stationIndex = stationIndex;
  message.hold = MessageHold::BehindPending;
  if (text_.size() <= kSingleMessageBytes) {
    SendMessage(*messaging, message);
  } else {
    SendLongMessage(*messaging, message);
  }
  if (stations.ValidIndex(0) && stations[0].inUse() && stations[0].callsign == messaging->state.settings.ownCallsign) {
    ++stations[0].messagesHeard;
  }
  services_.memory.addressee.clear();
  services_.memory.text.clear();
  return ComposerOutcome::Sent;
}

// ---- Opening ----

int SelectedStationOfActiveWindow(const MessageServices& services) {
  const CWindow* active = services.lists.windows.registry.active();
  if (active == nullptr) return kNoStation;
  if (const int info = StationOfWindow(active); info >= 0) return info;
  if (active->kind() == kKindMap) return services.selectedStationOfMap ? services.selectedStationOfMap(*active) : kNoStation;
  const auto* list = dynamic_cast<const CListWindow*>(active);
  auto* stations = list != nullptr ? dynamic_cast<StationListView*>(list->view()) : nullptr;
  if (stations == nullptr) return kNoStation;
  const std::int32_t line = stations->lines().currentLine();
  return stations->StationOfLine(line) != nullptr ? stations->lines().line(line).record : kNoStation;
}

void OpenMessageComposer(MessageServices& services, int stationIndex) {
  if (services.composer == nullptr || services.messaging == nullptr || !services.runComposer) {
    services.Beep();
    return;
  }
  if (stationIndex == kNoStation) stationIndex = SelectedStationOfActiveWindow(services);
  services.memory.stationIndex = stationIndex;
  services.runComposer();
}

void NewMessage(MessageServices& services) {
  services.memory.addressee.clear();
  services.memory.text.clear();
  OpenMessageComposer(services, kNoStation);
}

}  // namespace korvane
