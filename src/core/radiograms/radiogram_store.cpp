#include "core/radiograms/radiogram_store.hpp"

#include <cstdio>

#include "platform/date_text.hpp"

namespace korvane {

namespace {

constexpr int kLastOwnNumber = 99;

bool IsWordByte(char c) { return static_cast<unsigned char>(c) > ' '; }

}  // namespace

int StoreRadiogram(RadiogramStore& store, const RadiogramRecord& radiogram, RadiogramEffects& effects) {
  for (std::size_t i = 0; i < store.records.size(); ++i) {
    RadiogramRecord& r = store.records[i];
    if (r.sender == radiogram.sender && r.addressee == radiogram.addressee && r.identifier == radiogram.identifier &&
        r.number == radiogram.number) {
      r = radiogram;
      effects.NoticeListRefresh(kRadiogramListKind);
      return static_cast<int>(i);
    }
  }
  if (store.records.size() >= kRadiogramCapacity) return -1;
  store.records.push_back(radiogram);
  effects.NoticeListRefresh(kRadiogramListKind);
  return static_cast<int>(store.records.size() - 1);
}

RadiogramRecord NewRadiogram(RadiogramStore& store, const RadiogramDefaults& defaults) {
  RadiogramRecord r;
  r.time = defaults.now;
  r.sender = defaults.ownCallsign;
  r.signature = defaults.ownCallsign;
  r.placeOfOrigin = std::string(defaults.ownCity) + ", " + std::string(defaults.ownState) + " (" +
                    std::string(defaults.ownCounty) + ")";
  if (store.nextOwnNumber < 1 || store.nextOwnNumber > kLastOwnNumber) store.nextOwnNumber = 1;
  char number[8];
  std::snprintf(number, sizeof number, "%02d", store.nextOwnNumber);
  r.number = number;
  r.identifier = number;
  store.nextOwnNumber = store.nextOwnNumber == kLastOwnNumber ? 1 : store.nextOwnNumber + 1;
  r.precedence = "R";
  r.dateFiled = DateText(defaults.now, DateStyle::Numeric);
  r.timeFiled = TimeText(defaults.now, WithSeconds::No);
  return r;
}

void AssembleRadiogramText(RadiogramRecord& radiogram) {
  std::size_t first = kRadiogramTextLines;
  std::size_t last = 0;
  for (std::size_t i = 0; i < kRadiogramTextLines; ++i) {
    if (radiogram.text[i].empty()) continue;
    if (first == kRadiogramTextLines) first = i;
    last = i;
  }
  FixedText<1024>& assembled = radiogram.assembledText;
  assembled.clear();
  std::uint16_t words = 0;
  if (first == kRadiogramTextLines) {
    radiogram.actualCheck = 0;
    return;
  }
  constexpr std::size_t kRoom = FixedText<1024>::kCapacity;
  for (std::size_t i = first; i <= last; ++i) {
    const FixedText<128>& line = radiogram.text[i];
    if (line.empty()) {
      // A marker goes in whole or not at all, so a cut text never shows half of one.
      char marker[32];
      std::snprintf(marker, sizeof marker, " <Line %d missing> ", static_cast<int>(i));
      if (assembled.size() + std::string_view(marker).size() <= kRoom) assembled.append(marker);
      continue;
    }
    words = static_cast<std::uint16_t>(words + CountRadiogramWords(line));
    assembled.append(line);
    assembled.push_back(' ');
  }
  radiogram.actualCheck = words;
}

std::uint16_t CountRadiogramWords(std::string_view text) {
  std::uint16_t words = 0;
  bool inWord = false;
  for (const char c : text) {
    if (IsWordByte(c)) {
      if (!inWord && words < UINT16_MAX) ++words;
      inWord = true;
    } else {
      inWord = false;
    }
  }
  return words;
}

}  // namespace korvane
