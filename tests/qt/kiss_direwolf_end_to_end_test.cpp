// KISS over TCP end to end against Debian's Dire Wolf: the test makes the
// audio of two APRS packets with gen_packets, starts direwolf on a free
// loopback port reading that audio from standard input, and opens the VHF
// TNC port on a KISS TCP link to it. The two stations appear in the
// station table, and the own position the program sends through the link
// is what direwolf prints as the frame it transmits. Skipped with a
// message where direwolf, gen_packets or sox is not installed.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/on_air/station_on_air.hpp"
#include "app/settings/own_position.hpp"
#include "app/settings_test_folder.hpp"
#include "app/startup/application_startup.hpp"
#include "app/startup/own_station_line.hpp"
#include "core/coordinates.hpp"
#include "core/station_table.hpp"
#include "devices/port_fakes.hpp"
#include "qt/kiss/qt_kiss_tcp_stream.hpp"
#include "support/pty_pair.hpp"

extern char** environ;

namespace korvane {
namespace {

namespace fs = std::filesystem;

// What gen_packets turns into audio; it keeps each line's line feed in the
// information field, which the KISS link does not pass on.
constexpr const char* kHeardLines =
    "W1AW>APRS,WIDE2-1:!4130.00N/07240.00W-Newington\n"
    "KB1XYZ-7>APRS:=4200.00N/07100.00W>mobile\n";

constexpr std::size_t kTenthOfASecond = 44100 / 10 * 2;  // 16-bit mono samples at 44.1 kHz

std::string Installed(const char* name) {
  for (const char* folder : {"/usr/bin/", "/usr/local/bin/"}) {
    const std::string path = std::string(folder) + name;
    if (::access(path.c_str(), X_OK) == 0) return path;
  }
  return {};
}

bool LoopbackPortFree(std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);  // direwolf listens on every interface
  address.sin_port = htons(port);
  const bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return free;
}

// A free port below 49152: direwolf takes no KISS port from the dynamic range.
std::uint16_t FreeDirewolfPort(std::uint16_t after) {
  const auto start = static_cast<std::uint16_t>(20000 + (::getpid() * 7 + after) % 20000);
  for (std::uint16_t port = start; port < 49152; ++port) {
    if (port != after && LoopbackPortFree(port)) return port;
  }
  return 0;
}

// Runs a program to its end with its output to `output`; true when it exited with 0.
bool RunToEnd(std::vector<std::string> words, const std::string& output) {
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// direwolf reading raw audio from a pipe, its output in a file; stopped
// by its process id.
class DirewolfProcess {
 public:
  DirewolfProcess(const std::string& program, const fs::path& config, const fs::path& output) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    std::vector<std::string> words = {program, "-c", config.string(), "-r", "44100", "-t", "0", "-"};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    ::posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    audio_ = fds[1];
    ::fcntl(audio_, F_SETFL, O_NONBLOCK);
  }
  ~DirewolfProcess() {
    if (audio_ >= 0) ::close(audio_);
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  DirewolfProcess(const DirewolfProcess&) = delete;
  DirewolfProcess& operator=(const DirewolfProcess&) = delete;
  bool started() const { return pid_ > 0 && audio_ >= 0; }

  void QueueAudio(const std::string& samples) { pending_ += samples; }
  // Writes what the pipe takes; with nothing queued, a tenth of a second
  // of silence keeps direwolf's clock going.
  void Feed() {
    if (pending_.empty()) pending_.assign(kTenthOfASecond, '\0');
    const ssize_t n = ::write(audio_, pending_.data(), pending_.size());
    if (n > 0) pending_.erase(0, static_cast<std::size_t>(n));
  }

 private:
  pid_t pid_ = -1;
  int audio_ = -1;
  std::string pending_;
};

class NoPrompts final : public SettingsPrompts {
 public:
  void Alert(std::string_view) override {}
  std::optional<std::string> AskText(std::string_view) override { return std::nullopt; }
};

class NoPathPrompt final : public AlternatePathPrompt {
 public:
  std::optional<std::string> AskText(std::string_view, std::string_view) override { return std::nullopt; }
};

TEST(KissDirewolfEndToEnd, StationsHeardByDirewolfAndTheOwnPositionSentThroughIt) {
  const std::string direwolf = Installed("direwolf");
  const std::string genPackets = Installed("gen_packets");
  const std::string sox = Installed("sox");
  if (direwolf.empty() || genPackets.empty() || sox.empty()) {
    GTEST_SKIP() << "direwolf, gen_packets or sox is not installed (Debian packages direwolf and sox, "
                    "scripts/debian-packages.txt)";
  }
  // direwolf may leave before the last audio is written.
  ::signal(SIGPIPE, SIG_IGN);

  testing::TemporaryProgramFolder temp;
  temp.Write("lines.txt", kHeardLines);
  ASSERT_TRUE(RunToEnd({genPackets, "-o", temp.File("heard.wav").string(), temp.File("lines.txt").string()},
                       temp.File("gen_packets.out").string()));
  ASSERT_TRUE(RunToEnd({sox, temp.File("heard.wav").string(), "-t", "raw", "-r", "44100", "-b", "16", "-e", "signed",
                        "-c", "1", temp.File("heard.raw").string()},
                       temp.File("sox.out").string()));
  const std::string audio = temp.Read("heard.raw");
  ASSERT_GT(audio.size(), 44100u);

  const std::uint16_t kissPort = FreeDirewolfPort(0);
  const std::uint16_t agwPort = FreeDirewolfPort(kissPort);
  ASSERT_NE(kissPort, 0);
  ASSERT_NE(kissPort, agwPort);
  temp.Write("direwolf.conf", "ADEVICE stdin null\nACHANNELS 1\nCHANNEL 0\nMYCALL K1KVN\nMODEM 1200\nKISSPORT " +
                                  std::to_string(kissPort) + "\nAGWPORT " + std::to_string(agwPort) + "\n");
  DirewolfProcess peer(direwolf, temp.File("direwolf.conf"), temp.File("direwolf.out"));
  ASSERT_TRUE(peer.started());
  const auto peerSaid = [&](std::string_view text) { return temp.Read("direwolf.out").find(text) != std::string::npos; };
  ASSERT_TRUE(testing::WaitFor([&] { return peerSaid("Ready to accept KISS TCP client"); }, [&] { peer.Feed(); }))
      << temp.Read("direwolf.out");

  temp.Write("Korvane.ini", "[KISS]\nVHF = KISS TCP\nVHFHost = 127.0.0.1\nVHFPort = " + std::to_string(kissPort) + "\n");
  ManualClock clock(DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 0, 6}));
  ApplicationState state(temp.folder().hostFolder(), clock);
  state.settings.callSign = "K1KVN";
  state.settings.ownLatitude = {42, 30, 0, 0, 'N'};
  state.settings.ownLongitude = {71, 15, 0, 0, 'W'};
  RecomputeOwnPosition(state.settings);
  state.settings.tncConfiguration = 1;
  state.settings.unprotoPath = "WIDE1-1,WIDE2-1";
  state.settings.symbolTable = '/';
  state.settings.stationSymbol = '-';
  ApplicationStartup startup(state);
  FeedOwnStationLine(startup.receptionContext(), state.settings, '0');
  testing::FakeSerialOpener serial;
  QtKissTcpConnector tcp;
  NoPrompts prompts;
  testing::RecordingPortMessages messages;
  NullTransmitFeedback feedback;
  NoPathPrompt pathPrompt;
  StationOnAir onAir(state, startup.receptionContext(), startup.effects(),
                     StationOnAirServices{serial, prompts, messages, feedback, pathPrompt, CloseAnnouncements::Off, &tcp});
  ASSERT_TRUE(state.commands.Dispatch(kCmdOpenVhfTnc));
  ASSERT_TRUE(onAir.ports().table().IsOpen(PortRole::VhfTnc)) << ::testing::PrintToString(messages.transcript());

  const auto step = [&] {
    peer.Feed();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  };
  ASSERT_TRUE(testing::WaitFor([&] { return peerSaid("Attached to KISS TCP client"); }, step))
      << temp.Read("direwolf.out");

  // Heard: both stations, with W1AW where its report puts it.
  peer.QueueAudio(audio);
  const StationTable& stations = state.reception.stations;
  ASSERT_TRUE(testing::WaitFor(
      [&] { return FindStation(stations, "W1AW") >= 0 && FindStation(stations, "KB1XYZ-7") >= 0; }, step))
      << temp.Read("direwolf.out");
  const Station& w1aw = stations[FindStation(stations, "W1AW")];
  EXPECT_EQ(w1aw.latitude, YFromDms(41, 30, 0, 0, 'N'));
  EXPECT_EQ(w1aw.longitude, XFromDms(72, 40, 0, 0, 'W'));
  EXPECT_EQ(w1aw.portCode, '2');

  // The query of the initialisation, written before the link had
  // connected, went out once it did.
  EXPECT_TRUE(testing::WaitFor(
      [&] { return peerSaid("[0L] K1KVN>" + onAir.onAir().context().sources.VersionDestination() + ",WIDE1-1,WIDE2-1:?APRS?"); },
      step))
      << temp.Read("direwolf.out");

  // Sent: the position report as direwolf transmits it, with the version
  // destination and the unproto path.
  ASSERT_TRUE(state.commands.Dispatch(kCmdSendPositionNow));
  std::string sent;
  state.reception.history.ForEachRecord([&](const PacketHistoryRecord& r) {
    if (r.type == 128 && r.text.starts_with(">xmit To")) sent = std::string(r.text.substr(13));
  });
  while (!sent.empty() && sent.back() == '\r') sent.pop_back();
  ASSERT_NE(sent.find("4230.00N"), std::string::npos) << sent;
  const std::string transmitted =
      "K1KVN>" + onAir.onAir().context().sources.VersionDestination() + ",WIDE1-1,WIDE2-1:" + sent;
  EXPECT_TRUE(testing::WaitFor([&] { return peerSaid(transmitted); }, step))
      << "expected " << transmitted << " in\n" << temp.Read("direwolf.out");

  ASSERT_TRUE(state.commands.Dispatch(kCmdOpenVhfTnc));  // close
  EXPECT_FALSE(onAir.ports().table().IsOpen(PortRole::VhfTnc));
}

}  // namespace
}  // namespace korvane
