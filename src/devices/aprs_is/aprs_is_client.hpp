// The APRS-IS client: one connection to a server, the login, the server's
// lines handed on, the keep-alive watch and the reconnects.
//
// Plain code driven from outside: the socket reports its events here
// (Connected, Received, ConnectionLost) and the one-second tick calls
// Tick. The server is expected to send a line at least every 60 seconds
// (its "#" keep-alive lines do); a silent or broken connection is closed
// and opened again after 5 s, then 10, 20, ... up to 5 minutes. A refused
// login is shown and not tried again until the operator opens the link
// once more.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "devices/aprs_is/aprs_is_line_assembler.hpp"
#include "devices/aprs_is/aprs_is_login.hpp"
#include "platform/clock.hpp"

namespace korvane {

inline constexpr ClockSeconds kKeepAliveSeconds = 60;
inline constexpr ClockSeconds kConnectTimeoutSeconds = 30;
inline constexpr ClockSeconds kLoginAnswerSeconds = 30;
inline constexpr ClockSeconds kFirstReconnectDelay = 5;
inline constexpr ClockSeconds kLongestReconnectDelay = 300;
// A connection that closes at the login this many times in a row, without
// an answer, counts as a refused login.
inline constexpr int kClosesAtLoginBeforeRefusal = 3;

// The socket under the client. Disconnect never reports back.
class AprsIsConnection {
 public:
  virtual ~AprsIsConnection() = default;
  virtual void Connect(const std::string& host, std::uint16_t port) = 0;
  virtual void Write(std::string_view bytes) = 0;
  virtual void Disconnect() = 0;
};

// What the client hands on.
class AprsIsClientEvents {
 public:
  virtual ~AprsIsClientEvents() = default;
  // Every packet line of the feed, as bytes.
  virtual void PacketLine(std::string_view line) = 0;
  // The server's "#" lines (identification, login answer, keep-alives).
  virtual void ServerLine(std::string_view /*line*/) {}
  // What the link is doing, in a sentence for the operator. Never holds
  // the passcode.
  virtual void StatusChanged(std::string_view /*text*/) {}
  // Whether lines can be sent to the feed now (logged in and verified).
  virtual void SendingChanged(bool /*canSend*/) {}
};

struct AprsIsLogin {
  std::string host;
  std::uint16_t port = 14580;
  std::string callSign;
  std::optional<int> passcode;  // none: receive only
  std::string filter;
  bool operator==(const AprsIsLogin&) const = default;
};

enum class AprsIsPhase { Closed, Connecting, LoggingIn, LoggedIn, WaitingToReconnect, Refused };

class AprsIsClient {
 public:
  AprsIsClient(AprsIsConnection& connection, AprsIsClientEvents& events)
      : connection_(connection), events_(events) {}
  AprsIsClient(const AprsIsClient&) = delete;
  AprsIsClient& operator=(const AprsIsClient&) = delete;

  // "Open TCP/IP": connects (a connection that is open is closed first).
  void Open(AprsIsLogin login, ClockSeconds now);
  // "Close TCP/IP": closes and stops reconnecting.
  void Close();

  // The socket's events.
  void Connected(ClockSeconds now);
  void Received(std::string_view bytes, ClockSeconds now);
  void ConnectionLost(std::string_view reason, ClockSeconds now);

  // Every second: the keep-alive watch, the connect and login time-outs
  // and the reconnect when its delay is over.
  void Tick(ClockSeconds now);

  // Writes one packet line ("CALL>DEST,TCPIP*:...") with CR LF; only when
  // logged in with a passcode the server verified. A line end inside the
  // line ends it. Returns whether it was written.
  bool WritePacket(std::string_view line);

  bool CanSend() const { return phase_ == AprsIsPhase::LoggedIn && verified_; }
  AprsIsPhase phase() const { return phase_; }
  // The delay of the next reconnect.
  ClockSeconds reconnectDelay() const { return delay_; }
  ClockSeconds reconnectAt() const { return reconnectAt_; }
  const std::string& server() const { return server_; }
  // When the server last sent a line.
  ClockSeconds lastLine() const { return lastLine_; }
  const AprsIsLineAssembler& lines() const { return assembler_; }
  std::uint64_t packetLines() const { return packetLines_; }
  int connections() const { return connections_; }

 private:
  void Line(std::string_view line, ClockSeconds now);
  void LoginAnswered(const LoginAnswer& answer, std::string_view line, ClockSeconds now);
  void Fail(std::string_view why, ClockSeconds now);
  void SetSending(bool canSend);
  void Status(std::string text);

  AprsIsConnection& connection_;
  AprsIsClientEvents& events_;
  AprsIsLogin login_;
  AprsIsPhase phase_ = AprsIsPhase::Closed;
  AprsIsLineAssembler assembler_;
  bool verified_ = false;
  bool sending_ = false;
  ClockSeconds phaseSince_ = 0;  // when the current phase began
  ClockSeconds lastLine_ = 0;    // when the server last sent a line
  ClockSeconds delay_ = kFirstReconnectDelay;
  ClockSeconds reconnectAt_ = 0;
  int closesAtLogin_ = 0;
  std::string server_;
  std::uint64_t packetLines_ = 0;
  int connections_ = 0;
};

}  // namespace korvane
