/*
 * Decides what crosses between radio and feed and builds the line to send. Both directions split
 * the header first, then note the source station, then go through the refusals, and ask Duplicate
 * last because asking also records the packet. FromRadio fills radio_, which FromFeed needs to
 * find out whether an addressee is in reach and on which port; internet_ is filled and read by
 * FromFeed alone. Callers pass in the time, and each lookup checks the age of its entry itself, as
 * expired entries may stay in the maps.
 */
#include "devices/aprs_is/igate_rules.hpp"

#include <cctype>

namespace korvane {

namespace {

constexpr std::size_t kMaxCallLength = 9;
// Past this many remembered packets the expired ones are dropped.
constexpr std::size_t kPruneAbove = 4096;

std::string Upper(std::string_view text) {
  std::string upper;
  upper.reserve(text.size());
  for (char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

bool ValidCall(std::string_view call) {
  if (call.empty() || call.size() > kMaxCallLength) return false;
  for (char c : call) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '-') return false;
  }
  return true;
}

// Calls each path element of a comma-separated path.
template <typename Visit>
void ForEachElement(std::string_view path, Visit visit) {
  std::size_t start = 0;
  // An empty path has no elements, but a trailing comma gives an empty last one: "WIDE1*," visits
  // "WIDE1*" and "". SplitGateHeader turns such a path down, as ValidCall refuses an empty call.
  while (start <= path.size() && !path.empty()) {
    const std::size_t comma = path.find(',', start);
    visit(path.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return;
    start = comma + 1;
  }
}

// A digipeater that has passed a packet on is marked with "*", so a path without one means the
// packet was heard directly.
bool Relayed(std::string_view path) { return path.find('*') != std::string_view::npos; }

bool OnInternet(std::string_view path) {
  bool found = false;
  ForEachElement(path, [&](std::string_view e) {
    if (!e.empty() && e.back() == '*') e.remove_suffix(1);
    if (Upper(e) == "TCPIP") found = true;
  });
  return found;
}

// Serves both kinds of map, those that hold a bare time and those that hold a Heard. Up to 4096
// entries nothing is scanned or removed, and fresh entries stay even above that.
template <typename Map>
void Prune(Map& map, ClockSeconds now, ClockSeconds keep) {
  if (map.size() <= kPruneAbove) return;
  for (auto it = map.begin(); it != map.end();) {
    const ClockSeconds when = [&] {
      if constexpr (std::is_same_v<typename Map::mapped_type, ClockSeconds>) {
        return it->second;
      } else {
        return it->second.when;
      }
    }();
    // The first test keeps entries whose time lies ahead of `now` after the clock went back; the
    // difference is not taken for them.
    it = (now >= when && now - when >= keep) ? map.erase(it) : std::next(it);
  }
}

}  // namespace

// The parts are views into `line`, which must outlive the returned header.
std::optional<GateHeader> SplitGateHeader(std::string_view line) {
  // The first colon ends the header; later ones belong to the information, as in ":N0CALL-9
  // :hello".
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view head = line.substr(0, colon);
  for (char c : head) {
    // Only the header is held to printable ASCII without blanks. The information field may hold
    // other bytes.
    if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 127) return std::nullopt;
  }
  const std::size_t gt = head.find('>');
  if (gt == std::string_view::npos) return std::nullopt;
  GateHeader header;
  header.source = head.substr(0, gt);
  const std::string_view rest = head.substr(gt + 1);
  const std::size_t comma = rest.find(',');
  header.destination = rest.substr(0, comma);
  if (comma != std::string_view::npos) header.path = rest.substr(comma + 1);
  header.information = line.substr(colon + 1);
  if (!ValidCall(header.source) || !ValidCall(header.destination)) return std::nullopt;
  bool elementsValid = true;
  ForEachElement(header.path, [&](std::string_view e) {
    if (!e.empty() && e.back() == '*') e.remove_suffix(1);
    if (!ValidCall(e)) elementsValid = false;
  });
  if (!elementsValid) return std::nullopt;
  return header;
}

bool PathKeepsOffFeed(std::string_view path) {
  bool keep = false;
  ForEachElement(path, [&](std::string_view e) {
    if (!e.empty() && e.back() == '*') e.remove_suffix(1);
    const std::string name = Upper(e);
    if (name == "TCPIP" || name == "TCPXX" || name == "NOGATE" || name == "RFONLY") keep = true;
    // qAR, qAC, qAS, ...: the packet has been on the feed.
    if (e.size() == 3 && e[0] == 'q' && e[1] == 'A') keep = true;
  });
  return keep;
}

bool Igate::Duplicate(std::unordered_map<std::string, ClockSeconds>& seen, const GateHeader& header,
                      ClockSeconds now) {
  // The path is left out of the key, so copies of one packet that came through different
  // digipeaters count as the same.
  std::string key(header.source);
  key += '>';
  key += header.destination;
  key += ':';
  key += header.information;
  Prune(seen, now, kGateDuplicateSeconds);
  const auto [it, added] = seen.try_emplace(std::move(key), now);
  if (!added) {
    // A repeat doesn't renew the stored time. A packet let through at 100 is a duplicate at 120
    // and passes again at 130, which then becomes the new start.
    if (now >= it->second && now - it->second < kGateDuplicateSeconds) return true;
    it->second = now;
  }
  return false;
}

GatedPacket Igate::FromRadio(std::string_view line, char portCode, ClockSeconds now) {
  GatedPacket gated;
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  const std::optional<GateHeader> header = SplitGateHeader(line);
  if (!header || header->information.empty()) {
    gated.refusal = GateRefusal::NotAPacket;
    return gated;
  }
  if (!Relayed(header->path)) {
    // Noted before the refusals, so a station whose packet is kept off the feed, a query for
    // instance, can still be sent messages. A later direct packet replaces both time and port.
    Prune(radio_, now, kHeardOnRadioSeconds);
    radio_[std::string(header->source)] = Heard{now, portCode};
  }
  const char type = header->information.front();
  if (PathKeepsOffFeed(header->path)) {
    gated.refusal = GateRefusal::PathForbids;
  } else if (type == '}') {
    gated.refusal = GateRefusal::ThirdParty;
  } else if (type == '?') {
    gated.refusal = GateRefusal::Query;
  } else if (header->source == ownCall_) {
    gated.refusal = GateRefusal::OwnStation;
  } else if (Duplicate(toFeed_, *header, now)) {
    gated.refusal = GateRefusal::Duplicate;
  }
  if (gated.refusal != GateRefusal::None) return gated;
  // `information` points into `line`, so the distance gives its offset, and one less is the colon.
  // In "N0CALL-9>APRS:hi" it starts at 14, the header is the first 13 bytes, and the result is
  // "N0CALL-9>APRS,qAR,KV0AAA:hi".
  const std::size_t headerEnd = static_cast<std::size_t>(header->information.data() - line.data()) - 1;
  gated.line = std::string(line.substr(0, headerEnd));
  gated.line += ",qAR,";
  gated.line += ownCall_;
  gated.line += ':';
  gated.line += header->information;
  return gated;
}

GatedPacket Igate::FromFeed(std::string_view line, ClockSeconds now) {
  GatedPacket gated;
  const std::optional<GateHeader> header = SplitGateHeader(line);
  if (!header || header->information.empty()) {
    gated.refusal = GateRefusal::NotAPacket;
    return gated;
  }
  // Done before the message test, so a position or other packet also shows that its source is on
  // the Internet.
  if (OnInternet(header->path)) {
    Prune(internet_, now, kHeardOnRadioSeconds);
    internet_[std::string(header->source)] = now;
  }
  const std::string_view info = header->information;
  // ":ADDRESSEE:text", the addressee 9 characters blank-padded.
  if (info.size() < 11 || info[0] != ':' || info[10] != ':') {
    gated.refusal = GateRefusal::NotAMessage;
    return gated;
  }
  std::string_view addressee = info.substr(1, 9);
  while (!addressee.empty() && addressee.back() == ' ') addressee.remove_suffix(1);
  if (header->source == ownCall_ || addressee == ownCall_) {
    gated.refusal = GateRefusal::OwnStation;
    return gated;
  }
  const auto upper = [](std::string_view e) {
    if (!e.empty() && e.back() == '*') e.remove_suffix(1);
    return Upper(e);
  };
  bool forbidden = false;
  // PathKeepsOffFeed can't serve here: it also refuses TCPIP and q constructs, which packets from
  // the feed normally carry.
  ForEachElement(header->path, [&](std::string_view e) {
    const std::string name = upper(e);
    if (name == "TCPXX" || name == "NOGATE" || name == "RFONLY") forbidden = true;
  });
  if (forbidden) {
    gated.refusal = GateRefusal::PathForbids;
    return gated;
  }
  const auto heard = radio_.find(std::string(addressee));
  // A station heard at 1000 can be reached up to 2799 and no longer at 2800. A time ahead of `now`
  // counts as not heard.
  if (heard == radio_.end() || now < heard->second.when || now - heard->second.when >= kHeardOnRadioSeconds) {
    gated.refusal = GateRefusal::NotHeardHere;
    return gated;
  }
  const auto online = internet_.find(std::string(addressee));
  if (online != internet_.end() && now >= online->second && now - online->second < kHeardOnRadioSeconds) {
    gated.refusal = GateRefusal::OnTheInternet;
    return gated;
  }
  // Asked only once the addressee is known to be in reach, so a message refused earlier can still
  // go out when it is repeated within 30 s.
  if (Duplicate(toRadio_, *header, now)) {
    gated.refusal = GateRefusal::Duplicate;
    return gated;
  }
  // `heard` is still valid, as Duplicate prunes toRadio_ and leaves radio_ alone.
  gated.portCode = heard->second.portCode;
  gated.line.assign(1, '}');
  gated.line.append(header->source);
  gated.line += '>';
  // The path from the feed is not copied: "W1XYZ>APRS,TCPIP*,qAC,T2TEST::N0CALL-9 :hello" goes out
  // as "}W1XYZ>APRS,TCPIP,KV0AAA*::N0CALL-9 :hello".
  gated.line += header->destination;
  gated.line += ",TCPIP,";
  gated.line += ownCall_;
  gated.line += "*:";
  gated.line += info;
  return gated;
}

}  // namespace korvane
