// KISS TNCs in the running program: a TNC port whose link Korvane.ini sets
// to KISS TCP or KISS serial hears UI frames as monitored lines on its own
// port code, and what the program sends leaves as UI frames with the call
// sign, destination and unproto path; no TNC command text reaches the TNC.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/on_air/station_on_air.hpp"
#include "app/ports/port_settings_adapter.hpp"
#include "app/ports/tnc_link_ini.hpp"
#include "app/settings/own_position.hpp"
#include "app/settings_test_folder.hpp"
#include "app/startup/application_startup.hpp"
#include "app/startup/own_station_line.hpp"
#include "core/station_table.hpp"
#include "devices/kiss/ax25_ui.hpp"
#include "devices/kiss/kiss_frame.hpp"
#include "devices/port_fakes.hpp"

namespace korvane {
namespace {

using namespace std::string_literals;

class NoPrompts final : public SettingsPrompts {
 public:
  void Alert(std::string_view) override {}
  std::optional<std::string> AskText(std::string_view) override { return std::nullopt; }
};

class NoPathPrompt final : public AlternatePathPrompt {
 public:
  std::optional<std::string> AskText(std::string_view, std::string_view) override { return std::nullopt; }
};

// KISS TCP streams on recording fakes; the test plays the stream's part
// in telling the KISS device that it connected.
class FakeKissTcp final : public KissTcpConnector {
 public:
  std::unique_ptr<SerialDevice> ConnectKissTcp(const std::string& host, std::uint16_t port,
                                               KissStreamEvents& streamEvents) override {
    addresses.push_back(host + ":" + std::to_string(port));
    events = &streamEvents;
    return streams.Open(host, {}).device;
  }
  testing::FakeDeviceRecord* Last() { return streams.opened.empty() ? nullptr : streams.opened.back().get(); }
  std::vector<std::string> addresses;
  KissStreamEvents* events = nullptr;
  testing::FakeSerialOpener streams;
};

// The frames in KISS bytes: monitored lines, "cmd<N>:<data>" for the
// parameter frames, "refused" for a data frame that is not a UI frame.
std::vector<std::string> FramesOf(std::string_view bytes) {
  KissReader reader;
  std::vector<std::string> frames;
  for (const KissFrame& frame : reader.Take(bytes)) {
    if (frame.command != 0) {
      frames.push_back("cmd" + std::to_string(frame.command) + ":" + frame.data);
      continue;
    }
    const Ax25LineResult result = MonitoredLineOfFrame(frame.data);
    frames.push_back(result.refusal == Ax25Refusal::None ? result.line : "refused");
  }
  return frames;
}

std::string KissUi(std::string_view line) { return KissFrameBytes(0, KissCommand::Data, *Ax25UiFrameOfLine(line)); }

class KissLinks : public ::testing::Test {
 protected:
  void Start(const std::string& ini) {
    temp.Write("Korvane.ini", ini);
    state = std::make_unique<ApplicationState>(temp.folder().hostFolder(), clock);
    SettingsRecord& s = state->settings;
    s.callSign = "K1KVN";
    s.ownLatitude = {42, 30, 0, 0, 'N'};
    s.ownLongitude = {71, 15, 0, 0, 'W'};
    RecomputeOwnPosition(s);
    s.tncConfiguration = 3;  // two ports
    s.unprotoPath = "WIDE1-1,WIDE2-1";
    s.symbolTable = '/';
    s.stationSymbol = '-';
    startup = std::make_unique<ApplicationStartup>(*state);
    FeedOwnStationLine(startup->receptionContext(), s, '0');
    onAir = std::make_unique<StationOnAir>(*state, startup->receptionContext(), startup->effects(),
                                           StationOnAirServices{serial, prompts, messages, feedback, pathPrompt,
                                                                CloseAnnouncements::Off, &tcp});
  }

  // The history texts of one port code.
  std::vector<std::string> History(char portCode) {
    std::vector<std::string> texts;
    state->reception.history.ForEachRecord([&](const PacketHistoryRecord& r) {
      if (r.portCode == portCode) texts.emplace_back(r.text);
    });
    return texts;
  }

  testing::TemporaryProgramFolder temp;
  ManualClock clock{DateToSeconds(DateTimeRecord{2026, 12, 18, 14, 37, 0, 6})};
  testing::FakeSerialOpener serial;
  FakeKissTcp tcp;
  NoPrompts prompts;
  testing::RecordingPortMessages messages;
  NullTransmitFeedback feedback;
  NoPathPrompt pathPrompt;
  std::unique_ptr<ApplicationState> state;
  std::unique_ptr<ApplicationStartup> startup;
  std::unique_ptr<StationOnAir> onAir;
};

TEST_F(KissLinks, KissTcpVhfPortHearsAndSendsUiFrames) {
  Start("[KISS]\nVHF = KISS TCP\nVHFPort = 8123\nVHFTxDelay = 30\n");
  ASSERT_TRUE(state->commands.Dispatch(kCmdOpenVhfTnc));
  ASSERT_TRUE(onAir->ports().table().IsOpen(PortRole::VhfTnc)) << ::testing::PrintToString(messages.transcript());
  EXPECT_EQ(tcp.addresses, (std::vector<std::string>{"127.0.0.1:8123"}));
  testing::FakeDeviceRecord* stream = tcp.Last();
  ASSERT_NE(stream, nullptr);

  // Nothing leaves before the stream connects; then the KISS parameters
  // and the query of the initialisation (no command), as a UI frame.
  EXPECT_EQ(stream->written, "");
  ASSERT_NE(tcp.events, nullptr);
  tcp.events->StreamConnected();
  const std::string destination = onAir->onAir().context().sources.VersionDestination();
  EXPECT_EQ(FramesOf(stream->written),
            (std::vector<std::string>{"cmd1:\x1E", "K1KVN>" + destination + ",WIDE1-1,WIDE2-1:?APRS?"}));
  EXPECT_EQ(stream->written.find("echo"), std::string::npos);

  // Connected again: the KISS parameters go out once more, nothing else.
  stream->written.clear();
  tcp.events->StreamConnected();
  EXPECT_EQ(FramesOf(stream->written), (std::vector<std::string>{"cmd1:\x1E"}));

  // Heard: two frames in one read, one not a UI frame, one split over reads.
  ASSERT_NE(stream->receiver, nullptr);
  const std::string heard = KissUi("W1AW>APRS,WIDE2-1*:!4130.00N/07240.00W-Newington") +
                            KissFrameBytes(0, KissCommand::Data, "\x00\x01\x02") +
                            KissUi("KB1XYZ-7>APRS:>on the air");
  stream->receiver->TakeBytes(heard.substr(0, 30));
  stream->receiver->TakeBytes(heard.substr(30));
  EXPECT_GE(FindStation(state->reception.stations, "W1AW"), 0);
  EXPECT_GE(FindStation(state->reception.stations, "KB1XYZ-7"), 0);
  EXPECT_EQ(History('2'), (std::vector<std::string>{"W1AW>APRS,WIDE2-1*:!4130.00N/07240.00W-Newington",
                                                    "KB1XYZ-7>APRS:>on the air"}));

  // The position now goes out as a UI frame over the unproto path.
  stream->written.clear();
  ASSERT_TRUE(state->commands.Dispatch(kCmdSendPositionNow));
  const std::vector<std::string> position = FramesOf(stream->written);
  ASSERT_EQ(position.size(), 1u) << ::testing::PrintToString(position);
  EXPECT_NE(position[0].find(",WIDE1-1,WIDE2-1:"), std::string::npos);
  EXPECT_NE(position[0].find("4230.00N"), std::string::npos) << position[0];

  // Closing from its own item sends no closing sequence.
  stream->written.clear();
  ASSERT_TRUE(state->commands.Dispatch(kCmdOpenVhfTnc));
  EXPECT_FALSE(onAir->ports().table().IsOpen(PortRole::VhfTnc));
  EXPECT_EQ(stream->written, "");
  EXPECT_TRUE(stream->closed);
}

TEST_F(KissLinks, KissSerialHfPortUsesTheSerialDevice) {
  Start("[SerialPorts]\nHF = /fake/hf\n[KISS]\nHF = KISS serial\nHFPersistence = 63\nHFSlotTime = 10\n");
  ASSERT_TRUE(state->commands.Dispatch(kCmdOpenHfTnc));
  ASSERT_TRUE(onAir->ports().table().IsOpen(PortRole::HfTnc)) << ::testing::PrintToString(messages.transcript());
  EXPECT_TRUE(tcp.addresses.empty());
  testing::FakeDeviceRecord* device = serial.Last("/fake/hf");
  ASSERT_NE(device, nullptr);
  const std::vector<std::string> sent = FramesOf(device->written);
  ASSERT_EQ(sent.size(), 3u) << ::testing::PrintToString(sent);
  EXPECT_EQ(sent[0], "cmd2:?");
  EXPECT_EQ(sent[1], "cmd3:\x0A");
  EXPECT_NE(sent[2].find(":?APRS?"), std::string::npos);

  ASSERT_NE(device->receiver, nullptr);
  device->receiver->TakeBytes(KissUi("VE1ABC-9>APRS:>hf"));
  EXPECT_EQ(History('1'), (std::vector<std::string>{"VE1ABC-9>APRS:>hf"}));
}

TEST_F(KissLinks, TextTncPortIsLeftAsItWas) {
  Start("[SerialPorts]\nVHF = /fake/vhf\n");
  ASSERT_TRUE(state->commands.Dispatch(kCmdOpenVhfTnc));
  testing::FakeDeviceRecord* device = serial.Last("/fake/vhf");
  ASSERT_NE(device, nullptr);
  EXPECT_NE(device->written.find("echo off\r"), std::string::npos);
  EXPECT_TRUE(FramesOf(device->written).empty());
  EXPECT_TRUE(tcp.addresses.empty());
}

TEST_F(KissLinks, AnOpenPortKeepsItsLinkWhenTheSettingsChange) {
  Start("[KISS]\nVHF = KISS TCP\n");
  ASSERT_TRUE(state->commands.Dispatch(kCmdOpenVhfTnc));
  testing::FakeDeviceRecord* stream = tcp.Last();
  ASSERT_NE(stream, nullptr);
  tcp.events->StreamConnected();
  stream->written.clear();

  // Now a text TNC in the settings: the open KISS port still gets no
  // closing sequence, the next open is on the serial device.
  temp.Write("Korvane.ini", "[SerialPorts]\nVHF = /fake/vhf\n");
  onAir->ports().SerialSettingsChanged();
  EXPECT_TRUE(onAir->ports().IsKissPort(PortRole::VhfTnc));
  ASSERT_TRUE(state->commands.Dispatch(kCmdOpenVhfTnc));  // close
  EXPECT_EQ(stream->written, "");
  EXPECT_FALSE(onAir->ports().IsKissPort(PortRole::VhfTnc));
  ASSERT_TRUE(state->commands.Dispatch(kCmdOpenVhfTnc));  // open again
  testing::FakeDeviceRecord* device = serial.Last("/fake/vhf");
  ASSERT_NE(device, nullptr);
  EXPECT_NE(device->written.find("echo off\r"), std::string::npos);
}

TEST_F(KissLinks, TwoTncPortsOnOneKissAddressAreRefused) {
  Start("[KISS]\nHF = KISS TCP\nVHF = KISS TCP\n");
  ASSERT_TRUE(state->commands.Dispatch(kCmdOpenHfTnc));
  ASSERT_TRUE(state->commands.Dispatch(kCmdOpenVhfTnc));
  EXPECT_TRUE(onAir->ports().table().IsOpen(PortRole::HfTnc));
  EXPECT_FALSE(onAir->ports().table().HasDevice(PortRole::VhfTnc));
  EXPECT_EQ(tcp.addresses.size(), 1u);
}

struct IniCase {
  const char* name;
  std::string ini;
  KissLinkSettings vhf;
};

class TncLinkIniTable : public ::testing::TestWithParam<IniCase> {};

TEST_P(TncLinkIniTable, ReadsTheLinkOfTheVhfTnc) {
  EXPECT_EQ(TncLinkOf(KorvaneIni::Parse(GetParam().ini), PortRole::VhfTnc), GetParam().vhf);
}

KissLinkSettings Tcp(std::string host, std::uint16_t port) {
  KissLinkSettings link;
  link.kind = TncLinkKind::KissTcp;
  link.host = std::move(host);
  link.port = port;
  return link;
}

KissLinkSettings WithParameters(KissLinkSettings link, std::uint8_t radio, KissParameters parameters) {
  link.radioPort = radio;
  link.parameters = parameters;
  return link;
}

INSTANTIATE_TEST_SUITE_P(
    Ini, TncLinkIniTable,
    ::testing::Values(IniCase{"NothingSetIsATextTnc", "", {}},
                      IniCase{"KissTcpDefaults", "[kiss]\nvhf = kiss tcp\n", Tcp("127.0.0.1", 8001)},
                      IniCase{"KissTcpElsewhere", "[KISS]\nVHF = KISS TCP\nVHFHost = 192.0.2.7\nVHFPort = 8002\n",
                              Tcp("192.0.2.7", 8002)},
                      IniCase{"BadPortKeepsTheDefault", "[KISS]\nVHF = KISS TCP\nVHFPort = 70000\n",
                              Tcp("127.0.0.1", 8001)},
                      IniCase{"UnknownKindIsATextTnc", "[KISS]\nVHF = KISS over carrier pigeon\n", {}},
                      IniCase{"HfKeysDoNotSetTheVhfTnc", "[KISS]\nHF = KISS TCP\n", {}},
                      IniCase{"ParametersAndRadioPort",
                              "[KISS]\nVHF = KISS TCP\nVHFRadioPort = 2\nVHFTxDelay = 40\nVHFPersistence = 300\n"
                              "VHFSlotTime = x\n",
                              WithParameters(Tcp("127.0.0.1", 8001), 2, {40, std::nullopt, std::nullopt})}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TncLinkIni, WrittenLinkReadsBack) {
  KorvaneIni ini;
  SetTncLink(ini, PortRole::HfTnc, Tcp("10.0.0.2", 8100));
  EXPECT_EQ(TncLinkOf(ini, PortRole::HfTnc), Tcp("10.0.0.2", 8100));
  EXPECT_EQ(TncLinkOf(ini, PortRole::VhfTnc), KissLinkSettings{});
  EXPECT_EQ(ini.Text(), "[KISS]\nHF = KISS TCP\nHFHost = 10.0.0.2\nHFPort = 8100\n");
}

}  // namespace
}  // namespace korvane
