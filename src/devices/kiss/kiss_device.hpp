// A TNC port on a KISS TNC, as the port table sees it: one device that
// takes what the program writes (read by the text-TNC face) and gives back
// monitored lines, over a byte stream to the TNC (a serial device opened
// raw, or a TCP connection).
//
// Data frames from the TNC's radio port are decoded into monitored lines,
// each handed to the port's line building followed by a carriage return,
// so that the line takes the same road as a text TNC's line. Frames of
// other commands or radio ports, and frames that are not APRS UI frames,
// are counted and dropped. The KISS parameters of the settings are sent
// when the stream starts and again whenever a TCP stream connects anew.
// Frames written before a TCP stream has first connected (the query of
// the initialisation that follows the open) are held, up to 8, and sent
// when it connects; later, while the connection is down, they are lost as
// on a serial line without a TNC.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devices/kiss/ax25_ui.hpp"
#include "devices/kiss/kiss_frame.hpp"
#include "devices/kiss/kiss_link_settings.hpp"
#include "devices/kiss/kiss_reconnect.hpp"
#include "devices/kiss/kiss_text_tnc.hpp"
#include "devices/serial_device.hpp"

namespace korvane {

// What a reconnecting stream reports to the KISS device over it.
class KissStreamEvents {
 public:
  virtual ~KissStreamEvents() = default;
  // The stream (again) reaches the TNC.
  virtual void StreamConnected() = 0;
  // A notice for the operator (connected, lost, the next retry).
  virtual void StreamStatus(std::string_view text) = 0;
};

// What the KISS device counts of what it read.
struct KissReceiveCounts {
  int lines = 0;                                 // monitored lines handed on
  int otherCommands = 0;                         // frames of commands 1 to 15
  int otherRadioPorts = 0;                       // data frames of another radio port
  std::array<int, kAx25Refusals> refused{};      // data frames by refusal
  bool operator==(const KissReceiveCounts&) const = default;
};

// The KISS parameter frames of the settings (TXDELAY, persistence, slot
// time, in that order; unset ones are not sent).
std::string KissParameterFrames(std::uint8_t radioPort, const KissParameters& parameters);

class KissDevice final : public SerialDevice, public KissStreamEvents {
 public:
  // `notices` may be null (the link's notices are then not shown).
  KissDevice(KissLinkSettings settings, KissLinkNotices* notices);
  ~KissDevice() override;
  KissDevice(const KissDevice&) = delete;
  KissDevice& operator=(const KissDevice&) = delete;

  // The stream to the TNC; set once, before the reader starts.
  void SetStream(std::unique_ptr<SerialDevice> stream) { stream_ = std::move(stream); }

  ReaderStart StartReading(ByteReceiver& receiver) override;
  // Always reports the whole text taken when the face took it; 0 only when
  // bytes for the TNC did not leave within the time-out.
  std::size_t Write(std::string_view bytes, std::chrono::milliseconds timeout) override;
  DtrResult SetDtr(DtrLine line) override;
  void Close() override;

  // KissStreamEvents
  void StreamConnected() override;
  void StreamStatus(std::string_view text) override;

  // What the stream delivered, as the reader of the stream calls it.
  void TakeStreamBytes(std::string_view bytes);

  const KissReceiveCounts& receiveCounts() const { return counts_; }
  const KissReadCounts& readCounts() const { return reader_.counts(); }
  const KissTextTnc& face() const { return face_; }

 private:
  class StreamReceiver final : public ByteReceiver {
   public:
    explicit StreamReceiver(KissDevice& device) : device_(device) {}
    void TakeBytes(std::string_view bytes) override { device_.TakeStreamBytes(bytes); }

   private:
    KissDevice& device_;
  };

  KissLinkSettings settings_;
  KissLinkNotices* notices_;
  std::unique_ptr<SerialDevice> stream_;
  StreamReceiver streamReceiver_{*this};
  ByteReceiver* receiver_ = nullptr;
  KissReader reader_;
  KissTextTnc face_;
  KissReceiveCounts counts_;
  bool everConnected_ = false;
  std::vector<std::string> held_;
};

inline constexpr std::size_t kKissHeldFrames = 8;

}  // namespace korvane
