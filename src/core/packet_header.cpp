#include "core/packet_header.hpp"

#include <cstring>

namespace korvane {

namespace {

bool IsAsciiAlnum(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Per byte: 1 when it ends an address field. Every byte below 32 read as
// a signed byte (so 128 and above too) reads as the terminating zero.
struct FieldEnds {
  bool ends[256] = {};
  constexpr FieldEnds() {
    for (int b = 0; b < 32; ++b) ends[b] = true;
    for (int b = 128; b < 256; ++b) ends[b] = true;
    for (char c : {' ', ',', '/', ':', '>', '*'}) ends[static_cast<unsigned char>(c)] = true;
  }
};
constexpr FieldEnds kFieldEnds;

// The character a byte is read as: itself, or zero below 32 (signed).
char EffectiveCharacter(char c) { return static_cast<signed char>(c) < 32 ? '\0' : c; }

// A path element as APRS-IS servers write them: q-constructs, hexadecimal
// server ids and callsigns of up to nine letters, digits or "-".
bool IsInternetPathElement(std::string_view field) {
  if (field.empty() || field.size() > kAddressFieldLength) return false;
  for (char c : field) {
    if (!IsAsciiAlnum(c) && c != '-') return false;
  }
  return true;
}

}  // namespace

bool IsAx25Address(std::string_view field) {
  const std::size_t dash = field.find('-');
  const std::string_view call = field.substr(0, dash);
  if (call.empty() || call.size() > 6) return false;
  for (char c : call) {
    if (!IsAsciiAlnum(c)) return false;
  }
  if (dash == std::string_view::npos) return true;
  const std::string_view ssid = field.substr(dash + 1);
  if (ssid.empty() || ssid.size() > 2) return false;
  int value = 0;
  for (char c : ssid) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value <= 15;
}

void PacketHeader::Clear() {
  heardDirect = 0;
  local = 0;
  digipeaterCount = 0;
  wideCount = 0;
  gateCount = 0;
  sourceSsid = 0;
  source.clear();
  destination.clear();
  for (std::size_t i = 0; i < storedDigipeaters; ++i) digipeaters[i].clear();
  storedDigipeaters = 0;
  information.clear();
  lineCopy.clear();
  headerTextLength = 0;
  addressForms = AddressForms{};
}

// «N0CALL>APRS,WIDE2-1*,qAR,IGATE:!4903.50N/07201.75W-» gives source N0CALL,
// destination APRS, digipeaters WIDE2-1, qAR, IGATE and the information
// field after the first ":" that ends an address field.
bool ParsePacketHeader(PacketHeader& header, std::string_view line) {
  // Fields are views into the line: a field's kept characters are always
  // its first nine, contiguous in the line.
  std::array<std::string_view, kMaxAddressFields> fields;
  std::array<std::string_view, kMaxAddressFields> written;  // the same fields uncut
  std::size_t complete = 0;
  bool arrowSeen = false;
  bool destinationEmpty = false;
  int starPosition = -1;
  int firstGate = -1;
  bool tcp = false;
  int commas = 0;
  char previousEnd = 0;  // the character that ended the previous field
  std::size_t informationStart = std::string_view::npos;

  // Field by field, up to and including the terminating zero (the end of the view).
  const std::size_t n = line.size();
  std::size_t i = 0;
  for (;;) {
    const std::size_t start = i;
    while (i < n && !kFieldEnds.ends[static_cast<unsigned char>(line[i])]) ++i;
    // [start, i) is the field; its first nine characters are kept, the rest dropped.
    const std::size_t length = i - start < kAddressFieldLength ? i - start : kAddressFieldLength;
    const char c = i < n ? EffectiveCharacter(line[i]) : '\0';
    if (c == '*') starPosition = static_cast<int>(complete);
    const std::string_view current = line.substr(start, length);
    const bool oneAfterSlash = previousEnd == '/' && length == 1;
    // The field after the first ">" is the destination: empty when ","
    // or ":" follows the ">" at once.
    if (previousEnd == '>' && !arrowSeen) {
      arrowSeen = true;
      if (i == start && (c == ',' || c == ':')) destinationEmpty = true;
    }
    if (length > 0 && IsAsciiAlnum(current[0]) && !oneAfterSlash) {
      switch (current[0]) {
        case 'W':
          if (current.starts_with("WIDE")) ++header.wideCount;
          break;
        case 'G':
          if (current.starts_with("GATE")) {
            if (firstGate < 0) firstGate = static_cast<int>(complete);
            ++header.gateCount;
          }
          break;
        case 'T':
          if (current.starts_with("TCP")) tcp = true;
          break;
        default:
          break;
      }
      written[complete] = line.substr(start, i - start);
      fields[complete++] = current;
    }
    previousEnd = c;
    if (c == ':') {
      informationStart = i + 1;
      break;
    }
    if (c == ',') ++commas;
    if (complete >= kMaxAddressFields) {
      // Ten fields complete: the later fields are dropped, but the ":" still
      // ends the address part (APRS-IS paths carry more fields than AX.25).
      for (++i; i < n; ++i) {
        const char e = EffectiveCharacter(line[i]);
        if (e == '\0') return false;
        if (e == '*') starPosition = static_cast<int>(complete);
        if (e == ':') {
          informationStart = i + 1;
          break;
        }
      }
      break;
    }
    if (i >= n) break;
    ++i;
  }

  if (complete == 0) return false;

  const int count = static_cast<int>(complete);
  header.digipeaterCount = static_cast<std::int16_t>(count - 2);
  header.source = fields[0];
  std::size_t firstDigi = 0;
  std::size_t lastDigi = 0;  // one past the last
  std::size_t destinationField = kMaxAddressFields;  // none
  if (destinationEmpty || complete < 2) {
    // No destination written: never the source, never a path element.
    firstDigi = 1;
    lastDigi = complete;
  } else if (commas > 0) {
    destinationField = 1;
    firstDigi = 2;
    lastDigi = complete;
  } else {
    destinationField = complete - 1;
    firstDigi = 1;
    lastDigi = complete - 1;
  }
  AddressForms& forms = header.addressForms;
  forms.destinationEmpty = destinationField == kMaxAddressFields;
  if (!forms.destinationEmpty) {
    header.destination = fields[destinationField];
    forms.destinationAx25 = IsAx25Address(written[destinationField]);
  }
  for (std::size_t f = firstDigi; f < lastDigi; ++f) {
    if (!IsAx25Address(written[f])) forms.pathAx25 = false;
    if (!IsInternetPathElement(written[f])) forms.pathInternet = false;
  }
  for (std::size_t f = firstDigi; f < lastDigi && header.storedDigipeaters < kMaxDigipeaters; ++f) {
    header.digipeaters[header.storedDigipeaters++] = fields[f];
  }

  const std::string_view source = header.source.view();
  if (const std::size_t dash = source.find('-'); dash != std::string_view::npos) {
    int ssid = 0;
    for (std::size_t k = dash + 1; k < source.size() && source[k] >= '0' && source[k] <= '9' && ssid < 100; ++k) {
      ssid = ssid * 10 + (source[k] - '0');
    }
    if (ssid >= 1 && ssid <= 15) header.sourceSsid = static_cast<std::uint16_t>(ssid);
  }

  const bool heardDirect = starPosition == -1 || starPosition == 0;
  header.heardDirect = heardDirect ? 1 : 0;
  header.local = (!tcp && (heardDirect || ((firstGate < 0 || starPosition < firstGate) && starPosition <= 4))) ? 1 : 0;

  if (informationStart == std::string_view::npos) return false;
  std::string_view information = line.substr(informationStart);
  header.information = information;  // cut at 255
  return true;
}

}  // namespace korvane
