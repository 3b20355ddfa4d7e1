// The transmit side of the running program answering what the air asked:
// every reply path (status, own objects, path and version replies, the
// scheduled reports) writes lines in which nothing that came from outside
// can reach the TNC as a control byte or a stream switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/application_state.hpp"
#include "app/on_air/on_air.hpp"
#include "app/settings/own_position.hpp"
#include "core/queries.hpp"
#include "support/core_fakes.hpp"
#include "support/local_time.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// The VHF TNC port, open, keeping every write.
class WrittenLines final : public TransmitPorts {
 public:
  bool IsOpen(PortRole role) const override { return role == PortRole::VhfTnc; }
  void Write(PortRole role, std::string_view bytes) override {
    if (IsOpen(role)) writes.emplace_back(bytes);
  }
  bool TerminalActive(PortRole) const override { return false; }
  std::vector<std::string> writes;
};

class NoPathPrompt final : public AlternatePathPrompt {
 public:
  std::optional<std::string> AskText(std::string_view, std::string_view) override { return std::nullopt; }
};

// What a hostile station puts in its call, header, texts and objects:
// control-C (command mode), the stream switches, CR and LF, NUL, DEL.
constexpr std::string_view kHostile("X\x03|~\r\n\x00\x7F\x01Y", 11);

class OnAirRepliesTest : public ::testing::Test {
 protected:
  OnAirRepliesTest()
      : folder_(fs::temp_directory_path() /
                ("korvane-replies-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
        clock_(testing::LocalSeconds(2026, 12, 18, 14, 37)),
        state_((fs::create_directories(folder_), folder_.string()), clock_) {
    state_.settings.callSign = "K1KVN";
    state_.settings.ownLatitude = {42, 30, 0, 0, 'N'};
    state_.settings.ownLongitude = {71, 15, 0, 0, 'W'};
    RecomputeOwnPosition(state_.settings);
    state_.settings.tncConfiguration = 1;
    state_.settings.symbolTable = '/';
    state_.settings.stationSymbol = '-';
    state_.settings.statusText = "Net tonight " + std::string(kHostile);
    state_.settings.positComment = "Home " + std::string(kHostile);
    state_.reception.settings.ownStatusText = state_.settings.statusText;
    // An own object whose name and comment came in from the air.
    const int index = state_.reception.stations.Claim("OBJ" + std::string(kHostile.substr(0, 4)));
    Station& object = state_.reception.stations[index];
    object.status = StationStatus::InUse;
    object.objectState = '+';
    object.longitude = state_.settings.ownLongitudeValue;
    object.latitude = state_.settings.ownLatitudeValue;
    object.symbolTable = '/';
    object.symbolCode = '-';
    object.objectComment = "Field day " + std::string(kHostile);
  }
  ~OnAirRepliesTest() override { fs::remove_all(folder_); }

  fs::path folder_;
  ManualClock clock_;
  ApplicationState state_;
  WrittenLines ports_;
  NullTransmitFeedback feedback_;
  NoPathPrompt prompt_;
  fakes::RecordingReceptionEffects effects_;
};

TEST_F(OnAirRepliesTest, NoByteFromOutsideReachesTheTncAsControlOrStreamSwitch) {
  OnAir onAir(state_, OnAirServices{ports_, feedback_, prompt_, effects_});
  onAir.StartUp();
  const std::string source = "N0" + std::string(kHostile);
  const std::string header = source + ">APRS,WIDE" + std::string(kHostile) + "*";
  for (const char* query : {"?APRS?", "?APRSO", "?APRSS", "?APRST", "?PING?", "?VER?"}) {
    ASSERT_EQ(AnswerMessageQuery(state_.reception, onAir.outgoing(), source, header, query, 'V'),
              MessageQueryResult::Answered)
        << query;
  }
  onAir.outgoing().SendMessage(source, "Reply " + std::string(kHostile), 'V');
  onAir.Initialise(PortRole::VhfTnc);  // the schedule then sends everything due on the next step
  onAir.MinuteStep(38);
  onAir.MinuteStep(39);  // the status slot follows the initialisation's minute

  // The replies: status, object, path twice, version, the message, and the
  // scheduled position and status.
  std::vector<std::string> lines;
  for (const std::string& w : ports_.writes) {
    if (!w.empty() && (w.front() == ':' || w.front() == ';' || w.front() == '>' || w.front() == '=')) {
      lines.push_back(w);
    }
  }
  ASSERT_GE(lines.size(), 8u) << "every reply path wrote a line";
  for (const std::string& line : lines) {
    ASSERT_EQ(line.back(), '\r') << line;
    const std::string_view body(line.data(), line.size() - 1);
    for (char c : body) {
      const auto byte = static_cast<unsigned char>(c);
      EXPECT_TRUE(byte >= 32 && byte != 127 && c != '|' && c != '~')
          << "byte " << int(byte) << " in " << ::testing::PrintToString(line);
    }
  }
  const auto has = [&lines](std::string_view start) {
    for (const std::string& l : lines)
      if (l.starts_with(start)) return true;
    return false;
  };
  EXPECT_TRUE(has(":N0XY     :PATH= N0XY>APRS,WIDEXY*\r")) << "the echoed header, cleaned";
  EXPECT_TRUE(has(";OBJX     *")) << "the object name, cleaned and padded";
  EXPECT_TRUE(has(":N0XY     :Reply XY\r"));
  EXPECT_TRUE(has(">")) << "the status";
}

}  // namespace
}  // namespace korvane
