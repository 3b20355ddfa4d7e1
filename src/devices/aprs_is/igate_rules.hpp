// The igate: heard radio packets gated to the APRS-IS feed, and messages
// from the feed gated to the radio for stations heard here.
//
// Radio to feed: the packet as heard with ",qAR,OWNCALL" after its path
//   N0CALL-9>APRS,WIDE1*,WIDE2-1:!3315.00N/09630.00W>  becomes
//   N0CALL-9>APRS,WIDE1*,WIDE2-1,qAR,KV0AAA:!3315.00N/09630.00W>
// never a packet whose path holds TCPIP, TCPXX, NOGATE or RFONLY (or a q
// construct: it came from the feed), a third-party packet ("}"), a query
// ("?"), nor one of the own station (its own lines go to the feed
// directly).
//
// Feed to radio: a message (":ADDRESSEE:text", acknowledgements included)
// whose addressee was heard on the radio without a digipeater in the last
// 30 minutes and was not heard on the feed as a station connected to the
// Internet itself (TCPIP in its path) in that time, sent as a third-party
// packet with the own call in its path
//   }W1XYZ>APRS,TCPIP,KV0AAA*::N0CALL-9 :hello{12
// on the radio port the addressee was heard on.
//
// In both directions the same packet (source, destination and information
// field) goes through at most once in 30 seconds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/clock_seconds.hpp"

namespace korvane {

inline constexpr ClockSeconds kGateDuplicateSeconds = 30;
inline constexpr ClockSeconds kHeardOnRadioSeconds = 30 * 60;

// Why a packet was not gated; None when it was.
enum class GateRefusal {
  None,
  NotAPacket,     // no "SOURCE>DEST...:" header that could go on the feed
  PathForbids,    // TCPIP, TCPXX, NOGATE, RFONLY or a q construct in the path
  ThirdParty,     // "}" packet
  Query,          // "?" information field
  OwnStation,     // from the own call
  NotAMessage,    // feed to radio: only messages
  NotHeardHere,   // feed to radio: the addressee not heard on the radio lately
  OnTheInternet,  // feed to radio: the addressee is on the feed itself
  Duplicate,      // the same packet within 30 s
};

struct GatedPacket {
  GateRefusal refusal = GateRefusal::None;
  std::string line;   // what is sent, without a line end
  char portCode = 0;  // feed to radio: the radio port to send on
};

// The header of a monitored packet line split at its first ":".
struct GateHeader {
  std::string_view source;
  std::string_view destination;
  std::string_view path;  // after the destination's ",", may be empty
  std::string_view information;
};
// Parses "SRC>DST[,PATH]:info"; nullopt when a call is empty or too long,
// the header holds a blank or control byte, or there is no ":".
std::optional<GateHeader> SplitGateHeader(std::string_view line);

// Whether a path element (its "*" dropped, case ignored) is one of the
// names that keep a packet off the feed.
bool PathKeepsOffFeed(std::string_view path);

class Igate {
 public:
  explicit Igate(std::string ownCall) : ownCall_(std::move(ownCall)) {}
  void SetOwnCall(std::string ownCall) { ownCall_ = std::move(ownCall); }

  // A packet heard on a radio port: notes its source as heard there, and
  // returns what goes to the feed.
  GatedPacket FromRadio(std::string_view line, char portCode, ClockSeconds now);
  // A packet line of the feed: notes its source when it is on the Internet
  // itself, and returns what goes to the radio.
  GatedPacket FromFeed(std::string_view line, ClockSeconds now);

  std::size_t heardOnRadio() const { return radio_.size(); }

 private:
  struct Heard {
    ClockSeconds when = 0;
    char portCode = 0;
  };
  bool Duplicate(std::unordered_map<std::string, ClockSeconds>& seen, const GateHeader& header, ClockSeconds now);

  std::string ownCall_;
  std::unordered_map<std::string, Heard> radio_;           // heard without a digipeater
  std::unordered_map<std::string, ClockSeconds> internet_;  // on the feed with TCPIP
  std::unordered_map<std::string, ClockSeconds> toFeed_;
  std::unordered_map<std::string, ClockSeconds> toRadio_;
};

}  // namespace korvane
