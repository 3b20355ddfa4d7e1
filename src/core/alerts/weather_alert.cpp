#include "core/alerts/weather_alert.hpp"

#include <array>
#include <cstdint>
#include <cstdio>

namespace korvane {

namespace {

constexpr std::size_t kTokenLength = 32;
constexpr std::size_t kTimeDigits = 6;
constexpr int kMonthsPerYear = 12;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool EndsToken(char c) { return c == ',' || c == '.' || static_cast<unsigned char>(c) < '!'; }
bool KeptInToken(char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '-'; }

// Leap years as the clock reckons them (every fourth year, 1904 to 2039).
int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && year % 4 == 0) return 29;
  return kDays[static_cast<std::size_t>(month - 1)];
}

int TwoDigits(std::string_view text, std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

struct AlertWalk {
  int type = 0;
  std::string_view source;
  FixedText<32> eventText;
  FixedText<32> timeText;
  std::optional<AlertExpiry> expiry;
};

void StoreAlert(CountyRecord& county, const AlertWalk& walk, ClockSeconds now) {
  county.sender = walk.source;
  county.alertType = walk.type;
  if (walk.type == alert_type::kNone) {
    county.active = false;
    county.expiryText = walk.timeText.empty() ? std::string_view("Canceled") : walk.timeText.view();
    return;
  }
  county.active = walk.expiry.has_value() && now < walk.expiry->time;
  county.expiryTime = walk.expiry ? walk.expiry->time : 0;
  county.expiryText = walk.expiry ? AlertExpiryText(walk.expiry->day, walk.expiry->hour, walk.expiry->minute)
                                  : std::string();
  county.eventText = walk.eventText;
}

}  // namespace

std::optional<int> AlertTypeFromAddressee(std::string_view addressee) {
  struct Entry {
    std::string_view addressee;
    int type;
  };
  static constexpr std::array<Entry, 7> kTypes = {{{"NWS-CANCL", alert_type::kNone},
                                                   {"NWS-ADVIS", alert_type::kAdvisory},
                                                   {"NWS-SKYWN", alert_type::kAdvisory},
                                                   {"NWS-WATCH", alert_type::kWatch},
                                                   {"NWS-WARN", alert_type::kWarning},
                                                   {"NWS-TEST", alert_type::kTest},
                                                   {"NWS-DRILL", alert_type::kDrill}}};
  for (const Entry& entry : kTypes) {
    if (entry.addressee == addressee) return entry.type;
  }
  return std::nullopt;
}

std::optional<AlertExpiry> AlertExpiryFromTimeText(std::string_view timeText, const DateTimeRecord& now) {
  if (timeText.size() < kTimeDigits) return std::nullopt;
  for (std::size_t i = 0; i < kTimeDigits; ++i) {
    if (!IsDigit(timeText[i])) return std::nullopt;
  }
  const int day = TwoDigits(timeText, 0);
  const int hour = TwoDigits(timeText, 2);
  const int minute = TwoDigits(timeText, 4);
  if (hour > 23 || minute > 59 || day < 1) return std::nullopt;
  int year = now.year;
  int month = now.month;
  if (month < 1 || month > kMonthsPerYear) return std::nullopt;
  if (day < now.day) {
    ++month;
    if (month > kMonthsPerYear) {
      month = 1;
      ++year;
    }
  }
  if (day > DaysInMonth(year, month)) return std::nullopt;
  DateTimeRecord expiry;
  expiry.year = static_cast<std::int16_t>(year);
  expiry.month = static_cast<std::int16_t>(month);
  expiry.day = static_cast<std::int16_t>(day);
  expiry.hour = static_cast<std::int16_t>(hour);
  expiry.minute = static_cast<std::int16_t>(minute);
  expiry.second = 0;
  return AlertExpiry{DateToSeconds(expiry), day, hour, minute};
}

std::string AlertExpiryText(int day, int hour, int minute) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d:%02d", day, hour, minute);
  return text;
}

AlertApplied ApplyWeatherAlert(CountyList& list, std::string_view source, std::string_view addressee,
                               std::string_view text, ClockSeconds now, const DateTimeRecord& nowRecord) {
  AlertApplied applied;
  const std::optional<int> type = AlertTypeFromAddressee(addressee);
  if (!type) return applied;
  applied.recognised = true;
  applied.alertType = *type;
  AlertWalk walk;
  walk.type = *type;
  walk.source = source;

  FixedText<kTokenLength + 1> token;
  auto endToken = [&]() {
    if (token.empty()) return;
    const std::string_view t = token.view();
    if (IsLetter(t[0]) && token.at(2) == '_') {
      if (const int found = FindCounty(list, t); found >= 0) {
        StoreAlert(list.counties[static_cast<std::size_t>(found)], walk, now);
        applied.lastFoundCounty = found;
        ++applied.countiesMarked;
      } else if (t.substr(3).starts_with("STATE") && !list.counties.empty()) {
        for (CountyRecord& county : list.counties) {
          if (county.key.view().starts_with(t.substr(0, 2))) {
            StoreAlert(county, walk, now);
            ++applied.countiesMarked;
          }
        }
      }
    } else if (IsLetter(t[0])) {
      walk.eventText = t;
    } else if (IsDigit(t[0])) {
      walk.timeText = t;
      walk.expiry = AlertExpiryFromTimeText(t, nowRecord);
    }
    token.clear();
  };
  for (const char c : text) {
    if (EndsToken(c)) {
      endToken();
    } else if (KeptInToken(c)) {
      token.push_back(UpperCase(c));
    }
  }
  endToken();
  applied.expiry = walk.expiry;
  return applied;
}

bool CountyWithinRadius(const CountyBounds& bounds, InternalPoint own, std::int32_t radiusMiles) {
  const std::array<InternalPoint, 4> corners = {{{bounds.left, bounds.top},
                                                 {bounds.right, bounds.top},
                                                 {bounds.left, bounds.bottom},
                                                 {bounds.right, bounds.bottom}}};
  for (const InternalPoint& corner : corners) {
    if (DistanceMiles(own.x, own.y, corner.x, corner.y).miles < radiusMiles) return true;
  }
  return false;
}

AlertApplied HandleWeatherAlert(CountyList& list, WeatherAlertEffects& effects, const WeatherAlertStation& station,
                                std::string_view source, std::string_view addressee, std::string_view text,
                                FromPort fromPort, ClockSeconds now, const DateTimeRecord& nowRecord) {
  const AlertApplied applied = ApplyWeatherAlert(list, source, addressee, text, now, nowRecord);
  // A "_STATE" token alone marks counties too, so any marking redraws.
  if (applied.countiesMarked == 0) return applied;
  effects.RedrawAlertViews();
  if (applied.lastFoundCounty < 0 || fromPort != FromPort::TncPort || applied.alertType <= alert_type::kNone) {
    return applied;
  }
  if (!applied.expiry || applied.expiry->time <= now || !station.ownPosition.known()) return applied;
  CountyRecord& county = list.counties[static_cast<std::size_t>(applied.lastFoundCounty)];
  if (!county.bounds.known()) {
    // The alarm must not wait until the county has been drawn once.
    if (const std::optional<CountyBounds> bounds = effects.ReadCountyBounds(county)) county.bounds = *bounds;
  }
  if (county.bounds.known() && CountyWithinRadius(county.bounds, station.ownPosition, station.alarmRadiusMiles)) {
    effects.PlaySoundEvent(kWeatherBulletinSound);
  }
  return applied;
}

bool ExpireAlerts(CountyList& list, ClockSeconds now) {
  bool changed = false;
  for (CountyRecord& county : list.counties) {
    if (!county.active) continue;
    if (static_cast<std::int64_t>(county.expiryTime) - static_cast<std::int64_t>(now) < kAlertExpiryMargin) {
      county.active = false;
      county.alertType = alert_type::kNone;
      changed = true;
    }
  }
  return changed;
}

}  // namespace korvane
