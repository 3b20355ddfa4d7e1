// KISS over TCP on the event loop: a QTcpSocket to a KISS TNC (a
// sound-card modem's KISS port). readyRead hands the bytes straight to the
// KISS device over it. A failed connect or a lost connection is tried
// again after the reconnect delay (1 s doubling to 60 s), and each change
// is reported to the device, which shows it in the status strip. Writes
// are queued on the socket and never wait; while not connected they are
// dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "devices/kiss/kiss_tcp_connector.hpp"

namespace korvane {

class QtKissTcpStream final : public SerialDevice {
 public:
  QtKissTcpStream(std::string host, std::uint16_t port, KissStreamEvents& events);
  ~QtKissTcpStream() override;
  QtKissTcpStream(const QtKissTcpStream&) = delete;
  QtKissTcpStream& operator=(const QtKissTcpStream&) = delete;

  ReaderStart StartReading(ByteReceiver& receiver) override;
  std::size_t Write(std::string_view bytes, std::chrono::milliseconds timeout) override;
  DtrResult SetDtr(DtrLine) override { return DtrResult::Unsupported; }
  void Close() override;

  // What the socket's notifications share with the stream; it outlives a
  // close that happens inside a notification.
  struct Link;

 private:
  std::shared_ptr<Link> link_;
};

class QtKissTcpConnector final : public KissTcpConnector {
 public:
  std::unique_ptr<SerialDevice> ConnectKissTcp(const std::string& host, std::uint16_t port,
                                               KissStreamEvents& events) override;
};

}  // namespace korvane
