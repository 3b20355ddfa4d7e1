/*
 * Ties the APRS-IS client to the rest of the program. Socket events go into client_, which calls
 * back with packet lines, status texts and changes of the right to send. A packet line runs
 * through the log and the line intake, then, if switched on, through igate_ to a radio port;
 * packets heard on the radio pass the same igate_ the other way into client_. The constructor
 * hooks the object into the transmit state and the port targets and the destructor unhooks it, so
 * the objects it refers to must outlive it.
 */
#include "app/aprs_is/aprs_is_feed.hpp"

#include "app/application_state.hpp"
#include "app/aprs_is/aprs_is_credentials.hpp"
#include "app/menu/command_ids.hpp"
#include "app/on_air/station_on_air.hpp"
#include "core/line_intake.hpp"
#include "tx/air_text_sanitiser.hpp"
#include "tx/send_line.hpp"

namespace korvane {

namespace {

bool RadioPort(char code) { return IsHfPort(code) || IsVhfPort(code); }

}  // namespace

// The checks run in a fixed order and the first failure is the one reported; the empty text at the
// end means that all of them passed.
std::string CheckAprsIsDialog(const AprsIsDialogValues& values) {
  const AprsIsSettings& s = values.settings;
  if (s.host.empty()) return "Enter the APRS-IS server";
  for (char c : s.host) {
    if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 127) {
      return "The server name holds a blank or an odd character";
    }
  }
  if (s.port == 0) return "The port must be a number from 1 to 65535";
  for (char c : s.filter) {
    // Bytes from 128 up, as in UTF-8 text, pass. Without the cast they would be negative where
    // char is signed and count as control characters.
    if (static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) == 127) {
      return "The filter holds a control character";
    }
  }
  if (!values.passcode.empty() && !ParsePasscode(values.passcode)) {
    return "The passcode is a number from 0 to 32767 (empty: receive only)";
  }
  if (s.stationCapacity < kMinimumStationCapacity || s.stationCapacity > kLargestStationCapacity) {
    return "The station table holds 64 to 1000000 stations";
  }
  return {};
}

// The services are moved into services_ first, so client_ must be built from services_.connection,
// not from the emptied parameter. This relies on services_ being declared before client_. The call
// sign given to igate_ here is replaced at each successful start of Open.
AprsIsFeed::AprsIsFeed(ApplicationState& state, ReceptionContext& reception, StationOnAir& onAir,
                       AprsIsFeedServices services)
    : state_(state),
      reception_(reception),
      onAir_(onAir),
      services_(std::move(services)),
      settings_(AprsIsSettingsOf(state.korvaneIni.contents())),
      client_(services_.connection, *this),
      igate_(state.settings.callSign) {
  onAir_.onAir().context().state.tcpIpFeed = this;
  onAir_.ports().targets().heardOnRadio = [this](std::string_view line, char portCode) {
    HeardOnRadio(line, portCode);
  };
}

AprsIsFeed::~AprsIsFeed() {
  // The callback holds this pointer, so it has to go before the object does; the transmit side
  // likewise must not keep tcpIpFeed or see an open link.
  onAir_.ports().targets().heardOnRadio = nullptr;
  TransmitState& transmit = onAir_.onAir().context().state;
  transmit.tcpIpFeed = nullptr;
  transmit.tcpIp = TcpIpLink::Closed;
}

// Reads the settings, the passcode and the call sign afresh each time, so whatever was edited
// since the last login takes effect here. The call sign test comes first, and a failure leaves the
// client as it was.
void AprsIsFeed::Open() {
  onAir_.onAir().SettingsChanged();
  const std::string& callSign = onAir_.onAir().settings().callSign;
  if (callSign.empty() || callSign == "NOCALL") {
    services_.feedback.Alert("Set the station's callsign before opening TCP/IP");
    return;
  }
  settings_ = AprsIsSettingsOf(state_.korvaneIni.contents());
  igate_.SetOwnCall(callSign);
  AprsIsLogin login;
  login.host = settings_.host;
  login.port = settings_.port;
  login.callSign = callSign;
  // Without a stored passcode this stays nullopt, the receive-only case of the dialog.
  login.passcode = LoadAprsIsPasscode(state_.programFolder);
  login.filter = LoginFilter(settings_, state_.settings);
  client_.Open(std::move(login), state_.clock.CurrentSeconds());
}

void AprsIsFeed::Close() { client_.Close(); }

// A refused login counts as not open, so the menu conditions in RegisterCommands treat it like a
// closed link.
bool AprsIsFeed::IsOpen() const {
  return client_.phase() != AprsIsPhase::Closed && client_.phase() != AprsIsPhase::Refused;
}

void AprsIsFeed::EditSettings() {
  if (services_.prompt == nullptr) return;
  AprsIsDialogValues values;
  values.settings = AprsIsSettingsOf(state_.korvaneIni.contents());
  if (const std::optional<int> passcode = LoadAprsIsPasscode(state_.programFolder)) {
    values.passcode = std::to_string(*passcode);
  }
  // Taken before the feed default is proposed, so the proposal itself counts as a change. With
  // nothing stored, before holds 1024 and the dialog 262144: a plain OK stores 262144 and
  // announces the restart, while Cancel stores nothing.
  const AprsIsDialogValues before = values;
  // The radio default of the station table is far too small for a feed: until
  // a capacity is stored, the dialog proposes the feed default.
  if (!StationCapacityStored(state_.korvaneIni.contents())) values.settings.stationCapacity = kFeedStationCapacity;
  if (!services_.prompt->Edit(values) || values == before) return;
  StoreAprsIsSettings(state_.korvaneIni.contents(), values.settings);
  // A failed save ends the command before the credentials file, settings_ and the running link are
  // touched.
  if (const FileError error = state_.korvaneIni.Save(); error != file_error::kNone) {
    services_.feedback.Alert("Korvane.ini could not be saved: " + FileErrorText(error));
    return;
  }
  // Written only on a change, so editing other settings leaves the credentials file alone.
  if (values.passcode != before.passcode) {
    if (const FileError error = StoreAprsIsPasscode(state_.programFolder, ParsePasscode(values.passcode));
        error != file_error::kNone) {
      services_.feedback.Alert("The passcode could not be saved: " + FileErrorText(error));
    }
  }
  if (values.settings.stationCapacity != before.settings.stationCapacity) {
    services_.feedback.Alert("The new station table size takes effect when Korvane starts again");
  }
  settings_ = values.settings;
  // Open takes its values from the ini contents and the credentials file, so it must come after
  // both have been stored.
  if (IsOpen()) Open();
}

void AprsIsFeed::RegisterCommands(MenuCommandTable& table) {
  table.Register(kCmdOpenTcpIp, {[this](const CommandInvocation&) { Open(); }, [this] { return !IsOpen(); },
                                 [this] { return IsOpen(); }});
  table.Register(kCmdCloseTcpIp, {[this](const CommandInvocation&) { Close(); }, [this] { return IsOpen(); }, {}});
  table.Register(kCmdAprsIsSettings, {[this](const CommandInvocation&) { EditSettings(); }, {}, {}});
}

void AprsIsFeed::Tick() { client_.Tick(state_.clock.CurrentSeconds()); }

void AprsIsFeed::HeardOnRadio(std::string_view line, char portCode) {
  if (!RadioPort(portCode)) return;
  // The igate sees the packet before the switch is tested. FromFeed works on the same igate_, so
  // with only the direction to the radio switched on it still learns what was heard.
  const GatedPacket gated = igate_.FromRadio(line, portCode, state_.clock.CurrentSeconds());
  if (settings_.igateToInternet != Switch::On || gated.refusal != GateRefusal::None) return;
  // Counts only the lines the client accepted.
  if (client_.WritePacket(gated.line)) ++gatedToInternet_;
}

void AprsIsFeed::SocketConnected() { client_.Connected(state_.clock.CurrentSeconds()); }

void AprsIsFeed::SocketReceived(std::string_view bytes) { client_.Received(bytes, state_.clock.CurrentSeconds()); }

void AprsIsFeed::SocketLost(std::string_view reason) {
  client_.ConnectionLost(reason.empty() ? std::string_view("Connection lost") : reason,
                         state_.clock.CurrentSeconds());
}

// Logging and intake come first and do not depend on the igate: a line refused for the radio is
// still logged and processed as heard on the TCP/IP port.
void AprsIsFeed::PacketLine(std::string_view line) {
  state_.logs.LogAprsLine(line);
  ProcessMonitoredLine(reception_, line, FromPort::TncPort, port_code::kTcpIp);
  if (settings_.igateToRadio != Switch::On || !client_.CanSend()) return;
  const GatedPacket gated = igate_.FromFeed(line, state_.clock.CurrentSeconds());
  // The igate chooses the port, and the line goes out only if that is an HF or VHF port.
  if (gated.refusal != GateRefusal::None || !RadioPort(gated.portCode)) return;
  // Remote text never reaches a TNC unfiltered.
  onAir_.onAir().SettingsChanged();
  // The carriage return is added after the sanitiser has run, so the filter cannot alter the end
  // of the line.
  SendLine(onAir_.onAir().context(), gated.portCode, SanitiseAirText(gated.line) + "\r", 0);
  ++gatedToRadio_;
}

void AprsIsFeed::ServerLine(std::string_view) {}

// The text is kept in status_ even when no display is set. A refusal also raises the alert box,
// since the operator has to act on it.
void AprsIsFeed::StatusChanged(std::string_view text) {
  status_ = "TCP/IP: ";
  status_ += text;
  if (services_.showStatus) services_.showStatus(status_);
  if (client_.phase() == AprsIsPhase::Refused) services_.feedback.Alert(status_);
}

void AprsIsFeed::SendingChanged(bool canSend) {
  TransmitContext& context = onAir_.onAir().context();
  // Losing the right to send only closes the destination and leaves the countdowns as they stand;
  // each time it is regained they are loaded again, so a reconnection also brings a new position
  // report.
  context.state.tcpIp = canSend ? TcpIpLink::Open : TcpIpLink::Closed;
  if (!canSend) return;
  // Like a TNC initialisation for the feed: every TCP/IP countdown loaded
  // from its rate and a position report at the next minute step.
  onAir_.onAir().SettingsChanged();
  const TransmitRates& rates = context.settings.Rates(TransmitDestination::TcpIp);
  DestinationCountdowns& countdowns = context.state.Countdowns(TransmitDestination::TcpIp);
  countdowns.stationary = rates.stationary;
  countdowns.moving = rates.moving;
  countdowns.weather = rates.weather;
  countdowns.objects = rates.objects;
  context.reception.positionNow.tcpIp = true;
}

// The transmit side reaches this through the tcpIpFeed pointer; its lines are not counted in
// gatedToInternet_.
bool AprsIsFeed::SendPacketLine(std::string_view line) { return client_.WritePacket(line); }

}  // namespace korvane
