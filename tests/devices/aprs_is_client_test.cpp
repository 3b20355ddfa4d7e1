// The APRS-IS client against a recording socket: the login line, the
// server's answers, the lines handed on, the keep-alive watch and the
// reconnect delays.
#include "devices/aprs_is/aprs_is_client.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

using namespace std::string_literals;

// Connect opens nothing and nothing comes back by itself, so a test must call Connected, Received
// or ConnectionLost to move the client on.
class RecordingConnection final : public AprsIsConnection {
 public:
  void Connect(const std::string& host, std::uint16_t port) override {
    connects.push_back(host + ":" + std::to_string(port));
  }
  // Writes are run together with no mark between them, so a test clears `written` before it checks
  // a later send.
  void Write(std::string_view bytes) override { written += bytes; }
  void Disconnect() override { ++disconnects; }
  std::vector<std::string> connects;
  std::string written;
  int disconnects = 0;
};

// The views are copied into strings so that the texts can still be compared after the client's
// call has returned.
class RecordingEvents final : public AprsIsClientEvents {
 public:
  void PacketLine(std::string_view line) override { packets.emplace_back(line); }
  void ServerLine(std::string_view line) override { server.emplace_back(line); }
  void StatusChanged(std::string_view text) override { statuses.emplace_back(text); }
  void SendingChanged(bool canSend) override { sending.push_back(canSend); }
  std::vector<std::string> packets;
  std::vector<std::string> server;
  std::vector<std::string> statuses;
  // One entry for each report, so the list also shows that nothing was reported: it stays empty
  // when sending never became possible, and reads {true, false} after a verified login that broke.
  std::vector<bool> sending;
};

// An empty passcode stands for a receive-only login, which reaches the server as "pass -1".
AprsIsLogin Login(std::optional<int> passcode) {
  return AprsIsLogin{"127.0.0.1", 14580, "KV0AAA-5", passcode, "r/33.25/-96.50/100"};
}

class ClientTest : public ::testing::Test {
 protected:
  // Opens, connects and answers the login with `answer`.
  void LogIn(std::optional<int> passcode, std::string_view answer) {
    client.Open(Login(passcode), now);
    client.Connected(now);
    // The banner and the answer arrive in one read, so the client must split them and pass over
    // the banner before it finds the verdict.
    client.Received(std::string("# fakeis 2.1.4\r\n") + std::string(answer) + "\r\n", now);
  }
  // The clock moves one second per Tick, so a timer fires in the very second it is due and the
  // tests can measure delays exactly. A single jump of n seconds would hide that moment.
  void Seconds(ClockSeconds n) {
    for (ClockSeconds i = 0; i < n; ++i) client.Tick(++now);
  }
  RecordingConnection connection;
  RecordingEvents events;
  // Members are built in the order they are declared, so `connection` and `events` must stay above
  // the client that is given them. They also outlive it at teardown.
  AprsIsClient client{connection, events};
  // The only clock in these tests. It is handed to the client with the calls, so minutes of
  // waiting take no real time.
  ClockSeconds now = 1000;
};

TEST_F(ClientTest, LogsInWithTheExactLoginLineAndSendsOnceVerified) {
  LogIn(12345, "# logresp KV0AAA-5 verified, server T2TEST");
  EXPECT_EQ(connection.connects, std::vector<std::string>{"127.0.0.1:14580"});
  EXPECT_EQ(connection.written, "user KV0AAA-5 pass 12345 vers Korvane 2.2.7 filter r/33.25/-96.50/100\r\n");
  EXPECT_EQ(client.phase(), AprsIsPhase::LoggedIn);
  EXPECT_TRUE(client.CanSend());
  EXPECT_EQ(client.server(), "T2TEST");
  // Exactly one report: the step from not sending to sending is told once, when the verdict
  // arrives.
  EXPECT_EQ(events.sending, std::vector<bool>{true});
  ASSERT_FALSE(events.statuses.empty());
  EXPECT_EQ(events.statuses.back(), "Logged in to T2TEST as KV0AAA-5 (verified)");
  // Statuses are shown to the operator, so the passcode must not turn up in any of them, including
  // those given before the login was answered.
  for (const std::string& status : events.statuses) EXPECT_EQ(status.find("12345"), std::string::npos) << status;

  connection.written.clear();
  // The text is cut at the first carriage return and gets its own line end, so one call puts
  // exactly one line on the stream and "trailing" is not sent.
  EXPECT_TRUE(client.WritePacket("KV0AAA-5>KVX227,TCPIP*:>on the air\rtrailing"));
  EXPECT_EQ(connection.written, "KV0AAA-5>KVX227,TCPIP*:>on the air\r\n");
}

// An unverified login still counts as logged in. The phase tells whether the link is up, CanSend
// whether packets may go out, and WritePacket returns false without writing a byte.
TEST_F(ClientTest, WithoutPasscodeLogsInReceiveOnlyAndSendsNothing) {
  LogIn(std::nullopt, "# logresp KV0AAA-5 unverified, server T2TEST");
  EXPECT_EQ(connection.written, "user KV0AAA-5 pass -1 vers Korvane 2.2.7 filter r/33.25/-96.50/100\r\n");
  EXPECT_EQ(client.phase(), AprsIsPhase::LoggedIn);
  EXPECT_FALSE(client.CanSend());
  // Sending was not possible before the login and is not after it, so there is no change to
  // report.
  EXPECT_TRUE(events.sending.empty());
  connection.written.clear();
  EXPECT_FALSE(client.WritePacket("KV0AAA-5>KVX227,TCPIP*:>x"));
  EXPECT_EQ(connection.written, "");
}

TEST_F(ClientTest, AWrongPasscodeIsShownAndLeavesTheLinkReceiveOnly) {
  // 999 lies within the passcode range, so it is sent as it stands and only the server's answer
  // shows that it is wrong.
  LogIn(999, "# logresp KV0AAA-5 unverified, server T2TEST");
  EXPECT_FALSE(client.CanSend());
  // The search is for "unverified" because "verified" is a part of it and would match either
  // outcome.
  EXPECT_NE(events.statuses.back().find("unverified"), std::string::npos);
}

TEST_F(ClientTest, ARefusedLoginIsShownAndNotTriedAgain) {
  LogIn(12345, "# Invalid login string, closing connection");
  EXPECT_EQ(client.phase(), AprsIsPhase::Refused);
  EXPECT_NE(events.statuses.back().find("Login refused"), std::string::npos);
  // The client closes the link itself on a refusal; the test reports no ConnectionLost here.
  EXPECT_EQ(connection.disconnects, 1);
  // Three times the longest delay is enough for a reconnect still pending to fire and show up in
  // `connects`.
  Seconds(kLongestReconnectDelay * 3);
  EXPECT_EQ(connection.connects.size(), 1U) << "no reconnect after a refusal";
  // The operator's next Open tries again.
  client.Open(Login(12345), now);
  EXPECT_EQ(connection.connects.size(), 2U);
}

// Some servers give no reason and just close. A close between Connected and the login answer is
// counted, and after kClosesAtLoginBeforeRefusal of them in a row the client stops trying.
TEST_F(ClientTest, AServerThatClosesAtEveryLoginCountsAsARefusal) {
  client.Open(Login(12345), now);
  for (int i = 0; i < kClosesAtLoginBeforeRefusal; ++i) {
    client.Connected(now);
    client.ConnectionLost("closed by the server", now);
    // Ticking up to reconnectAt makes the client connect again, which the next round's Connected
    // answers. The last round ends in Refused, where there is no reconnect time to wait for.
    if (client.phase() == AprsIsPhase::WaitingToReconnect) Seconds(client.reconnectAt() - now);
  }
  EXPECT_EQ(client.phase(), AprsIsPhase::Refused);
  // Taken after the refusal, so the check holds for whatever number of closes the constant allows.
  const std::size_t connects = connection.connects.size();
  Seconds(kLongestReconnectDelay * 2);
  EXPECT_EQ(connection.connects.size(), connects);
}

TEST_F(ClientTest, PacketLinesGoOnAsBytesAndServerLinesApart) {
  LogIn(12345, "# logresp KV0AAA-5 verified, server T2TEST");
  // The read ends in the middle of a line: "W1XY" has to wait for the "Z" of the next read to
  // become W1XYZ. The bytes 0xE9 and 0x01 must come through unchanged, with no conversion of the
  // text.
  client.Received("K1ABC>APRS,TCPIP*,qAC,T2X:>caf\xE9\x01 ok\r\n# keepalive\r\nW1XY"s, now);
  client.Received("Z>APRS:>b\r\n", now);
  EXPECT_EQ(events.packets,
            (std::vector<std::string>{"K1ABC>APRS,TCPIP*,qAC,T2X:>caf\xE9\x01 ok"s, "W1XYZ>APRS:>b"}));
  EXPECT_EQ(events.server.back(), "# keepalive");
  // Only the two packets are counted; the banner, the login answer and the keep-alive begin with
  // "#" and go to ServerLine.
  EXPECT_EQ(client.packetLines(), 2U);
}

TEST_F(ClientTest, ASilentServerIsClosedAndReopenedWithAGrowingDelay) {
  LogIn(12345, "# logresp KV0AAA-5 verified, server T2TEST");
  // Keep-alives every 20 s hold the link.
  for (int i = 0; i < 6; ++i) {
    // Six rounds make 120 s, longer than the silence allowed, but each line received starts the
    // watch again.
    Seconds(20);
    client.Received("# fakeis keepalive\r\n", now);
  }
  EXPECT_EQ(client.phase(), AprsIsPhase::LoggedIn);
  EXPECT_EQ(connection.disconnects, 0);

  // Each time the server stays silent the delay doubles, up to 5 minutes.
  std::vector<ClockSeconds> delays;
  for (int round = 0; round < 8; ++round) {
    // The last bytes came in this same second, either the final keep-alive above or the login
    // answer of the round before, so the silence is measured from here.
    const ClockSeconds silentFrom = now;
    while (client.phase() != AprsIsPhase::WaitingToReconnect) Seconds(1);
    // The link is given up in the exact second the limit is reached, neither one earlier nor one
    // later.
    EXPECT_EQ(now - silentFrom, kKeepAliveSeconds) << round;
    EXPECT_FALSE(client.CanSend());
    const ClockSeconds lostAt = now;
    const std::size_t connects = connection.connects.size();
    while (connection.connects.size() == connects) Seconds(1);
    // The delay runs from the loss to the new Connect call, not to the moment the connection is
    // up.
    delays.push_back(now - lostAt);
    // The new connection logs in but the server says nothing more.
    client.Connected(now);
    // A login by itself must not reset the delay. If it did, every round would wait 5 s and a
    // server that goes silent after login would be called without pause.
    client.Received("# logresp KV0AAA-5 verified, server T2TEST\r\n", now);
  }
  // 5 doubles up to 160; the next step would be 320 and is held at 300, where it stays.
  EXPECT_EQ(delays, (std::vector<ClockSeconds>{5, 10, 20, 40, 80, 160, 300, 300}));
}

TEST_F(ClientTest, ABrokenConnectionIsReopenedAndAStableOneResetsTheDelay) {
  LogIn(12345, "# logresp KV0AAA-5 verified, server T2TEST");
  client.ConnectionLost("Connection reset by peer", now);
  EXPECT_EQ(client.phase(), AprsIsPhase::WaitingToReconnect);
  EXPECT_NE(events.statuses.back().find("reconnecting in 5 s"), std::string::npos) << events.statuses.back();
  // The loss takes back the permission to send at once, without waiting for the reconnect to fail.
  EXPECT_EQ(events.sending, (std::vector<bool>{true, false}));
  Seconds(5);
  ASSERT_EQ(connection.connects.size(), 2U);
  // Nobody answers the connect: given up after the time-out, then 10 s.
  Seconds(kConnectTimeoutSeconds);
  EXPECT_EQ(client.phase(), AprsIsPhase::WaitingToReconnect);
  // The unanswered connect was the second failure in a row, so the delay has gone from 5 s to 10
  // s.
  Seconds(10);
  ASSERT_EQ(connection.connects.size(), 3U);
  client.Connected(now);
  client.Received("# logresp KV0AAA-5 verified, server T2TEST\r\n", now);
  // A whole keep-alive period on the air starts the delays afresh.
  for (int i = 0; i < 4; ++i) {
    // Four rounds of 20 s give 80 s with server lines coming in, in contrast to the silent rounds
    // of the test above, which leave the delay growing.
    Seconds(20);
    client.Received("# keepalive\r\n", now);
  }
  client.ConnectionLost("gone", now);
  // Without the reset this third loss would announce 20 s, the next step after 5 and 10.
  EXPECT_NE(events.statuses.back().find("reconnecting in 5 s"), std::string::npos) << events.statuses.back();
}

// Close arrives while a reconnect is 5 s away and must cancel it; the one connect left in the list
// is that of LogIn.
TEST_F(ClientTest, CloseStopsReconnecting) {
  LogIn(12345, "# logresp KV0AAA-5 verified, server T2TEST");
  client.ConnectionLost("gone", now);
  client.Close();
  Seconds(kLongestReconnectDelay);
  EXPECT_EQ(connection.connects.size(), 1U);
  EXPECT_EQ(client.phase(), AprsIsPhase::Closed);
}

// Packets before any login answer neither count as the answer nor hold it back. When
// kLoginAnswerSeconds have passed the client takes itself as logged in, but it may not send, even
// though a passcode was given.
TEST_F(ClientTest, AServerThatNeverAnswersTheLoginStillFeedsReceiveOnly) {
  client.Open(Login(12345), now);
  client.Connected(now);
  for (ClockSeconds i = 0; i < kLoginAnswerSeconds; ++i) {
    // A packet every second keeps the line from being silent, so it is the login time-out alone
    // that changes the phase.
    client.Received("K1ABC>APRS:>x\r\n", now);
    client.Tick(++now);
  }
  EXPECT_EQ(client.phase(), AprsIsPhase::LoggedIn);
  EXPECT_FALSE(client.CanSend());
}

// --- the login line and the server's answers ---

struct LoginLineCase {
  const char* name;
  std::optional<int> passcode;
  // An empty filter leaves out the word "filter" as well, not just its value.
  const char* filter;
  const char* line;
  // The form for showing: a passcode becomes five stars whatever its length, so "0" does not give
  // itself away. The receive-only -1 is no secret and stays.
  const char* shown;
};

class LoginLineTable : public ::testing::TestWithParam<LoginLineCase> {};

TEST_P(LoginLineTable, HasTheServersForm) {
  const LoginLineCase& c = GetParam();
  EXPECT_EQ(AprsIsLoginLine("N0CALL", c.passcode, c.filter), c.line);
  EXPECT_EQ(ShownLoginLine("N0CALL", c.passcode, c.filter), c.shown);
}

// 40000 is above the highest passcode, 32767, and falls back to -1. 0 is in range and is sent as
// "pass 0", so it must not be mistaken for no passcode. The lambda turns the row's name into the
// test's name, which must be unique and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Forms, LoginLineTable,
    ::testing::Values(
        LoginLineCase{"WithPasscodeAndFilter", 13023, "r/33/-96/100",
                      "user N0CALL pass 13023 vers Korvane 2.2.7 filter r/33/-96/100\r\n",
                      "user N0CALL pass ***** vers Korvane 2.2.7 filter r/33/-96/100\r\n"},
        LoginLineCase{"ReceiveOnly", std::nullopt, "r/33/-96/100",
                      "user N0CALL pass -1 vers Korvane 2.2.7 filter r/33/-96/100\r\n",
                      "user N0CALL pass -1 vers Korvane 2.2.7 filter r/33/-96/100\r\n"},
        LoginLineCase{"PasscodeOutOfRangeIsReceiveOnly", 40000, "",
                      "user N0CALL pass -1 vers Korvane 2.2.7\r\n", "user N0CALL pass -1 vers Korvane 2.2.7\r\n"},
        LoginLineCase{"NoFilter", 0, "", "user N0CALL pass 0 vers Korvane 2.2.7\r\n",
                      "user N0CALL pass ***** vers Korvane 2.2.7\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct AnswerCase {
  const char* name;
  const char* line;
  LoginAnswer answer;
};

class LoginAnswerTable : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(LoginAnswerTable, ReadsTheVerdict) {
  // The call is the same for all rows, so a row decides by its line alone whether the answer is
  // meant for this login.
  EXPECT_EQ(ReadLoginAnswer(GetParam().line, "N0CALL-5"), GetParam().answer);
}

// Only a "# logresp" line for the own call, upper or lower case, with a known status lets the
// login stand. Another call or status is a refusal, though the server's name is still read. The
// name ends at the first blank, so the "adjunct" part is left off. A line without "#" is no
// answer, even with "invalid" in its text.
INSTANTIATE_TEST_SUITE_P(
    Lines, LoginAnswerTable,
    ::testing::Values(
        AnswerCase{"Verified", "# logresp N0CALL-5 verified, server T2TEST", {LoginVerdict::Verified, "T2TEST"}},
        AnswerCase{"Unverified", "# logresp N0CALL-5 unverified, server T2X adjunct \"filter\"",
                   {LoginVerdict::Unverified, "T2X"}},
        AnswerCase{"CallCaseIgnored", "# logresp n0call-5 verified, server A", {LoginVerdict::Verified, "A"}},
        AnswerCase{"AnotherCallIsARefusal", "# logresp N0CALL-6 verified, server A", {LoginVerdict::Refused, "A"}},
        AnswerCase{"UnknownStatusIsARefusal", "# logresp N0CALL-5 blocked, server A", {LoginVerdict::Refused, "A"}},
        AnswerCase{"InvalidLogin", "# Invalid login string", {LoginVerdict::Refused, ""}},
        AnswerCase{"NotAllowed", "# Login by user not allowed", {LoginVerdict::Refused, ""}},
        AnswerCase{"ServerBanner", "# fakeis 0.9.1-g5e3f6e6", {LoginVerdict::NotALoginAnswer, ""}},
        AnswerCase{"KeepAlive", "# fakeis 2.1 18 Dec 2026 22:00:00 GMT T2TEST 10.0.0.1:14580",
                   {LoginVerdict::NotALoginAnswer, ""}},
        AnswerCase{"PacketLine", "N0CALL>APRS:>invalid text", {LoginVerdict::NotALoginAnswer, ""}},
        AnswerCase{"Empty", "", {LoginVerdict::NotALoginAnswer, ""}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PasscodeCase {
  const char* name;
  const char* text;
  std::optional<int> value;
};

class PasscodeTable : public ::testing::TestWithParam<PasscodeCase> {};

// An empty result means the text was refused; a part that could be read is not used, so "12 3"
// does not become 12.
TEST_P(PasscodeTable, TakesOnlyAWholeNumberInRange) {
  EXPECT_EQ(ParsePasscode(GetParam().text), GetParam().value);
}

// The accepted range is 0 to 32767. "-1" is refused here although the login line uses it, since
// receive-only is expressed by having no passcode. "000012345" would be 12345 in value but is
// refused for its nine characters.
INSTANTIATE_TEST_SUITE_P(Texts, PasscodeTable,
                         ::testing::Values(PasscodeCase{"Plain", "12345", 12345}, PasscodeCase{"Zero", "0", 0},
                                           PasscodeCase{"Highest", "32767", 32767},
                                           PasscodeCase{"TooHigh", "32768", std::nullopt},
                                           PasscodeCase{"Negative", "-1", std::nullopt},
                                           PasscodeCase{"Empty", "", std::nullopt},
                                           PasscodeCase{"Blank", "12 3", std::nullopt},
                                           PasscodeCase{"TooLong", "000012345", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RangeFilterTest, NamesTheRangeAroundAPosition) {
  EXPECT_EQ(RangeFilter(33.25, -96.5, 100), "r/33.25/-96.50/100");
  EXPECT_EQ(RangeFilter(-33.8688, 151.2093, 50), "r/-33.87/151.21/50");
}

}  // namespace
}  // namespace korvane
