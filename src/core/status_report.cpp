// Status (">") and capabilities ("<") texts: kept whole, the data-type
// character included, cut to the 127 characters of a station text.

#include "core/decoder_handoffs.hpp"
#include "core/position_text.hpp"
#include "core/report_fields.hpp"

namespace korvane {

namespace {

bool IsFieldLetter(char c) { return c >= 'A' && c <= 'R'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSubsquareLetter(char c) { return (c >= 'A' && c <= 'X') || (c >= 'a' && c <= 'x'); }
bool IsSymbolTable(char c) { return c == '/' || c == '\\' || (c >= 'A' && c <= 'Z') || IsDigit(c); }
bool IsSymbolCode(char c) { return c >= '!' && c <= '~'; }

// «>IO91SX/- My house»: a locator of four or six characters right after
// ">", the symbol table and code, then the end or a space and the text.
// Returns the locator's length, 0 when the status has no such head.
std::size_t StatusLocatorLength(std::string_view info) {
  if (info.size() < 7 || !IsFieldLetter(info[1]) || !IsFieldLetter(info[2]) || !IsDigit(info[3]) ||
      !IsDigit(info[4])) {
    return 0;
  }
  for (std::size_t length : {std::size_t{6}, std::size_t{4}}) {
    if (length == 6 && (info.size() < 9 || !IsSubsquareLetter(info[5]) || !IsSubsquareLetter(info[6]))) continue;
    const std::size_t table = 1 + length;
    if (info.size() < table + 2 || !IsSymbolTable(info[table]) || !IsSymbolCode(info[table + 1])) continue;
    if (info.size() > table + 2 && info[table + 2] != ' ') continue;
    return length;
  }
  return 0;
}

}  // namespace

// «>Net control tonight 2000z»; «>092345zNet tonight» begins with a
// day-hour-minute stamp, which is no part of the text (">Net tonight");
// «>IO91SX/- My house» places the station at the centre of its locator
// with its symbol, and the text after it is the status (">My house").
void DecodeStatus(PacketContext& packet) {
  if (!packet.hasStation()) return;
  const std::string_view info = packet.information;
  StationText& text = packet.report.record.statusText.emplace();  // cut to 127
  if (const std::size_t length = StatusLocatorLength(info); length > 0) {
    InternalPoint point;
    if (LocatorToPosition(info.substr(1, length), point)) {
      DecodedReport& r = packet.report;
      r.longitude = point.x;
      r.latitude = point.y;
      r.symbolTable = info[1 + length];
      r.symbolCode = info[2 + length];
      r.positionFlag = true;
    }
    text = ">";
    const std::size_t after = 1 + length + 3;  // the symbol and the space
    if (after < info.size()) text.append(info.substr(after));
    return;
  }
  if (HasStatusStamp(info)) {
    text = ">";
    text.append(info.substr(1 + kStatusStampLength));
    return;
  }
  text = info;
}

// «<IGATE,MSG_CNT=30,LOC_CNT=4»
void DecodeCapabilities(PacketContext& packet) {
  if (!packet.hasStation()) return;
  packet.report.record.capabilitiesFromField = true;  // cut to 127
}

}  // namespace korvane
