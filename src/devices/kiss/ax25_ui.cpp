/*
 * Converts between raw AX.25 UI frames and the monitored text line, in both directions.
 * MonitoredLineOfFrame checks the whole address field, control byte and PID before AddressText
 * decodes any address, and returns either a line or the reason for refusal. The other way,
 * Ax25UiFrameOfLine splits the text with ParseAx25Address and ParseAx25Path, then Ax25UiFrame
 * writes the bytes through AppendAddress. The functions share no state. The frame has the
 * destination first, while the text has the source first, so both directions swap the two.
 */
#include "devices/kiss/ax25_ui.hpp"

namespace korvane {

namespace {

constexpr std::size_t kMaxAddresses = 2 + kAx25MaxDigipeaters;
constexpr std::uint8_t kAddressEndBit = 0x01;
constexpr std::uint8_t kRepeatedBit = 0x80;      // digipeaters: has been repeated
constexpr std::uint8_t kCommandBit = 0x80;       // destination of a command frame
constexpr std::uint8_t kReservedBits = 0x60;     // sent as ones

bool IsCallsignChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The text of one address of the frame, or nullopt for bad bytes. A text
// TNC shows no "-0"; the star is added by the caller.
std::optional<std::string> AddressText(std::string_view bytes) {
  std::string call;
  bool padding = false;
  for (std::size_t i = 0; i < kAx25CallsignChars; ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes[i]);
    if ((byte & 0x01) != 0) return std::nullopt;  // an end bit where a character belongs
    const char c = static_cast<char>(byte >> 1);
    if (c == ' ') {
      padding = true;
      continue;
    }
    // Spaces may only follow the callsign: once one is seen, another character refuses the
    // address, so "AB C" fails while "ABC" with three spaces passes.
    if (padding || !IsCallsignChar(c)) return std::nullopt;
    call.push_back(c);
  }
  if (call.empty()) return std::nullopt;
  // The shift drops the end bit and the mask drops the reserved and top bits: 0x72 >> 1 is 0x39,
  // and & 0x0F leaves SSID 9.
  const int ssid = (static_cast<std::uint8_t>(bytes[6]) >> 1) & 0x0F;
  if (ssid != 0) call += "-" + std::to_string(ssid);
  return call;
}

void AppendAddress(std::string& frame, const Ax25Address& address, std::uint8_t topBit, bool last) {
  for (std::size_t i = 0; i < kAx25CallsignChars; ++i) {
    // A shorter callsign is padded with spaces, each sent as 0x40, so that every address keeps its
    // fixed width. Characters past the sixth would be left out.
    const char c = i < address.callsign.size() ? address.callsign[i] : ' ';
    frame.push_back(static_cast<char>(static_cast<std::uint8_t>(c) << 1));
  }
  // For example, an unrepeated last digipeater with SSID 9 gives 0x60 | 0x12 | 0x01 = 0x73, and a
  // repeated one with SSID 1 that is not last gives 0x80 | 0x60 | 0x02 = 0xE2.
  const auto ssidByte = static_cast<std::uint8_t>(topBit | kReservedBits | ((address.ssid & 0x0F) << 1) |
                                                  (last ? kAddressEndBit : 0));
  frame.push_back(static_cast<char>(ssidByte));
}

}  // namespace

std::string_view Ax25RefusalText(Ax25Refusal refusal) {
  switch (refusal) {
    case Ax25Refusal::None:
      return "decoded";
    case Ax25Refusal::TooShort:
      return "too short";
    case Ax25Refusal::BadAddressByte:
      return "bad address byte";
    case Ax25Refusal::NoAddressEnd:
      return "no end of address";
    case Ax25Refusal::NotUiFrame:
      return "not a UI frame";
    case Ax25Refusal::NotNoLayer3:
      return "not an APRS protocol id";
  }
  return "unknown";
}

Ax25LineResult MonitoredLineOfFrame(std::string_view frame) {
  // Find the end of the address field first: every address is checked
  // before anything is read past it.
  std::size_t addresses = 0;
  for (;;) {
    const std::size_t end = (addresses + 1) * kAx25AddressBytes;
    if (end > frame.size()) {
      // With 14 bytes and no end bit, the third pass needs 21 bytes and has already counted two
      // addresses, so the reason is NoAddressEnd. With 10 bytes it is TooShort.
      return {{}, addresses < 2 ? Ax25Refusal::TooShort : Ax25Refusal::NoAddressEnd};
    }
    ++addresses;
    const auto ssidByte = static_cast<std::uint8_t>(frame[end - 1]);
    if ((ssidByte & kAddressEndBit) != 0) break;
    if (addresses == kMaxAddresses) return {{}, Ax25Refusal::NoAddressEnd};
  }
  if (addresses < 2) return {{}, Ax25Refusal::BadAddressByte};  // the destination alone
  const std::size_t headerEnd = addresses * kAx25AddressBytes;
  // Control and PID must both be present, but the information field may be empty: two addresses
  // need at least 16 bytes.
  if (frame.size() < headerEnd + 2) return {{}, Ax25Refusal::TooShort};
  const auto control = static_cast<std::uint8_t>(frame[headerEnd]);
  // The poll/final bit is masked out before the comparison, so 0x13 is accepted as well as 0x03.
  if ((control & ~kAx25PollFinal) != kAx25UiControl) return {{}, Ax25Refusal::NotUiFrame};
  if (static_cast<std::uint8_t>(frame[headerEnd + 1]) != kAx25NoLayer3) return {{}, Ax25Refusal::NotNoLayer3};

  std::vector<std::string> texts;
  std::size_t lastRepeated = 0;  // 1 + index of the last repeated digipeater, 0 for none
  for (std::size_t i = 0; i < addresses; ++i) {
    const std::string_view bytes = frame.substr(i * kAx25AddressBytes, kAx25AddressBytes);
    std::optional<std::string> text = AddressText(bytes);
    if (!text) return {{}, Ax25Refusal::BadAddressByte};
    // Digipeaters start at address 2, so i - 1 is their one-based number, and a later repeated one
    // overwrites an earlier one. If the first two of three are repeated, the result is 2 and only
    // the second gets the star.
    if (i >= 2 && (static_cast<std::uint8_t>(bytes[6]) & kRepeatedBit) != 0) lastRepeated = i - 1;
    texts.push_back(std::move(*text));
  }

  std::string line = texts[1] + ">" + texts[0];
  for (std::size_t i = 2; i < texts.size(); ++i) {
    line += "," + texts[i];
    if (i - 1 == lastRepeated) line += '*';
  }
  line += ':';
  std::string_view info = frame.substr(headerEnd + 2);
  const std::size_t cut = info.find_first_of("\r\n\x8D");
  if (cut != std::string_view::npos) info = info.substr(0, cut);
  line += info;
  return {std::move(line), Ax25Refusal::None};
}

std::optional<Ax25Address> ParseAx25Address(std::string_view text) {
  Ax25Address address;
  // The star goes first, so that in "WIDE1-1*" the SSID digits are just "1".
  if (!text.empty() && text.back() == '*') {
    address.repeated = true;
    text.remove_suffix(1);
  }
  const std::size_t dash = text.find('-');
  // Without a dash, find gives npos and substr takes the whole text as the callsign.
  const std::string_view call = text.substr(0, dash);
  if (call.empty() || call.size() > kAx25CallsignChars) return std::nullopt;
  for (const char c : call) {
    const char u = Upper(c);
    if (!IsCallsignChar(u)) return std::nullopt;
    address.callsign.push_back(u);
  }
  if (dash != std::string_view::npos) {
    const std::string_view digits = text.substr(dash + 1);
    // Two digits at most keep the sum below 100, so it cannot overflow. "09" is read as 9, "16"
    // fails the range check below, and a dash with nothing after it is refused.
    if (digits.empty() || digits.size() > 2) return std::nullopt;
    int ssid = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;
      ssid = ssid * 10 + (c - '0');
    }
    if (ssid > 15) return std::nullopt;
    address.ssid = static_cast<std::uint8_t>(ssid);
  }
  return address;
}

std::optional<std::string> Ax25UiFrame(const Ax25UiHeader& header, std::string_view info) {
  // Only the number of digipeaters is checked here. Callsigns are written as they stand, so they
  // should come from ParseAx25Address or meet the same rules.
  if (header.digipeaters.size() > kAx25MaxDigipeaters) return std::nullopt;
  std::string frame;
  frame.reserve((2 + header.digipeaters.size()) * kAx25AddressBytes + 2 + info.size());
  AppendAddress(frame, header.destination, kCommandBit, false);
  // The end bit belongs on the last address alone: on the source when there are no digipeaters,
  // otherwise on the final digipeater. MonitoredLineOfFrame relies on it to find the control byte.
  AppendAddress(frame, header.source, 0, header.digipeaters.empty());
  for (std::size_t i = 0; i < header.digipeaters.size(); ++i) {
    const Ax25Address& digi = header.digipeaters[i];
    AppendAddress(frame, digi, digi.repeated ? kRepeatedBit : 0, i + 1 == header.digipeaters.size());
  }
  frame.push_back(static_cast<char>(kAx25UiControl));
  frame.push_back(static_cast<char>(kAx25NoLayer3));
  frame.append(info);
  return frame;
}

// The number of addresses is not limited here, so callers compare it with kAx25MaxDigipeaters.
// Ax25UiFrameOfLine also counts the destination among the addresses, while the unproto command
// passes digipeaters only.
std::optional<std::vector<Ax25Address>> ParseAx25Path(std::string_view path) {
  std::vector<Ax25Address> addresses;
  while (!path.empty()) {
    const std::size_t comma = path.find(',');
    const std::optional<Ax25Address> address = ParseAx25Address(path.substr(0, comma));
    if (!address) return std::nullopt;
    addresses.push_back(*address);
    if (comma == std::string_view::npos) break;
    path.remove_prefix(comma + 1);
    if (path.empty()) return std::nullopt;  // a trailing comma names no address
  }
  return addresses;
}

std::optional<std::string> Ax25UiFrameOfLine(std::string_view line) {
  const std::size_t colon = line.find(':');
  const std::size_t arrow = line.find('>');
  // The first colon ends the header, so later colons and ">" characters belong to the information:
  // "A>B:x>y:z" carries "x>y:z".
  if (colon == std::string_view::npos || arrow == std::string_view::npos || arrow > colon) return std::nullopt;
  const std::optional<Ax25Address> source = ParseAx25Address(line.substr(0, arrow));
  const std::optional<std::vector<Ax25Address>> rest = ParseAx25Path(line.substr(arrow + 1, colon - arrow - 1));
  // A star has meaning only on a digipeater, so a starred source or destination refuses the line.
  // An empty path is refused too, as there would be no destination.
  if (!source || source->repeated || !rest || rest->empty() || rest->front().repeated) return std::nullopt;
  if (rest->size() - 1 > kAx25MaxDigipeaters) return std::nullopt;
  Ax25UiHeader header;
  header.source = *source;
  header.destination = rest->front();
  header.digipeaters.assign(rest->begin() + 1, rest->end());
  // "D1,D2*" says that D1 and D2 have both repeated the frame.
  bool repeated = false;
  // Walking backwards spreads the star to the digipeaters before it: "D1,D2*,D3" leaves D3 clear
  // and sets D2 and D1.
  for (auto it = header.digipeaters.rbegin(); it != header.digipeaters.rend(); ++it) {
    repeated = repeated || it->repeated;
    it->repeated = repeated;
  }
  return Ax25UiFrame(header, line.substr(colon + 1));
}

}  // namespace korvane
