#include "core/radiograms/radiogram_receive.hpp"

#include <algorithm>
#include <vector>

namespace korvane {

namespace {

constexpr std::size_t kContentStart = 3;  // after "N", the kind and "\"
constexpr std::size_t kMaxFields = 9;
constexpr std::size_t kShortField = 7;
constexpr int kAddressLineBreaks = 3;

// Splits at "\" into at most `maxFields` fields; the last keeps the rest.
std::vector<std::string_view> SplitFields(std::string_view text, std::size_t maxFields) {
  std::vector<std::string_view> fields;
  while (fields.size() + 1 < maxFields) {
    const std::size_t slash = text.find('\\');
    if (slash == std::string_view::npos) break;
    fields.push_back(text.substr(0, slash));
    text.remove_prefix(slash + 1);
  }
  fields.push_back(text);
  return fields;
}

std::string_view Field(const std::vector<std::string_view>& fields, std::size_t number) {
  return number >= 1 && number <= fields.size() ? fields[number - 1] : std::string_view();
}

std::string_view Cut(std::string_view text, std::size_t size) { return text.substr(0, std::min(text.size(), size)); }

void ReadHeader(RadiogramRecord& r, std::string_view text) {
  const std::vector<std::string_view> fields = SplitFields(text, kMaxFields);
  r.number = Cut(Field(fields, 2), kShortField);
  r.precedence = Cut(Field(fields, 3), kShortField);
  r.handling = Cut(Field(fields, 4), kShortField);
  r.stationOfOrigin = Field(fields, 5);  // cut to its field
  r.check = Cut(Field(fields, 6), kShortField);
  r.placeOfOrigin = Field(fields, 7);
  r.timeFiled = Field(fields, 8);
  r.dateFiled = Field(fields, 9);
  r.textLineCount = 0;
}

void ReadAddress(RadiogramRecord& r, std::string_view content) {
  r.address.clear();
  int breaks = 0;
  for (std::size_t i = 0; i < content.size(); ++i) {
    if (content[i] != '\\') {
      r.address.push_back(content[i]);
    } else if (breaks < kAddressLineBreaks) {
      r.address.push_back('\r');
      ++breaks;
    } else {
      // What follows the fourth "\" is the telephone.
      r.telephone = content.substr(i + 1);
      return;
    }
  }
}

}  // namespace

RadiogramLineKind RadiogramLineKindOf(std::string_view text) {
  const char kind = text.size() > 1 ? text[1] : '\0';
  if (kind == '#') return RadiogramLineKind::Header;
  if (kind >= '1' && kind <= '9') return RadiogramLineKind::NumberedText;
  switch (kind) {
    case 'T': return RadiogramLineKind::NextText;
    case 'A': return RadiogramLineKind::Address;
    case 'P': return RadiogramLineKind::Telephone;
    case 'R': return RadiogramLineKind::Receipt;
    case 'S': return RadiogramLineKind::Signature;
    default: return RadiogramLineKind::Other;
  }
}

int ReceiveRadiogramLine(RadiogramStore& store, RadiogramEffects& effects, std::string_view source,
                         std::string_view addressee, std::string_view text, std::string_view messageNumber,
                         ClockSeconds now) {
  const std::string_view identifier = messageNumber.size() > 2 ? messageNumber.substr(0, 2) : std::string_view();
  int index = -1;
  for (std::size_t i = 0; i < store.records.size(); ++i) {
    const RadiogramRecord& r = store.records[i];
    if (r.sender == source && r.addressee == addressee && r.identifier == identifier) {
      index = static_cast<int>(i);
      break;
    }
  }
  if (index < 0) {
    if (store.records.size() >= kRadiogramCapacity) return -1;
    store.records.emplace_back();
    store.records.back().time = now;
    index = static_cast<int>(store.records.size() - 1);
    effects.NoticeListRefresh(kRadiogramListKind);
  }
  RadiogramRecord& r = store.records[static_cast<std::size_t>(index)];
  if (r.sender.empty()) r.sender = source;
  if (r.addressee.empty()) r.addressee = addressee;
  if (r.identifier.empty()) r.identifier = identifier;

  const std::string_view content = text.size() > kContentStart ? text.substr(kContentStart) : std::string_view();
  bool rebuild = false;
  switch (RadiogramLineKindOf(text)) {
    case RadiogramLineKind::Header: ReadHeader(r, text); break;
    case RadiogramLineKind::NumberedText:
      r.text[static_cast<std::size_t>(text[1] - '0')] = content;
      rebuild = true;
      break;
    case RadiogramLineKind::NextText:
      // Receivers keep ten text lines; later ones are ignored.
      if (r.textLineCount < kRadiogramTextLines) r.text[r.textLineCount++] = content;
      rebuild = true;
      break;
    case RadiogramLineKind::Address:
      ReadAddress(r, content);
      rebuild = true;
      break;
    case RadiogramLineKind::Telephone:
      r.telephone = content;
      rebuild = true;
      break;
    case RadiogramLineKind::Receipt: {
      const std::vector<std::string_view> fields = SplitFields(text, kMaxFields);
      for (std::size_t i = 0; i < kRadiogramReceiptFields; ++i) r.receipt[i] = Field(fields, i + 2);
      r.complete = true;
      rebuild = true;
      break;
    }
    case RadiogramLineKind::Signature:
      r.signature = content;
      r.complete = true;
      break;
    case RadiogramLineKind::Other: r.other = content; break;
  }
  if (rebuild) AssembleRadiogramText(r);
  return index;
}

}  // namespace korvane
