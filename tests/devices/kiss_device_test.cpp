// The KISS device between the port table and the TNC's byte stream: what
// it hands on of the frames it reads, what it counts and drops, a close
// from inside the hand-off, and the reconnect delay of a KISS TCP link.
#include "devices/kiss/kiss_device.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devices/port_fakes.hpp"

namespace korvane {
namespace {

using namespace std::string_literals;

std::string KissUi(std::uint8_t radioPort, std::string_view line) {
  return KissFrameBytes(radioPort, KissCommand::Data, *Ax25UiFrameOfLine(line));
}

class Collected final : public ByteReceiver {
 public:
  void TakeBytes(std::string_view bytes) override {
    taken.emplace_back(bytes);
    if (onTake) onTake();
  }
  std::vector<std::string> taken;
  std::function<void()> onTake;
};

class Notices final : public KissLinkNotices {
 public:
  void ShowLinkStatus(std::string_view text) override { shown.emplace_back(text); }
  std::vector<std::string> shown;
};

struct DeviceFixture {
  explicit DeviceFixture(KissLinkSettings settings) : device(std::move(settings), &notices) {
    device.SetStream(streams.Open("stream", {}).device);
    stream = streams.Last("stream");
  }
  testing::FakeSerialOpener streams;
  testing::FakeDeviceRecord* stream = nullptr;
  Notices notices;
  KissDevice device;
  Collected lines;
};

KissLinkSettings Serial(std::uint8_t radioPort = 0) {
  KissLinkSettings s;
  s.kind = TncLinkKind::KissSerial;
  s.radioPort = radioPort;
  return s;
}

TEST(KissDevice, HandsOnTheUiFramesOfItsRadioPortAndCountsTheRest) {
  DeviceFixture f(Serial(1));
  ASSERT_EQ(f.device.StartReading(f.lines), ReaderStart::Started);
  ASSERT_NE(f.stream->receiver, nullptr);
  f.stream->receiver->TakeBytes(KissUi(1, "W1AW>APRS:>one") + KissUi(0, "W1AW>APRS:>radio port 0") +
                                KissFrameBytes(1, KissCommand::TxDelay, "\x10") +
                                KissFrameBytes(1, KissCommand::Data, "\x82\xA0\x03\xF0") +
                                KissUi(1, "K1ABC-7>APRS,WIDE1*:>two"));
  EXPECT_EQ(f.lines.taken, (std::vector<std::string>{"W1AW>APRS:>one\r", "K1ABC-7>APRS,WIDE1*:>two\r"}));
  KissReceiveCounts expected;
  expected.lines = 2;
  expected.otherCommands = 1;
  expected.otherRadioPorts = 1;
  expected.refused[static_cast<std::size_t>(Ax25Refusal::TooShort)] = 1;
  EXPECT_EQ(f.device.receiveCounts(), expected);
}

TEST(KissDevice, ClosedFromInsideTheHandOffDeliversNothingMore) {
  DeviceFixture f(Serial());
  ASSERT_EQ(f.device.StartReading(f.lines), ReaderStart::Started);
  testing::FakeDeviceRecord* stream = f.stream;
  ByteReceiver* streamReceiver = stream->receiver;
  f.lines.onTake = [&] { f.device.Close(); };
  streamReceiver->TakeBytes(KissUi(0, "W1AW>APRS:>one") + KissUi(0, "W1AW>APRS:>two"));
  EXPECT_EQ(f.lines.taken, (std::vector<std::string>{"W1AW>APRS:>one\r"}));
  EXPECT_TRUE(stream->closed);
}

TEST(KissDevice, SerialLinkSendsItsParametersWhenItStarts) {
  KissLinkSettings s = Serial(2);
  s.parameters = {25, 63, std::nullopt};
  DeviceFixture f(s);
  ASSERT_EQ(f.device.StartReading(f.lines), ReaderStart::Started);
  EXPECT_EQ(f.stream->written, "\xC0\x21\x19\xC0\xC0\x22\x3F\xC0"s);
}

TEST(KissDevice, TcpLinkSendsItsParametersAtEveryConnectAndShowsItsNotices) {
  KissLinkSettings s;
  s.kind = TncLinkKind::KissTcp;
  s.parameters.slotTime = 10;
  DeviceFixture f(s);
  ASSERT_EQ(f.device.StartReading(f.lines), ReaderStart::Started);
  EXPECT_EQ(f.stream->written, "") << "nothing before the stream connects";
  f.device.StreamStatus("KISS TCP 127.0.0.1:8001 connected");
  f.device.StreamConnected();
  f.device.StreamConnected();
  EXPECT_EQ(f.stream->written, "\xC0\x03\x0A\xC0\xC0\x03\x0A\xC0"s);
  EXPECT_EQ(f.notices.shown, (std::vector<std::string>{"KISS TCP 127.0.0.1:8001 connected"}));
}

TEST(KissDevice, TcpLinkHoldsTheFramesWrittenBeforeItFirstConnects) {
  KissLinkSettings s;
  s.kind = TncLinkKind::KissTcp;
  DeviceFixture f(s);
  ASSERT_EQ(f.device.StartReading(f.lines), ReaderStart::Started);
  (void)f.device.Write("\x03mycall K1KVN\runproto APRS\rconv\r", std::chrono::milliseconds(10));
  for (int i = 0; i < 10; ++i) (void)f.device.Write(">" + std::to_string(i) + "\r", std::chrono::milliseconds(10));
  EXPECT_EQ(f.stream->written, "");
  f.device.StreamConnected();
  std::string first8;
  for (int i = 0; i < 8; ++i) first8 += KissUi(0, "K1KVN>APRS:>" + std::to_string(i));
  EXPECT_EQ(f.stream->written, first8) << "the first 8 frames, in order";
  f.stream->written.clear();
  f.device.StreamConnected();
  EXPECT_EQ(f.stream->written, "") << "held frames go out once";
  (void)f.device.Write(">now\r", std::chrono::milliseconds(10));
  EXPECT_EQ(f.stream->written, KissUi(0, "K1KVN>APRS:>now"));
}

TEST(KissDevice, WritesReachTheStreamOnlyAsFrames) {
  DeviceFixture f(Serial());
  ASSERT_EQ(f.device.StartReading(f.lines), ReaderStart::Started);
  EXPECT_EQ(f.device.Write("\x03mycall K1KVN\runproto APRS\r", std::chrono::milliseconds(10)), 27u);
  EXPECT_EQ(f.stream->written, "");
  EXPECT_EQ(f.device.Write("conv\r>hi\r", std::chrono::milliseconds(10)), 9u);
  EXPECT_EQ(f.stream->written, KissUi(0, "K1KVN>APRS:>hi"));
}

TEST(KissDevice, WithoutAStreamTheReaderDoesNotStart) {
  Notices notices;
  KissDevice device(Serial(), &notices);
  Collected lines;
  EXPECT_EQ(device.StartReading(lines), ReaderStart::Failed);
}

TEST(KissReconnectDelay, DoublesFromOneSecondToSixtyAndStartsAgainWhenConnected) {
  KissReconnectDelay delay;
  std::vector<long> waits;
  for (int i = 0; i < 9; ++i) waits.push_back(static_cast<long>(delay.Next().count()));
  EXPECT_EQ(waits, (std::vector<long>{1, 2, 4, 8, 16, 32, 60, 60, 60}));
  delay.Connected();
  EXPECT_EQ(delay.Next().count(), 1);
  EXPECT_EQ(KissRetryText("127.0.0.1", 8001, std::chrono::seconds(4)),
            "KISS TCP 127.0.0.1:8001 not connected, retry in 4 s");
}

}  // namespace
}  // namespace korvane
