// The text-TNC face of a KISS link: what the program writes to a TNC port
// read as a text TNC in converse mode reads it, so that the transmit side
// needs no second way of sending.
//
// Control-C puts it in command mode; there "mycall CALL" sets the source,
// "unproto DEST via PATH" (or "unproto DEST") the destination and the
// digipeater path, and "conv" or "k" returns it to converse mode. Every
// other command is taken and dropped: no command text ever goes on the
// air. In converse mode each line ended by a carriage return becomes one
// UI frame from the source to the destination over the path, KISS framed
// for the TNC's radio port. A write that begins with a frame end (the KISS
// and host-mode escapes of the TNC Commands menu) goes to the TNC as it
// stands. It starts in command mode: nothing is sent before the program
// has told it the call sign and the path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devices/kiss/ax25_ui.hpp"

namespace korvane {

// An information field longer than this is cut: the AX.25 default limit.
inline constexpr std::size_t kAx25InfoLimit = 256;

// What the face did with the lines it was given.
struct KissSendCounts {
  int framesSent = 0;
  int linesWithoutAddress = 0;  // converse lines before a valid call sign and destination
  int commandsIgnored = 0;      // commands other than mycall, unproto and conv
  int badAddresses = 0;         // a mycall or unproto command that named no valid address
  bool operator==(const KissSendCounts&) const = default;
};

class KissTextTnc {
 public:
  explicit KissTextTnc(std::uint8_t kissPort = 0) : kissPort_(kissPort) {}

  // The bytes for the TNC that these written bytes make: KISS frames, or
  // an escape as written.
  std::string Take(std::string_view bytes);

  bool converse() const { return converse_; }
  const std::optional<Ax25Address>& source() const { return source_; }
  const std::optional<Ax25Address>& destination() const { return destination_; }
  const std::vector<Ax25Address>& path() const { return path_; }
  const KissSendCounts& counts() const { return counts_; }

 private:
  void Command(std::string_view line);
  void Converse(std::string_view line, std::string& out);

  std::uint8_t kissPort_;
  bool converse_ = false;
  std::string line_;
  std::optional<Ax25Address> source_;
  std::optional<Ax25Address> destination_;
  std::vector<Ax25Address> path_;
  KissSendCounts counts_;
};

}  // namespace korvane
