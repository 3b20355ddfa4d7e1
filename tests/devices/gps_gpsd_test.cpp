// gpsd as a GPS source, against a loopback server that speaks for gpsd:
// the watch command on connecting, the NMEA sentences handed to the port's
// line building with the JSON reports dropped, and a new connection when
// the server went away.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "devices/gps/gpsd_source.hpp"
#include "devices/port_fakes.hpp"
#include "support/pty_pair.hpp"

namespace korvane {
namespace {

TEST(GpsdStream, PassesSentencesAndDropsReports) {
  GpsdStream stream;
  EXPECT_EQ(stream.Take("{\"class\":\"VERSION\",\"release\":\"3.22\"}\r\n$GPGGA,1235"), "");
  EXPECT_EQ(stream.Take("19,4807.038,N*00\r\n{\"class\":\"TPV\",\"mode\":3}\n!AIVDM,1,1,,A,x*00\n"),
            "$GPGGA,123519,4807.038,N*00\r!AIVDM,1,1,,A,x*00\r");
  EXPECT_EQ(stream.Take("ASTRAL\n\n"), "") << "only sentences: gpsd relays nothing else of the receiver";
  EXPECT_EQ(stream.Take("$" + std::string(5000, 'x') + "\n$GPHDM,238,M*3E\n"), "$GPHDM,238,M*3E\r")
      << "a line longer than the line buffer is dropped whole";
}

// A loopback listener standing in for gpsd.
class FakeGpsd {
 public:
  FakeGpsd() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 4) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    port_ = ntohs(address.sin_port);
  }
  ~FakeGpsd() {
    Hang();
    if (listener_ >= 0) ::close(listener_);
  }
  std::uint16_t port() const { return port_; }
  bool Accept() {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return false;
    client_ = ::accept(listener_, nullptr, nullptr);
    return client_ >= 0;
  }
  // What the client sent so far (read without waiting).
  std::string Received() {
    char block[512];
    pollfd p{client_, POLLIN, 0};
    while (client_ >= 0 && ::poll(&p, 1, 0) > 0) {
      const ssize_t n = ::read(client_, block, sizeof block);
      if (n <= 0) break;
      received_.append(block, static_cast<std::size_t>(n));
    }
    return received_;
  }
  void Send(std::string_view text) { (void)::write(client_, text.data(), text.size()); }
  void Hang() {
    if (client_ >= 0) ::close(client_);
    client_ = -1;
    received_.clear();
  }

 private:
  int listener_ = -1;
  int client_ = -1;
  std::uint16_t port_ = 0;
  std::string received_;
};

class Received final : public ByteReceiver {
 public:
  void TakeBytes(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

TEST(GpsdDevice, WatchesRelaysAndReconnects) {
  FakeGpsd gpsd;
  ASSERT_NE(gpsd.port(), 0) << "no loopback listener";
  testing::FakeSerialOpener serial;
  GpsdAwareOpener opener(serial);
  opener.SetGpsdSettings({"127.0.0.1", gpsd.port()});
  SerialOpenResult opened = opener.Open(std::string(kGpsdDevicePath), {});
  ASSERT_NE(opened.device, nullptr);
  EXPECT_TRUE(serial.opened.empty()) << "gpsd is no serial device";
  Received received;
  ASSERT_EQ(opened.device->StartReading(received), ReaderStart::Started);
  EXPECT_EQ(opened.device->SetDtr(DtrLine::On), DtrResult::Unsupported);

  const auto pump = [&] { opener.Pump(); };
  ASSERT_TRUE(testing::WaitFor([&] { return gpsd.Accept(); }, pump));
  ASSERT_TRUE(testing::WaitFor([&] { return gpsd.Received() == kGpsdWatchCommand; }, pump)) << gpsd.Received();
  gpsd.Send("{\"class\":\"DEVICES\"}\r\n$GPHDM,238,M*3E\r\n");
  ASSERT_TRUE(testing::WaitFor([&] { return received.text == "$GPHDM,238,M*3E\r"; }, pump)) << received.text;

  // gpsd goes away and comes back: a new connection asks again.
  gpsd.Hang();
  ASSERT_TRUE(testing::WaitFor([&] { return gpsd.Accept(); }, pump));
  ASSERT_TRUE(testing::WaitFor([&] { return gpsd.Received() == kGpsdWatchCommand; }, pump));
  gpsd.Send("$GPZDA,201530.00,04,07,2002,00,00*60\r\n");
  ASSERT_TRUE(testing::WaitFor([&] { return received.text.ends_with("$GPZDA,201530.00,04,07,2002,00,00*60\r"); },
                               pump));

  // Closed by the port table: nothing more is read, and the opener lets it go.
  opened.device->Close();
  opened.device.reset();
  gpsd.Send("$GPHDM,100,M*00\r\n");
  opener.Pump();
  EXPECT_FALSE(received.text.ends_with("$GPHDM,100,M*00\r"));
  EXPECT_EQ(opener.Open("/dev/ttyUSB0", {}).device != nullptr, true) << "other paths open serial devices";
  EXPECT_EQ(serial.opened.size(), 1u);
}

TEST(GpsdDevice, NoGpsdYetMeansTryingAgain) {
  std::uint16_t port = 0;
  {
    FakeGpsd probe;  // a port that was free a moment ago
    port = probe.port();
  }
  GpsdDevice device({"127.0.0.1", port});
  Received received;
  ASSERT_EQ(device.StartReading(received), ReaderStart::Started) << "the port opens; gpsd may come later";
  for (int i = 0; i < 5; ++i) device.Pump();
  EXPECT_FALSE(device.connected());
  EXPECT_EQ(device.connections(), 0);
  EXPECT_EQ(device.Write("$PRWIINIT\r\n", std::chrono::milliseconds(0)), 11u) << "writes are dropped, not failed";
}

}  // namespace
}  // namespace korvane
