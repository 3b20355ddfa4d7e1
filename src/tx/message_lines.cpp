#include "tx/message_lines.hpp"

#include "tx/air_text_sanitiser.hpp"
#include "tx/report_line.hpp"

namespace korvane {

namespace {

// ":N0CALL   :": the addressee field, exactly nine characters between colons.
std::string AddresseeField(std::string_view addressee) {
  std::string field = SanitiseAirText(addressee).substr(0, kAddresseeLength);
  field.resize(kAddresseeLength, ' ');
  return ":" + field + ":";
}

}  // namespace

std::string MessageLine(std::string_view addressee, std::string_view text, std::string_view number) {
  const std::string sanitisedNumber = SanitiseAirText(number);
  const std::string tail = sanitisedNumber.empty() ? std::string() : "{" + sanitisedNumber;
  return FitReportLine(AddresseeField(addressee), SanitiseAirText(text), tail);
}

std::string ReplyAckMessageLine(std::string_view addressee, std::string_view text, std::string_view number,
                                std::string_view ackedNumber) {
  const std::string tail = "{" + SanitiseAirText(number) + "}" + SanitiseAirText(ackedNumber);
  return FitReportLine(AddresseeField(addressee), SanitiseAirText(text), tail);
}

std::string AcknowledgementLine(std::string_view sender, std::string_view number) {
  return FitReportLine(AddresseeField(sender) + "ack", SanitiseAirText(number));
}

}  // namespace korvane
