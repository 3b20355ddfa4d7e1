// The Internet feed end to end: the program as main assembles it, with its
// Qt socket, against a fake APRS-IS server on loopback. The login line,
// packets in the station table on port "T", own reports out at the TCP/IP
// rate, a dropped connection reconnected after its delay, a silent server
// noticed, a refused login left alone, the passcode kept out of every file
// but its own, and the whole shared APRS-IS capture through the socket.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/application_state.hpp"
#include "app/aprs_is/aprs_is_credentials.hpp"
#include "app/menu/command_ids.hpp"
#include "app/settings/own_position.hpp"
#include "app/startup/application_shell.hpp"
#include "app/startup/reception_wiring.hpp"
#include "core/line_intake.hpp"
#include "core/packet_history.hpp"
#include "platform/clock.hpp"
#include "qt/fake_aprs_is_server.hpp"
#include "qt/main_frame.hpp"
#include "qt/shell_qt_wiring.hpp"
#include "support/fake_window_system.hpp"
#include "support/pty_pair.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

void RunEvents() { QApplication::processEvents(QEventLoop::AllEvents, 10); }

constexpr int kPasscode = 27163;
constexpr const char* kVerified = "# fakeis 2.1.14\r\n# logresp K1KVN verified, server T2TEST\r\n";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Program {
  Program(const fs::path& root, testing::RecordingAlertPresenter& alerts)
      : state(root.string(), clock), shell(state), frame(state, &shell) {
    frame.SetQuitConfirmation(QuitConfirmation::DoNotAsk);
    state.windows.alerts.SetPresenter(&alerts);
    frame.resize(900, 600);
    shell.Start(frame);
    SettingsRecord& s = state.settings;
    s.callSign = "K1KVN";
    s.ownLatitude = {42, 30, 0, 0, 'N'};
    s.ownLongitude = {71, 15, 0, 0, 'W'};
    RecomputeOwnPosition(s);
    s.positComment = "Korvane on the Internet";
    FillReceptionSettings(state);
  }
  ~Program() { frame.DestroyWindows(); }
  ManualClock clock{DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 0, 6})};
  ApplicationState state;
  ApplicationShell shell;
  MainFrame frame;
};

class AprsIsFeedTest : public ::testing::Test {
 protected:
  AprsIsFeedTest()
      : root_(fs::temp_directory_path() / ("korvane-aprs-is-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "Maps");
  }
  ~AprsIsFeedTest() override { fs::remove_all(root_); }

  // Korvane.ini pointing at the fake server, and the passcode when given.
  void Configure(std::optional<int> passcode, const std::string& extra = {}) {
    std::ofstream(root_ / "Korvane.ini") << "[APRSIS]\nHost = 127.0.0.1\nPort = " << server_.port() << "\n" << extra;
    ASSERT_EQ(StoreAprsIsPasscode(ProgramFolder(root_.string()), passcode), file_error::kNone);
  }
  bool Wait(const std::function<bool()>& done) { return testing::WaitFor(done, RunEvents); }
  // The server speaks, and the client has read it by the program's clock.
  void KeepAlive(Program& program, AprsIsFeed& feed) {
    server_.Send("# fakeis 2.1.14 keepalive\r\n");
    ASSERT_TRUE(Wait([&] { return feed.client().lastLine() == program.clock.CurrentSeconds(); }));
  }
  // One minute of the program: four quarter-minute steps with a keep-alive
  // in each, so the link stays up.
  void Minute(Program& program, AprsIsFeed& feed) {
    for (int i = 0; i < 4; ++i) {
      KeepAlive(program, feed);
      program.clock.Advance(15);
      program.shell.OnSecondTimer();
    }
  }

  fs::path root_;
  testing::RecordingAlertPresenter alerts_;
  testing::FakeAprsIsServer server_;
};

TEST_F(AprsIsFeedTest, LogsInFeedsTheStationTableAndSendsAtTheTcpIpRate) {
  ASSERT_TRUE(server_.listening());
  Configure(kPasscode);
  Program program(root_, alerts_);
  {
    QtShellWiring wiring(program.state, program.shell, program.frame);
    AprsIsFeed* feed = program.shell.internetFeed();
    ASSERT_NE(feed, nullptr);
    ApplicationState& state = program.state;
    EXPECT_EQ(state.commands.IsEnabled(kCmdCloseTcpIp), false);
    ASSERT_TRUE(state.commands.Dispatch(kCmdOpenTcpIp));
    ASSERT_TRUE(Wait([&] { return server_.received().find("\r\n") != std::string::npos; }));
    EXPECT_EQ(server_.received(), "user K1KVN pass 27163 vers Korvane 2.2.7 filter r/42.50/-71.25/100\r\n");
    EXPECT_EQ(state.commands.IsChecked(kCmdOpenTcpIp), true);
    EXPECT_EQ(state.commands.IsEnabled(kCmdCloseTcpIp), true);
    if (const char* shot = std::getenv("KORVANE_APRS_IS_MENU_SCREENSHOT")) {
      program.frame.UpdateActions();
      for (QMenu* menu : program.frame.menuBar()->findChildren<QMenu*>()) {
        if (menu->title() == "&Settings") menu->grab().save(QString::fromLocal8Bit(shot));
      }
    }

    server_.Send(kVerified);
    server_.Send("W1ABC>APRS,TCPIP*,qAC,T2TEST:!4230.00N/07100.00W-hello from the feed\r\n");
    ASSERT_TRUE(Wait([&] { return state.reception.stations.Lookup("W1ABC") >= 0; })) << feed->status();
    const Station& heard = state.reception.stations[state.reception.stations.Lookup("W1ABC")];
    EXPECT_EQ(heard.portCode, 'T');
    EXPECT_EQ(heard.viaInternet, 1);
    EXPECT_EQ(feed->status(), "TCP/IP: Logged in to T2TEST as K1KVN (verified)");
    TransmitState& transmit = program.shell.onAir()->onAir().context().state;
    EXPECT_EQ(transmit.tcpIp, TcpIpLink::Open);

    // The first minute step sends the own position; then every 30 minutes
    // (the TCP/IP stationary rate).
    std::vector<int> sentAt;
    std::size_t seen = server_.received().size();
    for (int minute = 1; minute <= 62; ++minute) {
      Minute(program, *feed);
      RunEvents();
      const std::string all = server_.received();
      const std::size_t at = all.find("K1KVN>KVX227,TCPIP*:", seen);
      if (at != std::string::npos) {
        sentAt.push_back(minute);
        const std::size_t end = all.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        const std::string line = all.substr(at, end - at);
        EXPECT_NE(line.find("4230.00N/07115.00W"), std::string::npos) << line;
        EXPECT_EQ(line.find('\r'), std::string::npos) << "one line, CR LF at its end only";
        seen = end;
      }
    }
    ASSERT_FALSE(sentAt.empty());
    ASSERT_EQ(sentAt.size(), 3U) << ::testing::PrintToString(sentAt);
    // The first report follows the login at the next minute step; the
    // first interval is shorter by the minute steps the program's first
    // tick runs, so the rate shows between the second and the third.
    EXPECT_LE(sentAt[0], 2);
    EXPECT_EQ(sentAt[2] - sentAt[1], 30) << ::testing::PrintToString(sentAt);

    ASSERT_TRUE(state.commands.Dispatch(kCmdCloseTcpIp));
    EXPECT_EQ(transmit.tcpIp, TcpIpLink::Closed);
    EXPECT_TRUE(Wait([&] { return server_.latestGone(); }));
  }
}

TEST_F(AprsIsFeedTest, ReceiveOnlyWithoutPasscodeSendsNothing) {
  ASSERT_TRUE(server_.listening());
  Configure(std::nullopt);
  Program program(root_, alerts_);
  QtShellWiring wiring(program.state, program.shell, program.frame);
  AprsIsFeed& feed = *program.shell.internetFeed();
  ASSERT_TRUE(program.state.commands.Dispatch(kCmdOpenTcpIp));
  ASSERT_TRUE(Wait([&] { return server_.received().find("\r\n") != std::string::npos; }));
  EXPECT_EQ(server_.received(), "user K1KVN pass -1 vers Korvane 2.2.7 filter r/42.50/-71.25/100\r\n");
  server_.Send("# logresp K1KVN unverified, server T2TEST\r\n");
  ASSERT_TRUE(Wait([&] { return feed.client().phase() == AprsIsPhase::LoggedIn; }));
  EXPECT_EQ(program.shell.onAir()->onAir().context().state.tcpIp, TcpIpLink::Closed);
  const std::size_t loginBytes = server_.received().size();
  for (int minute = 0; minute < 3; ++minute) Minute(program, feed);
  ASSERT_TRUE(program.state.commands.Dispatch(kCmdSendPositionNow));
  RunEvents();
  EXPECT_EQ(server_.received().size(), loginBytes) << server_.received();
}

TEST_F(AprsIsFeedTest, ADroppedConnectionIsReconnectedAfterAGrowingDelay) {
  ASSERT_TRUE(server_.listening());
  Configure(kPasscode);
  Program program(root_, alerts_);
  QtShellWiring wiring(program.state, program.shell, program.frame);
  AprsIsFeed& feed = *program.shell.internetFeed();
  ASSERT_TRUE(program.state.commands.Dispatch(kCmdOpenTcpIp));
  ASSERT_TRUE(Wait([&] { return server_.received().find("\r\n") != std::string::npos; }));
  server_.Send(kVerified);
  ASSERT_TRUE(Wait([&] { return feed.client().CanSend(); }));

  for (int round = 1; round <= 2; ++round) {
    const ClockSeconds delay = round == 1 ? 5 : 10;
    server_.CloseLatest();
    ASSERT_TRUE(Wait([&] { return feed.client().phase() == AprsIsPhase::WaitingToReconnect; })) << feed.status();
    EXPECT_EQ(program.shell.onAir()->onAir().context().state.tcpIp, TcpIpLink::Closed);
    EXPECT_NE(feed.status().find("reconnecting in " + std::to_string(delay) + " s"), std::string::npos)
        << feed.status();
    for (ClockSeconds s = 1; s < delay; ++s) {
      program.clock.Advance(1);
      program.shell.OnSecondTimer();
    }
    RunEvents();
    EXPECT_EQ(server_.connections(), round) << "not before the delay is over";
    program.clock.Advance(1);
    program.shell.OnSecondTimer();
    ASSERT_TRUE(Wait([&] { return server_.connections() == round + 1 && !server_.received().empty(); }));
    ASSERT_TRUE(Wait([&] { return server_.received().find("\r\n") != std::string::npos; }));
    EXPECT_EQ(server_.received().rfind("user K1KVN pass 27163 ", 0), 0U) << server_.received();
    // The first new connection is logged in before the server drops it
    // again; the delay has doubled all the same, as that connection held
    // less than a keep-alive period.
    if (round == 1) {
      server_.Send(kVerified);
      ASSERT_TRUE(Wait([&] { return feed.client().CanSend(); }));
    }
  }
}

TEST_F(AprsIsFeedTest, ASilentServerIsNoticedAndLeft) {
  ASSERT_TRUE(server_.listening());
  Configure(kPasscode);
  Program program(root_, alerts_);
  QtShellWiring wiring(program.state, program.shell, program.frame);
  AprsIsFeed& feed = *program.shell.internetFeed();
  ASSERT_TRUE(program.state.commands.Dispatch(kCmdOpenTcpIp));
  ASSERT_TRUE(Wait([&] { return server_.received().find("\r\n") != std::string::npos; }));
  server_.Send(kVerified);
  ASSERT_TRUE(Wait([&] { return feed.client().CanSend(); }));
  for (int s = 0; s < 59; ++s) {
    program.clock.Advance(1);
    program.shell.OnSecondTimer();
  }
  EXPECT_TRUE(feed.client().CanSend());
  program.clock.Advance(1);
  program.shell.OnSecondTimer();
  EXPECT_EQ(feed.client().phase(), AprsIsPhase::WaitingToReconnect);
  EXPECT_NE(feed.status().find("Server silent for 60 s"), std::string::npos) << feed.status();
  EXPECT_TRUE(Wait([&] { return server_.latestGone(); })) << "the silent connection is closed";
}

TEST_F(AprsIsFeedTest, ARefusedLoginIsShownAndNotRetried) {
  ASSERT_TRUE(server_.listening());
  Configure(kPasscode);
  Program program(root_, alerts_);
  QtShellWiring wiring(program.state, program.shell, program.frame);
  AprsIsFeed& feed = *program.shell.internetFeed();
  ASSERT_TRUE(program.state.commands.Dispatch(kCmdOpenTcpIp));
  ASSERT_TRUE(Wait([&] { return server_.received().find("\r\n") != std::string::npos; }));
  server_.Send("# fakeis 2.1.14\r\n# Login by user not allowed\r\n");
  ASSERT_TRUE(Wait([&] { return feed.client().phase() == AprsIsPhase::Refused; }));
  ASSERT_FALSE(alerts_.texts.empty());
  EXPECT_EQ(alerts_.texts.back(), "TCP/IP: Login refused: # Login by user not allowed");
  EXPECT_EQ(program.state.commands.IsEnabled(kCmdOpenTcpIp), true);
  for (int s = 0; s < 600; ++s) {
    program.clock.Advance(1);
    program.shell.OnSecondTimer();
  }
  RunEvents();
  EXPECT_EQ(server_.connections(), 1);
}

std::vector<std::string> SentEchoes(const ApplicationState& state) {
  std::vector<std::string> echoes;
  state.reception.history.ForEachRecord([&](const PacketHistoryRecord& r) {
    if (r.portCode == 'Q') echoes.emplace_back(r.text);
  });
  return echoes;
}

// Radio packets to the feed with qAR, a feed message to a station heard
// here to the radio as a third-party packet; with a passcode only.
TEST_F(AprsIsFeedTest, TheIgateGatesBothWaysWhenLoggedInWithAPasscode) {
  for (const bool withPasscode : {true, false}) {
    SCOPED_TRACE(withPasscode ? "with passcode" : "receive only");
    testing::FakeAprsIsServer server;
    ASSERT_TRUE(server.listening());
    std::ofstream(root_ / "Korvane.ini") << "[APRSIS]\nHost = 127.0.0.1\nPort = " << server.port()
                                         << "\nIgateToInternet = 1\nIgateToRadio = 1\n";
    ASSERT_EQ(StoreAprsIsPasscode(ProgramFolder(root_.string()), withPasscode ? std::optional<int>(kPasscode)
                                                                              : std::nullopt),
              file_error::kNone);
    Program program(root_, alerts_);
    QtShellWiring wiring(program.state, program.shell, program.frame);
    AprsIsFeed& feed = *program.shell.internetFeed();
    ASSERT_TRUE(program.state.commands.Dispatch(kCmdOpenTcpIp));
    ASSERT_TRUE(Wait([&] { return server.received().find("\r\n") != std::string::npos; }));
    const std::size_t login = server.received().size();
    server.Send(withPasscode ? kVerified : "# logresp K1KVN unverified, server T2TEST\r\n");
    ASSERT_TRUE(Wait([&] { return feed.client().phase() == AprsIsPhase::LoggedIn; }));

    ApplicationPortTargets& targets = program.shell.onAir()->ports().targets();
    targets.TakeTncLine("N0CALL-9>APRS,WIDE1-1:!4231.00N/07116.00W>mobile", '2');
    targets.TakeTncLine("N0CALL-7>APRS,TCPIP*:>from the Internet", '2');
    targets.TakeTncLine("N0CALL-6>APRS,WIDE1-1:?APRS?", '2');
    targets.TakeTncLine("N0CALL-9>APRS,WIDE1-1:!4231.00N/07116.00W>mobile", '2');
    server.Send("W1XYZ>APRS,TCPIP*,qAC,T2TEST::N0CALL-9 :hello{5\r\n");
    ASSERT_TRUE(Wait([&] { return program.state.reception.stations.Lookup("W1XYZ") >= 0; }));
    for (int i = 0; i < 20; ++i) RunEvents();
    const std::string sent = server.received().substr(login);
    const std::vector<std::string> echoes = SentEchoes(program.state);
    const std::string toRadio = ">xmit To VHF>}W1XYZ>APRS,TCPIP,K1KVN*::N0CALL-9 :hello{5\r";
    if (withPasscode) {
      EXPECT_EQ(sent, "N0CALL-9>APRS,WIDE1-1,qAR,K1KVN:!4231.00N/07116.00W>mobile\r\n");
      EXPECT_EQ(echoes, std::vector<std::string>{toRadio});
      EXPECT_EQ(feed.gatedToInternet(), 1U);
      EXPECT_EQ(feed.gatedToRadio(), 1U);
    } else {
      EXPECT_EQ(sent, "");
      EXPECT_EQ(echoes, std::vector<std::string>{});
    }
    program.shell.ShutDown();
  }
}

TEST_F(AprsIsFeedTest, ThePasscodeIsInNoFileButItsOwnPrivateOne) {
  ASSERT_TRUE(server_.listening());
  Configure(kPasscode, "IgateToInternet = 1\n");
  {
    Program program(root_, alerts_);
    program.state.settings.aprsLogging = 1;
    program.state.settings.stationLogging = 1;
    program.state.settings.messageLogging = 1;
    program.state.logs.OpenChosen(program.state.settings);
    QtShellWiring wiring(program.state, program.shell, program.frame);
    AprsIsFeed& feed = *program.shell.internetFeed();
    ASSERT_TRUE(program.state.commands.Dispatch(kCmdOpenTcpIp));
    ASSERT_TRUE(Wait([&] { return server_.received().find("\r\n") != std::string::npos; }));
    server_.Send(kVerified);
    server_.Send("W1ABC>APRS,TCPIP*,qAC,T2TEST::K1KVN    :hello{7\r\n");
    ASSERT_TRUE(Wait([&] { return program.state.reception.stations.Lookup("W1ABC") >= 0; }));
    Minute(program, feed);
    // The message heard on "T" is acknowledged on "T".
    EXPECT_TRUE(Wait([&] { return server_.received().find("K1KVN>KVX227,TCPIP*::W1ABC    :ack7\r\n") != std::string::npos; }))
        << server_.received();
    // The settings are written again, as the dialog's OK does.
    StoreAprsIsSettings(program.state.korvaneIni.contents(), feed.settings());
    ASSERT_EQ(program.state.korvaneIni.Save(), file_error::kNone);
    program.shell.ShutDown();
  }
  const fs::path credentials = root_ / kCredentialsFileName;
  struct stat info {};
  ASSERT_EQ(::stat(credentials.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600U);
  EXPECT_NE(ReadAll(credentials).find(std::to_string(kPasscode)), std::string::npos);
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root_)) {
    if (!entry.is_regular_file() || entry.path() == credentials) continue;
    ++files;
    EXPECT_EQ(ReadAll(entry.path()).find(std::to_string(kPasscode)), std::string::npos) << entry.path();
  }
  EXPECT_GE(files, 2) << "Korvane.ini and the logs were written";
  EXPECT_NE(ReadAll(root_ / "Korvane.ini").find("IgateToInternet = 1"), std::string::npos);
}

TEST_F(AprsIsFeedTest, TheSharedCaptureReachesTheIntakeWholeThroughTheSocket) {
  const fs::path capture = fs::path(KORVANE_SHARED_DATA) / "aprs" / "aprs-is-2012.log";
  if (!fs::exists(capture)) GTEST_SKIP() << "the shared APRS-IS capture is not at " << capture;
  ASSERT_TRUE(server_.listening());
  Configure(std::nullopt, "StationCapacity = 65536\n");
  const std::string bytes = ReadAll(capture);
  const auto lines = static_cast<std::uint64_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  Program program(root_, alerts_);
  ASSERT_EQ(program.state.reception.stations.capacity(), 65536U);
  QtShellWiring wiring(program.state, program.shell, program.frame);
  AprsIsFeed& feed = *program.shell.internetFeed();
  ASSERT_TRUE(program.state.commands.Dispatch(kCmdOpenTcpIp));
  ASSERT_TRUE(Wait([&] { return server_.received().find("\r\n") != std::string::npos; }));
  server_.Send("# logresp K1KVN unverified, server T2TEST\r\n");
  const std::uint64_t before = program.state.reception.counters.lines;
  server_.Send(bytes);
  ASSERT_TRUE(testing::WaitFor([&] { return feed.client().packetLines() >= lines; }, RunEvents,
                               std::chrono::seconds(240)))
      << feed.client().packetLines() << " of " << lines;
  EXPECT_EQ(feed.client().packetLines(), lines);
  EXPECT_EQ(feed.client().lines().droppedLines(), 0U);
  EXPECT_EQ(program.state.reception.counters.lines - before, lines) << "every line went to the intake";
  EXPECT_GT(program.state.reception.stations.usedCount(), 10000U);
  EXPECT_EQ(program.state.reception.counters.tableFull, 0U);
  if (const char* shot = std::getenv("KORVANE_APRS_IS_FEED_SCREENSHOT")) {
    program.frame.show();
    program.state.commands.Dispatch(kCmdStationList);
    for (int i = 0; i < 20; ++i) RunEvents();
    program.frame.grab().save(QString::fromLocal8Bit(shot));
  }
}

}  // namespace
}  // namespace korvane
