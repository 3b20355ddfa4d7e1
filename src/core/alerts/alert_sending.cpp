#include "core/alerts/alert_sending.hpp"

#include <algorithm>
#include <cstdio>

#include "core/alert_expiry_default.hpp"
#include "core/alerts/weather_alert.hpp"
#include "core/messaging/own_messages.hpp"

namespace korvane {

std::string_view AlertAddresseeForType(int alertType) {
  switch (alertType) {
    case alert_type::kNone: return "NWS-CANCL";
    case alert_type::kAdvisory: return "NWS-ADVIS";
    case alert_type::kWatch: return "NWS-WATCH";
    case alert_type::kWarning: return "NWS-WARN";
    case alert_type::kTest: return "NWS-TEST";
    default: return {};
  }
}

DateTimeRecord OfferedAlertExpiry(ClockSeconds now) { return SecondsToDate(AlertExpiryDefault(now)); }

std::string AlertTimePrefix(const AlertExpiryChoice& choice) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d%02d%02d,", choice.day % 100, choice.hour % 100, choice.minute % 100);
  std::string prefix = text;
  if (!choice.eventWord.empty()) prefix += choice.eventWord + ",";
  return prefix;
}

std::vector<std::string> GroupAlertTexts(std::string_view prefix, const std::vector<std::string>& keys) {
  std::vector<std::string> texts;
  std::string text(prefix);
  std::size_t inText = 0;
  for (const std::string& key : keys) {
    text += key + ",";
    if (++inText == kCountiesPerAlertMessage) {
      texts.push_back(text);
      text = std::string(prefix);
      inText = 0;
    }
  }
  if (inText > 0) texts.push_back(text);
  return texts;
}

AlertSendResult SendWeatherAlerts(ReceptionContext& context, CountyList& list, const std::vector<int>& selected,
                                  int alertType, const std::optional<AlertExpiryChoice>& choice) {
  AlertSendResult result;
  const std::string_view addressee = AlertAddresseeForType(alertType);
  if (addressee.empty() || (alertType != alert_type::kNone && !choice)) return result;
  const ClockSeconds now = context.clock.CurrentSeconds();
  const ClockSeconds expiry = alertType == alert_type::kNone ? now + kCancelExpirySeconds : choice->expiryTime;
  const std::string prefix = alertType == alert_type::kNone ? std::string() : AlertTimePrefix(*choice);

  std::vector<int> ordered;
  for (const int index : selected) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.counties.size()) ordered.push_back(index);
  }
  std::sort(ordered.begin(), ordered.end());
  ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());

  std::vector<std::string> keys;
  for (const int index : ordered) {
    CountyRecord& county = list.counties[static_cast<std::size_t>(index)];
    if (county.alertType != alertType) result.typesChanged = true;
    county.alertType = alertType;
    if (alertType == alert_type::kNone) {
      county.active = false;
      county.expiryTime = 0;
    } else {
      county.active = true;
      county.expiryTime = expiry;
      county.expiryText = AlertExpiryText(choice->day, choice->hour, choice->minute);
      county.eventText = choice->eventWord;
    }
    county.sender = context.state.settings.ownCallsign;
    keys.push_back(county.key.str());
  }
  for (const std::string& text : GroupAlertTexts(prefix, keys)) {
    OutgoingMessage message;
    message.addressee = addressee;
    message.text = text;
    message.portCode = port_code::kAllPorts;
    message.stationIndex = -1;
    message.expiryTime = expiry;
    const int index = SendMessage(context, message);
    if (index >= 0) result.messageIndices.push_back(index);
  }
  return result;
}

}  // namespace korvane
