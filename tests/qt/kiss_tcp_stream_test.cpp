// The KISS TCP stream on the event loop against a loopback server: bytes
// both ways, the notices of a connect, a lost connection and a refused
// connect, and the growing delay between the tries.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <string>
#include <vector>

#include "qt/kiss/qt_kiss_tcp_stream.hpp"
#include "support/pty_pair.hpp"

namespace korvane {
namespace {

class RecordingEvents final : public KissStreamEvents {
 public:
  void StreamConnected() override { ++connects; }
  void StreamStatus(std::string_view text) override { notices.emplace_back(text); }
  int connects = 0;
  std::vector<std::string> notices;
};

class Collected final : public ByteReceiver {
 public:
  void TakeBytes(std::string_view bytes) override { bytes_.append(bytes); }
  std::string bytes_;
};

void Step() { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); }

TEST(QtKissTcpStream, CarriesBytesBothWaysAndReconnectsAfterTheServerDropsIt) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  const auto port = static_cast<std::uint16_t>(server.serverPort());
  RecordingEvents events;
  Collected received;
  QtKissTcpConnector connector;
  std::unique_ptr<SerialDevice> stream = connector.ConnectKissTcp("127.0.0.1", port, events);
  ASSERT_EQ(stream->StartReading(received), ReaderStart::Started);

  ASSERT_TRUE(testing::WaitFor([&] { return server.hasPendingConnections() && events.connects == 1; }, Step));
  std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
  peer->write("\xC0\x00" "abc\xC0", 6);
  peer->flush();
  ASSERT_TRUE(testing::WaitFor([&] { return received.bytes_.size() == 6; }, Step));
  EXPECT_EQ(received.bytes_, std::string("\xC0\x00" "abc\xC0", 6));
  EXPECT_EQ(stream->Write(std::string_view("\xC0\x00xyz\xC0", 6), std::chrono::milliseconds(100)), 6u);
  ASSERT_TRUE(testing::WaitFor([&] { return peer->bytesAvailable() >= 6; }, Step));
  EXPECT_EQ(peer->readAll().toStdString(), std::string("\xC0\x00xyz\xC0", 6));

  // Dropped by the server: one notice, one retry after 1 s, connected again.
  peer->close();
  ASSERT_TRUE(testing::WaitFor([&] { return events.connects == 2; }, Step, std::chrono::seconds(10)));
  const std::string address = "127.0.0.1:" + std::to_string(port);
  EXPECT_EQ(events.notices, (std::vector<std::string>{"KISS TCP " + address + " connected",
                                                      "KISS TCP " + address + " not connected, retry in 1 s",
                                                      "KISS TCP " + address + " connected"}));
  stream->Close();
  EXPECT_EQ(stream->Write("x", std::chrono::milliseconds(10)), 0u);
}

TEST(QtKissTcpStream, RefusedConnectsAreTriedAgainWithAGrowingDelay) {
  // A port that was free a moment ago: nobody listens there.
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const auto port = static_cast<std::uint16_t>(probe.serverPort());
  probe.close();

  RecordingEvents events;
  Collected received;
  QtKissTcpStream stream("127.0.0.1", port, events);
  ASSERT_EQ(stream.StartReading(received), ReaderStart::Started);
  EXPECT_EQ(stream.Write("lost", std::chrono::milliseconds(10)), 0u) << "nothing is written while not connected";
  ASSERT_TRUE(testing::WaitFor([&] { return events.notices.size() >= 2; }, Step, std::chrono::seconds(10)));
  const std::string address = "KISS TCP 127.0.0.1:" + std::to_string(port);
  EXPECT_EQ(events.notices[0], address + " not connected, retry in 1 s");
  EXPECT_EQ(events.notices[1], address + " not connected, retry in 2 s");
  EXPECT_EQ(events.connects, 0);
  stream.Close();
}

}  // namespace
}  // namespace korvane
