#include "tx/weather_report.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tx/weather_report_templates.hpp"

namespace korvane {
namespace {

// 9 October 2026 05:56:30 UTC.
constexpr ReportTime kNow{3'874'370'190u, 0};

WeatherReportValues Values(int type) {
  WeatherReportValues w;
  w.stationType = type;
  w.windDirection = 220;
  w.windSpeed = 4;
  w.gust = 5;
  w.temperature = 773;
  w.rain24Hours = 12;
  w.rainCounter = 150;
  w.rainCounterAtMidnight = 100;
  w.humidity = 50;
  w.pressure = 10132;
  return w;
}

TEST(WeatherReport, EveryStationType) {
  const std::string head = "_10090556c220s004g005t077";
  struct Row {
    int type;
    std::optional<std::string> rest;
  };
  const Row rows[] = {
      {0, std::nullopt},
      {1, "r000p012P050h50b10132kMAN\r"},
      {2, "r000p012P050h..b.....kUII\r"},
      {3, "r000p012P050h50b10132kU2K\r"},
      {4, "r000p012P050h50b10132kHKT\r"},
      {5, "r000p012P050h50b10132kDAV\r"},
      {6, "r000p012P050h50b10132kTEX\r"},
      {7, "r000p012P050h50b10132kMAX\r"},
      {8, "r...p...P...h00b10132kCAP\r"},
      {9, "r000p012P050h50b10132kRSW\r"},
      {10, std::nullopt},
      {11, "r000p012P050h50b.....kDAV\r"},
      {12, std::nullopt},
      {-1, std::nullopt},
  };
  for (const Row& r : rows) {
    const std::optional<std::string> report = WeatherReport(Values(r.type), kNow);
    ASSERT_EQ(report.has_value(), r.rest.has_value()) << "type " << r.type;
    if (report) {
      EXPECT_EQ(*report, head + *r.rest) << "type " << r.type;
    }
    EXPECT_EQ(WeatherTemplateOf(r.type).has_value(), r.rest.has_value()) << "type " << r.type;
  }
}

TEST(WeatherReport, ValueRules) {
  struct Row {
    const char* name;
    void (*change)(WeatherReportValues&);
    const char* report;
  };
  const Row rows[] = {
      {"direction 360 kept", [](auto& w) { w.windDirection = 360; },
       "_10090556c360s004g005t077r000p012P050h50b10132kDAV\r"},
      {"negative direction as 0", [](auto& w) { w.windDirection = -1; },
       "_10090556c000s004g005t077r000p012P050h50b10132kDAV\r"},
      {"negative speed, gust, rain and pressure as 0",
       [](auto& w) {
         w.windSpeed = -1;
         w.gust = -2;
         w.rainLastHour = -3;
         w.rain24Hours = -4;
         w.pressure = -5;
       },
       "_10090556c220s000g000t077r000p000P050h50b00000kDAV\r"},
      {"humidity beyond 100 as 0", [](auto& w) { w.humidity = 101; },
       "_10090556c220s004g005t077r000p012P050h00b10132kDAV\r"},
      {"negative humidity as 0", [](auto& w) { w.humidity = -1; },
       "_10090556c220s004g005t077r000p012P050h00b10132kDAV\r"},
      {"single-digit humidity in two digits", [](auto& w) { w.humidity = 7; },
       "_10090556c220s004g005t077r000p012P050h07b10132kDAV\r"},
      {"temperature truncated toward zero", [](auto& w) { w.temperature = -99; },
       "_10090556c220s004g005t-09r000p012P050h50b10132kDAV\r"},
      {"three-digit temperature", [](auto& w) { w.temperature = 1049; },
       "_10090556c220s004g005t104r000p012P050h50b10132kDAV\r"},
      {"temperature below -99 F kept in three characters", [](auto& w) { w.temperature = -1200; },
       "_10090556c220s004g005t-99r000p012P050h50b10132kDAV\r"},
      {"rain beyond its three digits as 999",
       [](auto& w) {
         w.rain24Hours = 1500;
         w.rainCounter = 3000;
       },
       "_10090556c220s004g005t077r000p999P999h50b10132kDAV\r"},
      {"no rain since midnight after a reset of the midnight counter", [](auto& w) { w.rainCounterAtMidnight = -1; },
       "_10090556c220s004g005t077r000p012P000h50b10132kDAV\r"},
      {"counter unchanged since midnight", [](auto& w) { w.rainCounter = 100; },
       "_10090556c220s004g005t077r000p012P000h50b10132kDAV\r"},
  };
  for (const Row& r : rows) {
    WeatherReportValues w = Values(5);
    r.change(w);
    EXPECT_EQ(WeatherReport(w, kNow), r.report) << r.name;
  }
}

TEST(WeatherReport, ManualEntryOnlyOnceSomethingIsEntered) {
  struct Row {
    const char* name;
    void (*set)(WeatherReportValues&);
    bool composed;
  };
  const Row rows[] = {
      {"nothing", [](auto&) {}, false},
      {"direction and gust alone do not count",
       [](auto& w) {
         w.windDirection = 90;
         w.gust = 10;
       },
       false},
      {"-0.5 F is 0 whole degrees", [](auto& w) { w.temperature = -5; }, false},
      {"-1.5 F", [](auto& w) { w.temperature = -15; }, true},
      {"speed", [](auto& w) { w.windSpeed = 1; }, true},
      {"rain last hour", [](auto& w) { w.rainLastHour = 1; }, true},
      {"rain 24 hours", [](auto& w) { w.rain24Hours = 1; }, true},
      {"humidity", [](auto& w) { w.humidity = 1; }, true},
      {"pressure", [](auto& w) { w.pressure = 1; }, true},
  };
  for (const Row& r : rows) {
    WeatherReportValues w;
    w.stationType = weather_station_type::kManualEntry;
    r.set(w);
    EXPECT_EQ(WeatherReport(w, kNow).has_value(), r.composed) << r.name;
  }
}

}  // namespace
}  // namespace korvane
