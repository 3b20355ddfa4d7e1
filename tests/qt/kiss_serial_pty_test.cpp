// KISS serial on a pseudo-terminal through the Qt serial layer: the port
// is opened raw, so the bytes of a KISS frame that a terminal would take
// as control characters (XON, XOFF, interrupt, carriage return) reach the
// KISS reader unchanged, and the program's frames reach the TNC unchanged.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <string>

#include "app/ports/tnc_link_opener.hpp"
#include "devices/kiss/ax25_ui.hpp"
#include "devices/kiss/kiss_frame.hpp"
#include "devices/port_fakes.hpp"
#include "devices/port_table.hpp"
#include "qt/serial/qt_serial_device.hpp"
#include "support/pty_pair.hpp"

namespace korvane {
namespace {

using namespace std::string_literals;

void RunEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 10); }

// An address with the reserved bits sent as zeros, as some TNCs do: the
// SSID byte of "-1", "-6", "-8" and "-9" on the last address is then
// control-C, carriage return, XON and XOFF.
std::string BareAddress(std::string_view call, int ssid, bool last) {
  std::string bytes;
  for (std::size_t i = 0; i < 6; ++i) {
    const char c = i < call.size() ? call[i] : ' ';
    bytes.push_back(static_cast<char>(static_cast<unsigned char>(c) << 1));
  }
  bytes.push_back(static_cast<char>((ssid << 1) | (last ? 1 : 0)));
  return bytes;
}

// Sets the terminal cooked (line editing, flow control, signals, CR to LF)
// so that only an open that makes it raw lets the frames through.
bool MakeCooked(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
  if (fd < 0) return false;
  termios t{};
  const bool ok = ::tcgetattr(fd, &t) == 0;
  t.c_iflag |= ICRNL | IXON | ISTRIP;
  t.c_oflag |= OPOST | ONLCR;
  t.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
  const bool set = ok && ::tcsetattr(fd, TCSANOW, &t) == 0;
  ::close(fd);
  return set;
}

TEST(KissSerialPty, FramesPassTheRawPortUnchangedBothWays) {
  testing::PtyPair pair;
  if (!pair.ok()) GTEST_SKIP() << "no pseudo-terminals on this host";
  ASSERT_TRUE(MakeCooked(pair.slavePath()));

  QtSerialDeviceOpener serial;
  TncLinkOpener opener(serial, nullptr, nullptr);
  KissLinkSettings kiss;
  kiss.kind = TncLinkKind::KissSerial;
  opener.SetLinks(kiss, pair.slavePath(), KissLinkSettings{}, {});
  testing::RecordingPortTargets targets;
  testing::RecordingPortMessages messages;
  PortTable table(opener, targets, messages);
  PortSerialSettings hf;
  hf.devicePath = pair.slavePath();
  const PortSerialSettings settings[] = {{}, hf};
  table.ApplySerialSettings(settings);
  table.SetRoleFlags(PortRole::HfTnc, StartupRoleFlags(PortRole::HfTnc, 0));
  ASSERT_EQ(table.Open(PortRole::HfTnc), PortOpenResult::Opened) << ::testing::PrintToString(messages.transcript());

  const std::string dest = BareAddress("APRS", 0, false);
  std::string heard;
  for (const int ssid : {1, 6, 8, 9}) {
    heard += KissFrameBytes(0, KissCommand::Data, dest + BareAddress("W1AW", ssid, true) + "\x03\xF0>x"s);
  }
  ASSERT_EQ(::write(pair.masterFd(), heard.data(), heard.size()), static_cast<ssize_t>(heard.size()));
  const std::vector<std::string> expected = {"intake1:W1AW-1>APRS:>x", "intake1:W1AW-6>APRS:>x",
                                             "intake1:W1AW-8>APRS:>x", "intake1:W1AW-9>APRS:>x"};
  const auto intake = [&] {
    std::vector<std::string> lines;
    for (const std::string& entry : targets.transcript) {
      if (entry.starts_with("intake")) lines.push_back(entry);
    }
    return lines;
  };
  EXPECT_TRUE(testing::WaitFor([&] { return intake() == expected; }, RunEvents))
      << ::testing::PrintToString(targets.transcript);

  // The program's frame, with escaped frame-end bytes in its information
  // field, reaches the TNC as it was sent.
  table.Write(PortRole::HfTnc, "\x03mycall W1AW-8\runproto APRS\rconv\r>\xC0\xDB\r"s);
  const std::string sent = KissFrameBytes(0, KissCommand::Data, *Ax25UiFrameOfLine("W1AW-8>APRS:>\xC0\xDB"s));
  std::string received;
  ::fcntl(pair.masterFd(), F_SETFL, O_NONBLOCK);
  EXPECT_TRUE(testing::WaitFor(
      [&] {
        char block[256];
        const ssize_t n = ::read(pair.masterFd(), block, sizeof block);
        if (n > 0) received.append(block, static_cast<std::size_t>(n));
        return received.size() >= sent.size();
      },
      RunEvents));
  EXPECT_EQ(received, sent);
  EXPECT_EQ(table.Close(PortRole::HfTnc), 1);
}

}  // namespace
}  // namespace korvane
