#include "tx/transmit_schedule.hpp"

#include <cstddef>

#include "tx/transmit_sends.hpp"

namespace korvane {

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kAlertPassEvery = 18;
constexpr int kBulletinPassEvery = 20;
constexpr int kStatusSlotOffset = 1;
constexpr int kFirstAlternatePathSlotOffset = 3;
constexpr int kAnnouncementSlotOffset = 10;

// One countdown step: counts down while the destination is open and its rate
// is positive; at 0 or below it fires and starts again from the rate.
bool CountDown(bool open, int rate, int& countdown) {
  if (!open || rate <= 0) return false;
  --countdown;
  if (countdown > 0) return false;
  countdown = rate;
  return true;
}

void PositionReports(TransmitContext& context) {
  const bool gps = GpsInUse(context);
  for (const TransmitDestination d : kAllTransmitDestinations) {
    const TransmitRates& rates = context.settings.Rates(d);
    DestinationCountdowns& countdowns = context.state.Countdowns(d);
    // TCP/IP has no moving rate of its own: it keeps its stationary rate.
    const bool moving = gps && d != TransmitDestination::TcpIp;
    const int rate = moving ? rates.moving : rates.stationary;
    int& countdown = moving ? countdowns.moving : countdowns.stationary;
    if (CountDown(DestinationOpen(context, d), rate, countdown)) SendPosition(context, DestinationPortCode(d));
  }
  if (gps) return;
  // A shortened rate takes effect at once; the moving countdowns are not clamped.
  for (const TransmitDestination d : kAllTransmitDestinations) {
    const int rate = context.settings.Rates(d).stationary;
    int& countdown = context.state.Countdowns(d).stationary;
    if (countdown < 0 || countdown > rate) countdown = rate;
  }
}

void AlternatePathReports(TransmitContext& context, int minute) {
  const TransmitSettings& settings = context.settings;
  for (std::size_t k = 0; k < context.state.slotMinutes.alternatePaths.size(); ++k) {
    if (minute != context.state.slotMinutes.alternatePaths[k]) continue;
    if (context.ports.IsOpen(PortRole::VhfTnc) && !settings.altVhfPaths[k].empty()) {
      SendWithAlternatePath(context, settings.altVhfPaths[k], port_code::kVhf);
    }
    if (context.ports.IsOpen(PortRole::HfTnc) && !settings.altHfPaths[k].empty()) {
      SendWithAlternatePath(context, settings.altHfPaths[k], port_code::kHf);
    }
  }
}

void WeatherReports(TransmitContext& context) {
  if (!context.ports.IsOpen(PortRole::WeatherStation) &&
      context.settings.weatherStationType != kManualWeatherStation) {
    return;
  }
  for (const TransmitDestination d : kAllTransmitDestinations) {
    const int rate = context.settings.Rates(d).weather;
    // A weather-now request waits while the rate is 0.
    if (!DestinationOpen(context, d) || rate <= 0) continue;
    int& countdown = context.state.Countdowns(d).weather;
    bool& now = RequestFlagOf(context.reception.weatherNow, d);
    --countdown;
    if (countdown <= 0 || now) {
      SendWeather(context, DestinationPortCode(d));
      countdown = rate;
      now = false;
    }
  }
}

void PositionRequests(TransmitContext& context) {
  for (const TransmitDestination d : kAllTransmitDestinations) {
    bool& now = RequestFlagOf(context.reception.positionNow, d);
    if (!DestinationOpen(context, d) || !now) continue;
    SendPosition(context, DestinationPortCode(d));
    now = false;
  }
}

void ObjectReports(TransmitContext& context) {
  bool passed = false;
  for (const TransmitDestination d : kAllTransmitDestinations) {
    if (CountDown(DestinationOpen(context, d), context.settings.Rates(d).objects,
                  context.state.Countdowns(d).objects)) {
      SendObjects(context, DestinationPortCode(d));
      passed = true;
    }
  }
  if (passed) context.sources.ObjectPassDone();
}

}  // namespace

bool GpsInUse(const TransmitContext& context) {
  const TransmitSettings& s = context.settings;
  return context.ports.IsOpen(PortRole::Gps) ||
         (s.gpsOnHf == Switch::On && context.ports.IsOpen(PortRole::HfTnc)) ||
         (s.gpsOnVhf == Switch::On && context.ports.IsOpen(PortRole::VhfTnc));
}

void MinuteStep(TransmitContext& context, int minute) {
  PositionReports(context);
  AlternatePathReports(context, minute);
  if (minute % kAlertPassEvery == 0 && context.settings.weatherServiceMessaging == Switch::On) {
    context.messages.AlertPass();
  }
  if (minute % kBulletinPassEvery == 0) context.messages.BulletinPass();
  if (minute == context.state.slotMinutes.announcement) context.messages.AnnouncementPass();
  if (minute == context.state.slotMinutes.status) SendStatus(context, port_code::kAllPorts);
  WeatherReports(context);
  PositionRequests(context);
  ObjectReports(context);
  context.messages.MessagePass(context.settings.messageRetries);
}

void ResetSchedule(TransmitContext& context) {
  const int m = context.clock.CurrentTime().minute;
  ScheduleSlots& slots = context.state.slotMinutes;
  slots.status = (m + kStatusSlotOffset) % kMinutesPerHour;
  for (std::size_t k = 0; k < slots.alternatePaths.size(); ++k) {
    slots.alternatePaths[k] = (m + kFirstAlternatePathSlotOffset + static_cast<int>(k)) % kMinutesPerHour;
  }
  slots.announcement = (m + kAnnouncementSlotOffset) % kMinutesPerHour;
  for (const TransmitDestination d : kAllTransmitDestinations) {
    const TransmitRates& rates = context.settings.Rates(d);
    context.state.Countdowns(d) = {rates.stationary, rates.moving, rates.weather, rates.objects};
  }
  context.reception.tncPorts = {};
  context.reception.positionNow = {true, true, true};
}

}  // namespace korvane
