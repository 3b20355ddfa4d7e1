// NTS radiograms: the store of received and composed radiograms, each kept
// at its fixed field sizes, and the own radiogram numbers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/fixed_text.hpp"
#include "platform/clock_seconds.hpp"
#include "platform/four_char_code.hpp"

namespace korvane {

inline constexpr std::size_t kRadiogramCapacity = 100;
inline constexpr std::size_t kRadiogramTextLines = 10;
inline constexpr std::size_t kRadiogramReceiptFields = 4;
inline constexpr FourCharCode kRadiogramListKind = FourCC("NTSL");

struct RadiogramRecord {
  ClockSeconds time = 0;          // when the record was made
  std::uint16_t actualCheck = 0;  // word count of the text ("Act Check")
  bool complete = false;          // a signature or receipt line arrived
  FixedText<12> sender;
  FixedText<12> addressee;
  FixedText<12> identifier;  // the first two characters of the message numbers
  FixedText<8> number;
  FixedText<8> precedence;
  FixedText<8> handling;
  FixedText<32> stationOfOrigin;
  FixedText<128> placeOfOrigin;
  FixedText<8> check;
  FixedText<32> destination;
  FixedText<16> timeFiled;
  FixedText<16> dateFiled;
  FixedText<128> address;  // lines separated by carriage returns
  FixedText<64> telephone;
  FixedText<1024> assembledText;
  std::array<FixedText<128>, kRadiogramTextLines> text;
  FixedText<128> signature;
  std::array<FixedText<128>, kRadiogramReceiptFields> receipt;
  FixedText<128> other;
  std::size_t textLineCount = 0;  // where the next "T" line goes
};

struct RadiogramStore {
  std::vector<RadiogramRecord> records;  // never more than kRadiogramCapacity
  int nextOwnNumber = 1;                 // 1 to 99
};

// What the store tells the list windows.
class RadiogramEffects {
 public:
  virtual ~RadiogramEffects() = default;
  virtual void NoticeListRefresh(FourCharCode listKind) = 0;
};

// Copies the radiogram over the stored record with the same sender,
// addressee, identifier and number, else into the next free slot. The
// index, or -1 when the store is full. Tells the radiogram list.
int StoreRadiogram(RadiogramStore& store, const RadiogramRecord& radiogram, RadiogramEffects& effects);

// The values a new own radiogram starts with.
struct RadiogramDefaults {
  std::string_view ownCallsign;
  std::string_view ownCity;
  std::string_view ownState;
  std::string_view ownCounty;
  ClockSeconds now = 0;
};

// A new own radiogram: sender and signature the own callsign, place of
// origin "%s, %s (%s)" of city, state and county, number and identifier
// "%02d" of the own counter (which advances, 99 wrapping to 1),
// precedence "R", date and time filed now.
RadiogramRecord NewRadiogram(RadiogramStore& store, const RadiogramDefaults& defaults);

// Rebuilds the assembled text from the text lines (see radiogram_receive).
void AssembleRadiogramText(RadiogramRecord& radiogram);

// The number of words of a text (runs of bytes above the space).
std::uint16_t CountRadiogramWords(std::string_view text);

}  // namespace korvane
