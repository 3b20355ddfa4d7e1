// The serial layer as the port table sees it: one open device per port.
//
// The Qt layer realises it over QSerialPort; tests replace it with fakes or
// a plain POSIX device on a pseudo-terminal. A device is always opened with
// 8 data bits and no flow control; only speed, parity and stop bits are
// chosen.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace korvane {

enum class Parity : std::uint8_t { None = 0, Odd = 1, Even = 2 };
enum class StopBits : std::uint8_t { One = 0, OneAndHalf = 1, Two = 2 };

struct SerialLineSettings {
  std::int32_t speed = 9600;  // bits per second
  Parity parity = Parity::None;
  StopBits stopBits = StopBits::One;
  bool operator==(const SerialLineSettings&) const = default;
};

// The one modem control line the program uses.
enum class DtrLine { Off, On };
// Whether the device could set DTR: a pseudo-terminal cannot, and the port
// works all the same.
enum class DtrResult { Set, Unsupported };

// Where a device delivers what it reads: the port table's line building of
// the device's role.
class ByteReceiver {
 public:
  virtual ~ByteReceiver() = default;
  virtual void TakeBytes(std::string_view bytes) = 0;
};

// Whether a device's reader could start (on the event loop: its read
// notification is connected).
enum class ReaderStart { Started, Failed };

// One open serial device. Destroying it closes it.
class SerialDevice {
 public:
  virtual ~SerialDevice() = default;
  // Starts delivering incoming bytes to `receiver`, which outlives the device.
  virtual ReaderStart StartReading(ByteReceiver& receiver) = 0;
  // Writes the bytes and waits up to `timeout` for them to leave; returns the
  // count written, 0 when the time-out passed first.
  virtual std::size_t Write(std::string_view bytes, std::chrono::milliseconds timeout) = 0;
  virtual DtrResult SetDtr(DtrLine line) = 0;
  // Stops the reader and releases the device; nothing is delivered after it.
  virtual void Close() = 0;
};

// The result of an open: the device, or why there is none.
struct SerialOpenResult {
  std::unique_ptr<SerialDevice> device;
  std::string failure;  // the host's reason when device is null
};

class SerialDeviceOpener {
 public:
  virtual ~SerialDeviceOpener() = default;
  // Opens and configures the device at `path` (e.g. "/dev/ttyUSB0"). A device
  // that opens but cannot be configured is closed again before this returns.
  virtual SerialOpenResult Open(const std::string& path, const SerialLineSettings& settings) = 0;
};

}  // namespace korvane
