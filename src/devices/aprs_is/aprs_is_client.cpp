/*
 * Moves one link through the phases in phase_. Open or a due Tick starts a connection, Connected
 * sends the login, and LoginAnswered settles whether packets may be written. Socket events that
 * don't fit the current phase are ignored, so the phase is set before the socket is asked to
 * connect. Received bytes pass through assembler_ to Line, which tells packets from server lines.
 * Losses and time-outs meet in Fail, which sets the time for Tick to try again, while a refusal
 * waits for Open.
 */
#include "devices/aprs_is/aprs_is_client.hpp"

#include <algorithm>

namespace korvane {

namespace {

// Seconds from `since` to `now`; 0 when the clock went back.
ClockSeconds Elapsed(ClockSeconds now, ClockSeconds since) { return now >= since ? now - since : 0; }

std::string Address(const AprsIsLogin& login) { return login.host + ":" + std::to_string(login.port); }

}  // namespace

// Also the way out of a refusal: the back-off returns to 5 s and the count of closed logins to 0,
// while packetLines_ and connections_ run on.
void AprsIsClient::Open(AprsIsLogin login, ClockSeconds now) {
  if (phase_ != AprsIsPhase::Closed && phase_ != AprsIsPhase::Refused) connection_.Disconnect();
  login_ = std::move(login);
  delay_ = kFirstReconnectDelay;
  closesAtLogin_ = 0;
  SetSending(false);
  assembler_.Reset();
  phase_ = AprsIsPhase::Connecting;
  phaseSince_ = now;
  ++connections_;
  Status("Connecting to " + Address(login_));
  connection_.Connect(login_.host, login_.port);
}

void AprsIsClient::Close() {
  if (phase_ == AprsIsPhase::Closed) return;
  // In these two phases the socket has already been disconnected, by Fail or by the refusal.
  if (phase_ != AprsIsPhase::Refused && phase_ != AprsIsPhase::WaitingToReconnect) connection_.Disconnect();
  phase_ = AprsIsPhase::Closed;
  SetSending(false);
  Status("TCP/IP closed");
}

void AprsIsClient::Connected(ClockSeconds now) {
  if (phase_ != AprsIsPhase::Connecting) return;
  phase_ = AprsIsPhase::LoggingIn;
  phaseSince_ = now;
  lastLine_ = now;
  verified_ = false;
  server_.clear();
  connection_.Write(AprsIsLoginLine(login_.callSign, login_.passcode, login_.filter));
  Status("Logging in to " + Address(login_) + " as " + login_.callSign);
}

void AprsIsClient::Received(std::string_view bytes, ClockSeconds now) {
  if (phase_ != AprsIsPhase::LoggingIn && phase_ != AprsIsPhase::LoggedIn) return;
  assembler_.Feed(bytes, [&](std::string_view line) {
    // A refusal in the middle of a block ends the connection: the rest of
    // the block is not read.
    if (phase_ == AprsIsPhase::LoggingIn || phase_ == AprsIsPhase::LoggedIn) Line(line, now);
  });
}

// `line` holds at least one byte, as assembler_ hands on no empty lines, so front() is valid. A
// packet line renews the silence watch just as a "#" line does.
void AprsIsClient::Line(std::string_view line, ClockSeconds now) {
  lastLine_ = now;
  if (line.front() != '#') {
    ++packetLines_;
    events_.PacketLine(line);
    return;
  }
  events_.ServerLine(line);
  if (phase_ != AprsIsPhase::LoggingIn) return;
  const LoginAnswer answer = ReadLoginAnswer(line, login_.callSign);
  if (answer.verdict != LoginVerdict::NotALoginAnswer) LoginAnswered(answer, line, now);
}

void AprsIsClient::LoginAnswered(const LoginAnswer& answer, std::string_view line, ClockSeconds now) {
  closesAtLogin_ = 0;
  if (answer.verdict == LoginVerdict::Refused) {
    connection_.Disconnect();
    phase_ = AprsIsPhase::Refused;
    Status("Login refused: " + std::string(line.substr(0, 120)));
    return;
  }
  phase_ = AprsIsPhase::LoggedIn;
  phaseSince_ = now;
  server_ = answer.server;
  const std::string at = server_.empty() ? Address(login_) : server_;
  // Without a passcode the login went out as -1, so the verdict makes no difference here.
  if (!login_.passcode) {
    verified_ = false;
    Status("Logged in to " + at + ", receive only (no passcode)");
  } else if (answer.verdict == LoginVerdict::Verified) {
    verified_ = true;
    Status("Logged in to " + at + " as " + login_.callSign + " (verified)");
  } else {
    verified_ = false;
    Status("Logged in to " + at + " unverified: check the passcode; receive only");
  }
  // Comes last, when phase_ and verified_ already agree, so a handler of the event can call
  // WritePacket at once.
  SetSending(verified_);
}

void AprsIsClient::ConnectionLost(std::string_view reason, ClockSeconds now) {
  // The && keeps the count to closes while logging in. The first and second go on to Fail and a
  // retry, the third is the refusal; a login answer or Open sets the count back to 0.
  if (phase_ == AprsIsPhase::LoggingIn && ++closesAtLogin_ >= kClosesAtLoginBeforeRefusal) {
    connection_.Disconnect();
    phase_ = AprsIsPhase::Refused;
    SetSending(false);
    Status("Login refused: the server closed the connection at every login");
    return;
  }
  if (phase_ == AprsIsPhase::Connecting || phase_ == AprsIsPhase::LoggingIn || phase_ == AprsIsPhase::LoggedIn) {
    Fail(reason, now);
  }
}

void AprsIsClient::Fail(std::string_view why, ClockSeconds now) {
  connection_.Disconnect();
  SetSending(false);
  phase_ = AprsIsPhase::WaitingToReconnect;
  phaseSince_ = now;
  // The delay is used before it is doubled: the waits run 5, 10, 20, 40, 80, 160, then 300, as 320
  // is cut to the limit.
  reconnectAt_ = now + delay_;
  Status(std::string(why) + "; reconnecting in " + std::to_string(delay_) + " s");
  delay_ = std::min(delay_ * 2, kLongestReconnectDelay);
}

void AprsIsClient::Tick(ClockSeconds now) {
  switch (phase_) {
    case AprsIsPhase::Closed:
    case AprsIsPhase::Refused:
      return;
    case AprsIsPhase::Connecting:
      if (Elapsed(now, phaseSince_) >= kConnectTimeoutSeconds) Fail("No answer from " + Address(login_), now);
      return;
    case AprsIsPhase::LoggingIn:
      if (Elapsed(now, lastLine_) >= kKeepAliveSeconds) {
        Fail("Server silent", now);
      } else if (Elapsed(now, phaseSince_) >= kLoginAnswerSeconds) {
        // A server that never answers the login still feeds: take it as an
        // unverified login.
        LoginAnswered(LoginAnswer{LoginVerdict::Unverified, {}}, {}, now);
      }
      return;
    case AprsIsPhase::LoggedIn:
      // A login taken without an answer leaves lastLine_ at the time of connecting, so a server
      // that stays mute is logged in at 30 s and dropped at 60 s.
      if (Elapsed(now, lastLine_) >= kKeepAliveSeconds) {
        Fail("Server silent for " + std::to_string(kKeepAliveSeconds) + " s", now);
      } else if (Elapsed(now, phaseSince_) >= kKeepAliveSeconds) {
        // A connection that held a whole keep-alive period starts the
        // back-off afresh.
        delay_ = kFirstReconnectDelay;
      }
      return;
    case AprsIsPhase::WaitingToReconnect:
      if (now >= reconnectAt_) {
        assembler_.Reset();
        phase_ = AprsIsPhase::Connecting;
        phaseSince_ = now;
        ++connections_;
        Status("Connecting to " + Address(login_));
        connection_.Connect(login_.host, login_.port);
      }
      return;
  }
}

bool AprsIsClient::WritePacket(std::string_view line) {
  if (!CanSend()) return false;
  // With no line end found, `end` is npos and the whole line is taken; a line that begins with one
  // leaves nothing to send.
  const std::size_t end = line.find_first_of("\r\n");
  std::string bytes(line.substr(0, end));
  if (bytes.empty()) return false;
  bytes += "\r\n";
  connection_.Write(bytes);
  return true;
}

void AprsIsClient::SetSending(bool canSend) {
  if (canSend == sending_) return;
  sending_ = canSend;
  events_.SendingChanged(canSend);
}

void AprsIsClient::Status(std::string text) { events_.StatusChanged(text); }

}  // namespace korvane
