#include "core/messaging/message_kinds.hpp"

namespace korvane {

namespace {

char CharAt(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

bool IsBulletinAddressee(std::string_view addressee) {
  return addressee.starts_with("BLN") && IsDigit(CharAt(addressee, 3));
}

bool IsAnnouncementAddressee(std::string_view addressee) {
  return addressee.starts_with("BLN") && IsLetter(CharAt(addressee, 3));
}

bool IsWeatherAlertAddressee(std::string_view addressee) { return addressee.starts_with("NWS-"); }

bool IsRcmAddressee(std::string_view addressee) { return addressee.starts_with("RCM-"); }

bool IsRadiogramText(std::string_view text) { return CharAt(text, 0) == 'N' && CharAt(text, 2) == '\\'; }

MessageKind ReceivedMessageKind(std::string_view addressee, std::string_view text) {
  if (IsBulletinAddressee(addressee)) return MessageKind::Bulletin;
  if (IsAnnouncementAddressee(addressee)) return MessageKind::Announcement;
  if (IsRadiogramText(text)) return MessageKind::Radiogram;
  if (IsWeatherAlertAddressee(addressee)) return MessageKind::WeatherAlert;
  if (IsRcmAddressee(addressee)) return MessageKind::Rcm;
  return MessageKind::Numbered;
}

MessageKind OwnMessageKind(std::string_view addressee, std::string_view number) {
  if (IsBulletinAddressee(addressee)) return MessageKind::Bulletin;
  if (addressee.starts_with("BLN")) return MessageKind::Announcement;
  if (IsWeatherAlertAddressee(addressee)) return MessageKind::WeatherAlert;
  return number.empty() ? MessageKind::Unnumbered : MessageKind::Numbered;
}

}  // namespace korvane
