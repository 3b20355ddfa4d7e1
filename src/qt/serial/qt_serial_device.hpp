// The serial layer over QSerialPort. Ports run on the event loop: readyRead
// hands the waiting bytes straight to the port table's line building, in
// blocks of at most 2048 bytes. Writes wait for their bytes to leave within
// the time-out. DTR is raised where the device has it and ignored where it
// has not (a pseudo-terminal).
#pragma once

#include <memory>
#include <string>

#include "devices/serial_device.hpp"
#include "ui/program_error.hpp"

class QSerialPort;

namespace korvane {

inline constexpr long long kSerialReadBlock = 2048;

class QtSerialDevice final : public SerialDevice {
 public:
  // Takes an open, configured port. A device error that ends the port's
  // use (the device was unplugged) stops its reader and goes to `errors`.
  QtSerialDevice(std::unique_ptr<QSerialPort> port, std::string path, ErrorLogSink* errors);
  ~QtSerialDevice() override;
  QtSerialDevice(const QtSerialDevice&) = delete;
  QtSerialDevice& operator=(const QtSerialDevice&) = delete;

  ReaderStart StartReading(ByteReceiver& receiver) override;
  std::size_t Write(std::string_view bytes, std::chrono::milliseconds timeout) override;
  DtrResult SetDtr(DtrLine line) override;
  void Close() override;

  // What the read notification shares with the device; it outlives a close
  // that happens inside the notification.
  struct Link;

 private:
  std::shared_ptr<Link> link_;
};

class QtSerialDeviceOpener final : public SerialDeviceOpener {
 public:
  explicit QtSerialDeviceOpener(ErrorLogSink* errors = nullptr) : errors_(errors) {}
  // Opens with 8 data bits and no flow control. A port that opens but takes
  // one of the settings badly is closed again.
  SerialOpenResult Open(const std::string& path, const SerialLineSettings& settings) override;

 private:
  ErrorLogSink* errors_;
};

}  // namespace korvane
