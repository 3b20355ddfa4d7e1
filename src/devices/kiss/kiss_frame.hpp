// KISS framing: the byte stream between the program and a KISS TNC.
//
// A frame is FEND, a type byte (high nibble: the TNC's radio port, low
// nibble: the command), the data, FEND. Inside a frame FEND is sent as
// FESC TFEND and FESC as FESC TFESC. Command 0 carries an AX.25 frame;
// commands 1 to 6 set the TNC's parameters (TXDELAY, persistence, slot
// time, TXtail, full duplex, hardware) and 0xFF (the whole type byte)
// takes the TNC out of KISS mode. What the TNC sends is read frame by
// frame whatever the read sizes are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

inline constexpr char kKissFend = '\xC0';
inline constexpr char kKissFesc = '\xDB';
inline constexpr char kKissTfend = '\xDC';
inline constexpr char kKissTfesc = '\xDD';

// The commands of the type byte's low nibble.
enum class KissCommand : std::uint8_t {
  Data = 0,
  TxDelay = 1,
  Persistence = 2,
  SlotTime = 3,
  TxTail = 4,
  FullDuplex = 5,
  SetHardware = 6,
};

// The whole type byte that leaves KISS mode.
inline constexpr std::uint8_t kKissReturn = 0xFF;

// A frame longer than this (after unescaping) is dropped whole: an AX.25
// UI frame of 10 addresses and a 256-byte information field is far shorter.
inline constexpr std::size_t kKissFrameLimit = 1024;

// One frame as read: the radio port (0 to 15), the command nibble and the
// unescaped data.
struct KissFrame {
  std::uint8_t port = 0;
  std::uint8_t command = 0;
  std::string data;
  bool operator==(const KissFrame&) const = default;
};

// The frame as sent: FEND, type, escaped data, FEND. The port is taken
// modulo 16.
std::string KissFrameBytes(std::uint8_t port, KissCommand command, std::string_view data);

// What the reader counts besides the frames it delivers.
struct KissReadCounts {
  int frames = 0;       // complete frames delivered
  int overlong = 0;     // frames dropped for their length
  int badEscapes = 0;   // FESC followed by another byte than TFEND or TFESC
  bool operator==(const KissReadCounts&) const = default;
};

// Reads frames out of the TNC's byte stream. Bytes before the first FEND
// are not part of a frame and are skipped; empty frames (FEND FEND) are
// not delivered. A FESC followed by neither TFEND nor TFESC drops the
// frame (it cannot be told what the TNC meant).
class KissReader {
 public:
  // The frames completed by these bytes, in order.
  std::vector<KissFrame> Take(std::string_view bytes);
  const KissReadCounts& counts() const { return counts_; }

 private:
  enum class State { Outside, Inside, Escaped, Dropping };
  State state_ = State::Outside;
  std::string frame_;
  KissReadCounts counts_;
};

}  // namespace korvane
