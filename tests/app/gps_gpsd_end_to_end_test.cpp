// gpsd end to end: Debian's gpsd started by the test on a free loopback
// port, reading a pseudo-terminal that the test feeds with one of the
// shared NMEA logs; the GPS port on "gpsd" moves the own station to the
// log's last fix. Skipped with a message where gpsd is not installed or
// the shared data are absent.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/on_air/station_on_air.hpp"
#include "app/settings/own_position.hpp"
#include "app/settings_test_folder.hpp"
#include "app/startup/application_startup.hpp"
#include "app/startup/own_station_line.hpp"
#include "devices/gps_fakes.hpp"
#include "devices/port_fakes.hpp"
#include "support/pty_pair.hpp"

extern char** environ;

namespace korvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLog = "gr8013-w.log";

std::string GpsdProgram() {
  for (const char* candidate : {"/usr/sbin/gpsd", "/usr/bin/gpsd", "/usr/local/sbin/gpsd"}) {
    if (::access(candidate, X_OK) == 0) return candidate;
  }
  return {};
}

std::uint16_t FreeLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  std::uint16_t port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  ::close(fd);
  return port;
}

// gpsd in the foreground on one device, ended with the test.
class GpsdProcess {
 public:
  GpsdProcess(const std::string& program, std::uint16_t port, const std::string& device) {
    std::vector<std::string> words = {program, "-N", "-n", "-S", std::to_string(port), device};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    ::posix_spawn_file_actions_destroy(&actions);
  }
  ~GpsdProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  bool started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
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

// The sentences of a log, without its comment lines.
std::vector<std::string> Sentences(const fs::path& log) {
  std::istringstream lines(testing::ReadWholeTestFile(log.string()));
  std::vector<std::string> sentences;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '$') sentences.push_back(line);
  }
  return sentences;
}

TEST(GpsdEndToEnd, TheGpsdSourceMovesTheOwnStationToTheLogsFix) {
  const std::string program = GpsdProgram();
  if (program.empty()) GTEST_SKIP() << "gpsd is not installed (Debian package gpsd, scripts/debian-packages.txt)";
  const fs::path log = fs::path(KORVANE_SHARED_DATA) / "nmea" / kLog;
  if (!fs::exists(log)) GTEST_SKIP() << "shared NMEA log not found at " << log;
  testing::PtyPair pair;
  if (!pair.ok()) GTEST_SKIP() << "no pseudo-terminals on this host";
  const std::uint16_t port = FreeLoopbackPort();
  ASSERT_NE(port, 0);

  // The fix the log ends on, as the reader takes it.
  const std::vector<std::string> sentences = Sentences(log);
  testing::GpsReaderRig expected;
  for (const std::string& s : sentences) expected.reader.Read(s, NmeaCaller::GpsSource);
  ASSERT_TRUE(expected.state.fixPosition.known());

  GpsdProcess gpsd(program, port, pair.slavePath());
  ASSERT_TRUE(gpsd.started());

  testing::TemporaryProgramFolder temp;
  temp.Write("Korvane.ini", "[SerialPorts]\nGPS = gpsd\n[gpsd]\nHost = 127.0.0.1\nPort = " + std::to_string(port) + "\n");
  ManualClock clock(DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 0, 6}));
  ApplicationState state(temp.folder().hostFolder(), clock);
  EXPECT_EQ(GpsdSettingsOf(state.korvaneIni.contents()), (GpsdSettings{"127.0.0.1", port}));
  state.settings.callSign = "K1KVN";
  state.settings.ownLatitude = {42, 30, 0, 0, 'N'};
  state.settings.ownLongitude = {71, 15, 0, 0, 'W'};
  RecomputeOwnPosition(state.settings);
  ApplicationStartup startup(state);
  FeedOwnStationLine(startup.receptionContext(), state.settings, '0');
  testing::FakeSerialOpener serial;
  NoPrompts prompts;
  testing::RecordingPortMessages messages;
  NullTransmitFeedback feedback;
  NoPathPrompt pathPrompt;
  StationOnAir onAir(state, startup.receptionContext(), startup.effects(),
                     StationOnAirServices{serial, prompts, messages, feedback, pathPrompt});
  ASSERT_TRUE(state.commands.Dispatch(kCmdOpenGpsPort));
  ASSERT_TRUE(onAir.ports().table().IsOpen(PortRole::Gps)) << ::testing::PrintToString(messages.transcript());
  EXPECT_TRUE(serial.opened.empty()) << "no serial device for gpsd";

  // Until gpsd has the connection's watch, what the receiver says is not
  // relayed: keep the log coming until the first sentence arrives, then
  // the whole log once more.
  std::string bytes;
  for (const std::string& s : sentences) bytes += s + "\r\n";
  const auto feed = [&] {
    onAir.ports().PollGpsd();
    (void)::write(pair.masterFd(), bytes.data(), bytes.size());
    char drain[4096];  // what gpsd writes to the receiver (its probes)
    while (::read(pair.masterFd(), drain, sizeof drain) > 0) {
    }
  };
  ASSERT_EQ(::fcntl(pair.masterFd(), F_SETFL, O_NONBLOCK), 0);
  ASSERT_TRUE(testing::WaitFor([&] { return state.gps.sentenceCount > 0; }, [&] {
    feed();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  })) << "gpsd relayed nothing";
  (void)::write(pair.masterFd(), bytes.data(), bytes.size());
  ASSERT_TRUE(testing::WaitFor([&] { return state.gps.fixPosition == expected.state.fixPosition; },
                               [&] { onAir.ports().PollGpsd(); }))
      << "the last fix did not arrive";

  const InternalPoint fix = expected.state.fixPosition;
  EXPECT_EQ(state.settings.ownLatitudeValue, fix.y);
  EXPECT_EQ(state.settings.ownLongitudeValue, fix.x);
  EXPECT_EQ(state.reception.stations[0].longitude, fix.x);
  EXPECT_EQ(state.reception.stations[0].latitude, fix.y);
  EXPECT_EQ(state.tick.gpsSilence, 0);
  EXPECT_EQ(state.gps.checksumRejected, 0u) << "gpsd relays the sentences whole";
}

}  // namespace
}  // namespace korvane
