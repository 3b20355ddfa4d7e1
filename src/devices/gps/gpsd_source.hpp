// gpsd as a GPS source: a "gpsd" choice for the GPS port's device. The
// port then is a TCP connection to gpsd (Korvane.ini [gpsd] Host and Port,
// 127.0.0.1:2947 unless set) that asks for the raw NMEA sentences gpsd
// relays (?WATCH={"enable":true,"nmea":true}) and hands them to the port's
// line building like the bytes of a serial GPS; gpsd's JSON reports are
// dropped. When gpsd goes away the source connects again by itself.
//
// The connection is read when pumped, once a second from the tick: a GPS
// sends once a second, and nothing here blocks the user interface (the
// connect is non-blocking too).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "devices/serial_device.hpp"

namespace korvane {

// The GPS port's device path that chooses gpsd.
inline constexpr std::string_view kGpsdDevicePath = "gpsd";

struct GpsdSettings {
  std::string host = "127.0.0.1";
  std::uint16_t port = 2947;
  bool operator==(const GpsdSettings&) const = default;
};

inline constexpr std::string_view kGpsdWatchCommand = "?WATCH={\"enable\":true,\"nmea\":true}\n";

// gpsd's stream cut into lines: each NMEA sentence ("$" or "!") comes out
// followed by a carriage return, for the port's line building; JSON
// reports and anything else are dropped. A line longer than 4096 bytes is
// dropped whole.
class GpsdStream {
 public:
  std::string Take(std::string_view bytes);

 private:
  std::string partial_;
  bool overlong_ = false;
};

// One connection to gpsd as the GPS port's device. Writes (the GPS
// initialisation) are not passed to the receiver: gpsd owns it.
class GpsdDevice final : public SerialDevice {
 public:
  explicit GpsdDevice(GpsdSettings settings) : settings_(std::move(settings)) {}
  ~GpsdDevice() override;
  GpsdDevice(const GpsdDevice&) = delete;
  GpsdDevice& operator=(const GpsdDevice&) = delete;

  ReaderStart StartReading(ByteReceiver& receiver) override;
  std::size_t Write(std::string_view bytes, std::chrono::milliseconds timeout) override;
  DtrResult SetDtr(DtrLine) override { return DtrResult::Unsupported; }
  void Close() override;

  // Completes a connect, reads what gpsd sent and hands the sentences on;
  // after gpsd went away (or before it came) starts a new connect.
  void Pump();
  bool connected() const { return state_ == State::Connected; }
  // How many connections were made (the first and every reconnection).
  int connections() const { return connections_; }

 private:
  enum class State { Closed, Idle, Connecting, Connected };
  void StartConnect();
  void Drop();

  GpsdSettings settings_;
  ByteReceiver* receiver_ = nullptr;
  int fd_ = -1;
  State state_ = State::Closed;
  GpsdStream stream_;
  int connections_ = 0;
};

// The opener of the GPS port: "gpsd" opens a GpsdDevice, every other path
// the serial layer's device. It keeps the open gpsd device to pump it.
class GpsdAwareOpener final : public SerialDeviceOpener {
 public:
  explicit GpsdAwareOpener(SerialDeviceOpener& serial) : serial_(serial) {}
  SerialOpenResult Open(const std::string& path, const SerialLineSettings& settings) override;
  void SetGpsdSettings(GpsdSettings settings) { gpsd_ = std::move(settings); }
  // Pumps the open gpsd device, if any (the port table owns it; closing the
  // port closes it, and a closed device is not pumped).
  void Pump();

 private:
  class Handle;
  SerialDeviceOpener& serial_;
  GpsdSettings gpsd_;
  std::weak_ptr<GpsdDevice> open_;
};

}  // namespace korvane
