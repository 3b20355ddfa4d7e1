/*
 * Keeps a private copy of one radiogram while its fields are edited. The constructor fills the
 * copy from the store or with defaults, Field and SetField read and change it, and the store sees
 * nothing of the edits until Send or Save. Both recount the words before storing; Send alone
 * checks the radiogram first and then passes it on to SendRadiogram.
 */
#include "app/alerts/radiogram_window_model.hpp"

#include <algorithm>

#include "app/alerts/alert_system.hpp"
#include "app/application_state.hpp"

namespace korvane {

namespace {

std::string UpperCase(std::string_view text) {
  std::string out(text);
  // Only a to z are changed, whatever the locale; other bytes, such as digits or accented letters,
  // pass through.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return out;
}

std::string LineBreaksAsReturns(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // In a return and line feed pair the return is skipped and the line feed then becomes the
    // return, so the pair gives one break, not two. A lone return stays: "A\r\nB\nC" becomes
    // "A\rB\rC".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.push_back(text[i] == '\n' ? '\r' : text[i]);
  }
  return out;
}

}  // namespace

std::string_view RadiogramFieldLabel(RadiogramField field) {
  switch (field) {
    case RadiogramField::Addressee: return "To:";
    case RadiogramField::Number: return "Number:";
    case RadiogramField::Precedence: return "Precedence:";
    case RadiogramField::Handling: return "Handling:";
    case RadiogramField::StationOfOrigin: return "Station of origin:";
    case RadiogramField::PlaceOfOrigin: return "Place of origin:";
    case RadiogramField::TimeFiled: return "Time filed:";
    case RadiogramField::DateFiled: return "Date filed:";
    case RadiogramField::Destination: return "Destination:";
    case RadiogramField::Address: return "Address:";
    case RadiogramField::Telephone: return "Telephone:";
    case RadiogramField::Text: return "Text:";
    case RadiogramField::Signature: return "Signature:";
  }
  return {};
}

bool RadiogramFieldMultiLine(RadiogramField field) {
  return field == RadiogramField::Address || field == RadiogramField::Text;
}

std::string RadiogramWindowTitle(const RadiogramRecord& r) {
  return r.sender.str() + "->" + r.addressee.str() + ":" + r.identifier.str();
}

RadiogramWindowModel::RadiogramWindowModel(AlertSystem& alerts, int radiogramIndex) : alerts_(alerts) {
  const std::vector<RadiogramRecord>& records = alerts.radiograms().records;
  // Any index outside the store, not just -1, starts a new radiogram.
  if (radiogramIndex >= 0 && static_cast<std::size_t>(radiogramIndex) < records.size()) {
    // This is a copy, so later changes to the store do not reach the window. The title is set here
    // once and does not follow edits to the fields.
    radiogram_ = records[static_cast<std::size_t>(radiogramIndex)];
    title_ = RadiogramWindowTitle(radiogram_);
  } else {
    const ApplicationState& state = alerts.state();
    RadiogramDefaults defaults;
    defaults.ownCallsign = state.settings.callSign;
    defaults.ownCity = state.settings.ownCity;
    defaults.ownState = state.settings.ownState;
    defaults.ownCounty = state.settings.ownCounty;
    defaults.now = state.clock.CurrentSeconds();
    radiogram_ = NewRadiogram(alerts.radiograms(), defaults);
    title_ = std::string(kNewRadiogramTitle);
  }
}

std::string RadiogramWindowModel::Field(RadiogramField field) const {
  const RadiogramRecord& r = radiogram_;
  switch (field) {
    case RadiogramField::Addressee: return r.addressee.str();
    case RadiogramField::Number: return r.number.str();
    case RadiogramField::Precedence: return r.precedence.str();
    case RadiogramField::Handling: return r.handling.str();
    case RadiogramField::StationOfOrigin: return r.stationOfOrigin.str();
    case RadiogramField::PlaceOfOrigin: return r.placeOfOrigin.str();
    case RadiogramField::TimeFiled: return r.timeFiled.str();
    case RadiogramField::DateFiled: return r.dateFiled.str();
    case RadiogramField::Destination: return r.destination.str();
    case RadiogramField::Address: return r.address.str();
    case RadiogramField::Telephone: return r.telephone.str();
    case RadiogramField::Text: return r.assembledText.str();
    case RadiogramField::Signature: return r.signature.str();
  }
  return {};
}

void RadiogramWindowModel::SetField(RadiogramField field, std::string_view value) {
  RadiogramRecord& r = radiogram_;
  switch (field) {
    // The addressee is kept in capitals, so Field can return something other than what was typed:
    // n0call comes back as N0CALL.
    case RadiogramField::Addressee: r.addressee = UpperCase(value); break;
    case RadiogramField::Number: r.number = value; break;
    case RadiogramField::Precedence: r.precedence = value; break;
    case RadiogramField::Handling: r.handling = value; break;
    case RadiogramField::StationOfOrigin: r.stationOfOrigin = value; break;
    case RadiogramField::PlaceOfOrigin: r.placeOfOrigin = value; break;
    case RadiogramField::TimeFiled: r.timeFiled = value; break;
    case RadiogramField::DateFiled: r.dateFiled = value; break;
    case RadiogramField::Destination: r.destination = value; break;
    case RadiogramField::Address: r.address = LineBreaksAsReturns(value); break;
    case RadiogramField::Telephone: r.telephone = value; break;
    case RadiogramField::Text: r.assembledText = value; break;
    case RadiogramField::Signature: r.signature = value; break;
  }
}

// The two checks at the top run before anything is stored. A success does not clear refusal_, so
// its text has a meaning only after a Refused result.
RadiogramAction RadiogramWindowModel::Send() {
  if (radiogram_.addressee.empty()) {
    refusal_ = kRadiogramNeedsAddressee;
    return RadiogramAction::Refused;
  }
  // Exactly kRadiogramTextLines lines still pass; one more is refused.
  if (BuildRadiogramLines(radiogram_).textLines > kRadiogramTextLines) {
    refusal_ = kTooManyTextLines;
    return RadiogramAction::Refused;
  }
  // Counted on the normalised text and before storing, so that the stored copy carries the check.
  radiogram_.actualCheck = CountRadiogramWords(NormaliseRadiogramText(radiogram_.assembledText));
  // The store step comes before sending, and its index is kept so that the stored copy can be
  // overwritten afterwards; with a negative index there is none to overwrite.
  const int index = StoreRadiogram(alerts_.radiograms(), radiogram_, alerts_);
  if (SendRadiogram(alerts_.reception(), radiogram_) != RadiogramSendOutcome::Sent) {
    refusal_ = kTooManyTextLines;
    return RadiogramAction::Refused;
  }
  // The check that went out is kept with the stored copy.
  if (index >= 0) alerts_.radiograms().records[static_cast<std::size_t>(index)] = radiogram_;
  return RadiogramAction::Sent;
}

// Unlike Send, this accepts a missing addressee or a text with too many lines, so an unfinished
// radiogram can be kept.
RadiogramAction RadiogramWindowModel::Save() {
  radiogram_.actualCheck = CountRadiogramWords(NormaliseRadiogramText(radiogram_.assembledText));
  StoreRadiogram(alerts_.radiograms(), radiogram_, alerts_);
  return RadiogramAction::Saved;
}

}  // namespace korvane
