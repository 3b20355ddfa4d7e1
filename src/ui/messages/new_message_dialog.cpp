#include "ui/messages/new_message_dialog.hpp"

#include "core/station_table.hpp"
#include "ui/lists/list_window.hpp"
#include "ui/lists/station_info.hpp"
#include "ui/lists/station_list.hpp"
#include "ui/messages/message_text.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

// Objects and items have these badges; messages do not go to them.
constexpr std::int8_t kItemBadge = badge::kObject + 1;

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20; }

// The mark after "BLN" of a bulletin or announcement addressee, or 0.
char BulletinMark(std::string_view addressee) {
  return addressee.size() >= 4 && addressee.starts_with("BLN") ? addressee[3] : '\0';
}

// The name after a bulletin or announcement name: "BLN" and the next digit
// (9 wraps to 1) or the next letter (Z wraps to A). Any other name stays.
std::string NextBulletinName(std::string_view name) {
  const char mark = BulletinMark(name);
  std::string next(name);
  if (mark >= '1' && mark <= '8') next[3] = static_cast<char>(mark + 1);
  if (mark == '9' || mark == '0') next[3] = '1';
  if (mark >= 'A' && mark <= 'Y') next[3] = static_cast<char>(mark + 1);
  if (mark == 'Z') next[3] = 'A';
  return next;
}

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
  number_ = actions_.PeekMessageNumber();
  const std::string_view own = services_.ownCallsign();
  const bool fillAddressee = !memory.addressee.empty() && memory.addressee != own;
  addressee_ = fillAddressee ? UpperAscii(CutAtCharacter(memory.addressee, kRememberedAddresseeBytes)) : std::string();
  CheckAddressee();
  if (!fillAddressee) info_ = std::string(kDontSendToYourself);
  text_ = std::string(CutAtCharacter(memory.text, kComposerTextBytes));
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
  addressee_ = UpperAscii(addressee_);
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
  addressee_ = std::string(CutAtCharacter(addressee, kRememberedAddresseeBytes));
  CheckAddressee();
}

void NewMessageDialogModel::SetText(std::string_view text) {
  std::string_view kept = CutAtCharacter(text, kComposerTextBytes);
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
  addressee_ = std::string(CutAtCharacter(settings.nearestNwsStation, kRememberedAddresseeBytes));
  CheckAddressee();
  // "%c%c-%c%c%c-%s ": state, county, city.
  std::string text;
  if (TakeCharacters(text, settings.ownState, 2)) {
    text += '-';
    if (TakeCharacters(text, settings.ownCounty, 3)) {
      text += '-';
      text += CutAtCharacter(settings.ownCity, kNwsCityLength);
      text += ' ';
    }
  }
  text_ = std::string(CutAtCharacter(text, kComposerTextBytes));
  focus_ = ComposerFocus::Text;
}

int NewMessageDialogModel::FindOrAddAddressee(std::string_view addressee) {
  ListServices& lists = services_.lists;
  if (lists.reception == nullptr) return kNoStation;
  int index = FindStation(lists.reception->stations, addressee);
  if (index < 0 && lists.receptionEffects != nullptr && lists.clock != nullptr) {
    ReceptionContext context{*lists.reception, *lists.receptionEffects, *lists.clock};
    index = FindOrAddStation(context, addressee, FromPort::Program, '-', software_code::kNone);
  }
  return lists.reception->stations.ValidIndex(index) ? index : kNoStation;
}

void NewMessageDialogModel::SendPieces(std::string addressee, char portCode, int stationIndex) {
  std::vector<std::string> pieces;
  if (text_.size() <= kSingleMessageBytes) {
    pieces.push_back(text_);
  } else {
    const Station* station = StationAt(stationIndex);
    const bool micE = station != nullptr && station->badgeCode == badge::kMicE;
    pieces = SplitMessageText(text_, micE ? kMicELongMessageLimits : kLongMessageLimits);
  }
  MessageCounters* counters = Counters();
  const bool bulletin = BulletinMark(addressee) != '\0';
  for (std::string& piece : pieces) {
    actions_.SendMessage(ComposedMessage{addressee, std::move(piece), portCode, stationIndex, 0});
    if (!bulletin || pieces.size() == 1 || counters == nullptr) continue;
    // The pieces of a long bulletin go to consecutive names, and the
    // Bulletin and Announcement buttons go on after the last one used.
    addressee = NextBulletinName(addressee);
    const char mark = BulletinMark(addressee);
    if (mark >= '1' && mark <= '9') counters->bulletinCounter = mark - '0';
    if (mark >= 'A' && mark <= 'Z') counters->announcementCounter = mark;
  }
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
  const std::string addressee = UpperAscii(addressee_);
  if (addressee.starts_with("NWS-")) {
    services_.Beep();
    return ComposerOutcome::Refused;
  }
  actions_.SetAutoAnswerSwitch(false);
  int stationIndex = kNoStation;
  if (!addressee.starts_with("BLN")) {
    stationIndex = FindOrAddAddressee(addressee);
    if (stationIndex >= 0) services_.lists.reception->stations[stationIndex].messagePortFlags = flags;
  }
  SendPieces(addressee, portCode, stationIndex);
  if (ReceptionState* reception = services_.lists.reception) {
    StationTable& stations = reception->stations;
    if (stations.ValidIndex(0) && stations[0].inUse() && stations[0].callsign == reception->settings.ownCallsign) {
      ++stations[0].messagesHeard;
    }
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
  if (services.composer == nullptr || !services.runComposer || services.table() == nullptr) {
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
