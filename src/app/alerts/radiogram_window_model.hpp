// The logic of the radiogram window ('DLOG'/'NTSM'): a working copy of one
// radiogram (a stored one or a new one), its editing fields, and what the
// send and save buttons do.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/radiograms/radiogram_send.hpp"
#include "core/radiograms/radiogram_store.hpp"

namespace korvane {

class AlertSystem;

inline constexpr std::string_view kNewRadiogramTitle = "NTS Message";
inline constexpr std::string_view kRadiogramNeedsAddressee = "Please enter the callsign the message goes to.";

// The editing fields, in their order in the window.
enum class RadiogramField {
  Addressee, Number, Precedence, Handling, StationOfOrigin, PlaceOfOrigin, TimeFiled, DateFiled,
  Destination, Address, Telephone, Text, Signature
};
inline constexpr int kRadiogramFields = 13;
// The labels of the fields.
std::string_view RadiogramFieldLabel(RadiogramField field);
// Whether a field takes several lines (the address and the text).
bool RadiogramFieldMultiLine(RadiogramField field);

// "<sender>-><addressee>:<identifier>".
std::string RadiogramWindowTitle(const RadiogramRecord& radiogram);

enum class RadiogramAction { Sent, Saved, Refused };

class RadiogramWindowModel {
 public:
  // radiogramIndex -1: a new radiogram with the defaults.
  RadiogramWindowModel(AlertSystem& alerts, int radiogramIndex);

  std::string title() const { return title_; }
  std::string Field(RadiogramField field) const;
  // Keeps what fits the field (the text of up to 1023 bytes, line breaks
  // in the address as carriage returns).
  void SetField(RadiogramField field, std::string_view value);
  const RadiogramRecord& radiogram() const { return radiogram_; }

  // Send: refused with a message when there is no addressee or the text
  // needs more than 10 text lines; otherwise stored and sent.
  RadiogramAction Send();
  RadiogramAction Save();
  // The reason of the last refusal.
  std::string_view refusal() const { return refusal_; }

 private:
  AlertSystem& alerts_;
  RadiogramRecord radiogram_;
  std::string title_;
  std::string_view refusal_;
};

}  // namespace korvane
