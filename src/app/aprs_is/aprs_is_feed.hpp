// The Internet feed in the running program: the APRS-IS client over the
// socket the Qt layer gives it, its packet lines fed to the line intake as
// heard on port "T" (and into the APRS log), the TCP/IP destination of the
// transmit side opened while the server takes lines, and the two igate
// directions. "Open TCP/IP", "Close TCP/IP" and the "APRS-IS" settings
// are its commands.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/aprs_is/aprs_is_settings.hpp"
#include "devices/aprs_is/aprs_is_client.hpp"
#include "devices/aprs_is/igate_rules.hpp"
#include "tx/tcp_ip_feed.hpp"
#include "tx/transmit_feedback.hpp"

namespace korvane {

struct ApplicationState;
struct ReceptionContext;
class MenuCommandTable;
class StationOnAir;

// The dialog's working copy: the settings and the passcode as typed.
struct AprsIsDialogValues {
  AprsIsSettings settings;
  std::string passcode;  // digits, or empty for receive only
  bool operator==(const AprsIsDialogValues&) const = default;
};

// The problem that keeps the dialog from closing with OK, or empty.
std::string CheckAprsIsDialog(const AprsIsDialogValues& values);

// Asks the operator for the feed's settings; false on Cancel.
class AprsIsSettingsPrompt {
 public:
  virtual ~AprsIsSettingsPrompt() = default;
  virtual bool Edit(AprsIsDialogValues& values) = 0;
};

struct AprsIsFeedServices {
  AprsIsConnection& connection;
  TransmitFeedback& feedback;  // the alert box of a refused login
  AprsIsSettingsPrompt* prompt = nullptr;
  // Shows what the link does (the frame's status bar); unset shows nothing.
  std::function<void(std::string_view text)> showStatus;
};

class AprsIsFeed final : public AprsIsClientEvents, public TcpIpFeed {
 public:
  AprsIsFeed(ApplicationState& state, ReceptionContext& reception, StationOnAir& onAir, AprsIsFeedServices services);
  ~AprsIsFeed() override;
  AprsIsFeed(const AprsIsFeed&) = delete;
  AprsIsFeed& operator=(const AprsIsFeed&) = delete;

  // "Open TCP/IP": the settings of Korvane.ini and the credentials file,
  // the call sign of the station settings. Without a call sign the alert
  // box says so and nothing opens.
  void Open();
  // "Close TCP/IP".
  void Close();
  bool IsOpen() const;
  // The "APRS-IS" settings command: the dialog, then Korvane.ini and the
  // credentials file written; an open link logs in again with them.
  void EditSettings();
  void RegisterCommands(MenuCommandTable& table);

  // Every second.
  void Tick();
  // A packet heard on a TNC port ("1", "2"), for the igate.
  void HeardOnRadio(std::string_view line, char portCode);

  // The socket's events.
  void SocketConnected();
  void SocketReceived(std::string_view bytes);
  void SocketLost(std::string_view reason);

  // AprsIsClientEvents
  void PacketLine(std::string_view line) override;
  void ServerLine(std::string_view line) override;
  void StatusChanged(std::string_view text) override;
  void SendingChanged(bool canSend) override;
  // TcpIpFeed
  bool SendPacketLine(std::string_view line) override;

  const AprsIsClient& client() const { return client_; }
  const std::string& status() const { return status_; }
  const AprsIsSettings& settings() const { return settings_; }
  std::uint64_t gatedToInternet() const { return gatedToInternet_; }
  std::uint64_t gatedToRadio() const { return gatedToRadio_; }

 private:
  ApplicationState& state_;
  ReceptionContext& reception_;
  StationOnAir& onAir_;
  AprsIsFeedServices services_;
  AprsIsSettings settings_;
  AprsIsClient client_;
  Igate igate_;
  std::string status_;
  std::uint64_t gatedToInternet_ = 0;
  std::uint64_t gatedToRadio_ = 0;
};

}  // namespace korvane
