// Where KISS TCP streams come from: the Qt layer connects them on the
// event loop; tests connect their own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "devices/kiss/kiss_device.hpp"
#include "devices/serial_device.hpp"

namespace korvane {

class KissTcpConnector {
 public:
  virtual ~KissTcpConnector() = default;
  // A stream to host:port that connects when its reader starts and, while
  // it stays open, connects again by itself after a failed connect or a
  // lost connection (KissReconnectDelay). It reports to `events`, which
  // outlives it. What is written while it is not connected is dropped.
  virtual std::unique_ptr<SerialDevice> ConnectKissTcp(const std::string& host, std::uint16_t port,
                                                       KissStreamEvents& events) = 0;
};

}  // namespace korvane
