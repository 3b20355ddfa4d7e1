/*
 * Runs one table of readings through the display conversions twice, expecting Fahrenheit, mph and
 * inches with metric off, and rounded Celsius, km/h and millimetres with it on.
 */
#include "core/shown_units.hpp"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(ShownUnits, MetricConvertsAndTheProgramsUnitsStay) {
  struct Row {
    const char* name;
    int fahrenheit, celsius;
    int mph, kmh;
    // 123 means 1.23 inches; times 25.4 that is 31.242 mm, shown as "31.2".
    int rainHundredths;
    const char* inches;
    const char* millimetres;
  };
  // Truncation would fail here: 60 mph is 96.56 km/h, expected as 97.
  const Row rows[] = {
      {"freezing, calm, dry", 32, 0, 0, 0, 0, "0.00", "0.0"},
      {"warm day", 77, 25, 10, 16, 123, "1.23", "31.2"},
      {"below zero", -40, -40, 60, 97, 5, "0.05", "1.3"},
      {"rounding", 50, 10, 1, 2, 1, "0.01", "0.3"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ShownTemperature(r.fahrenheit, MetricUnits::No), r.fahrenheit) << r.name;
    EXPECT_EQ(ShownTemperature(r.fahrenheit, MetricUnits::Yes), r.celsius) << r.name;
    EXPECT_EQ(ShownSpeed(r.mph, MetricUnits::No), r.mph) << r.name;
    EXPECT_EQ(ShownSpeed(r.mph, MetricUnits::Yes), r.kmh) << r.name;
    EXPECT_EQ(ShownRainText(r.rainHundredths, MetricUnits::No), r.inches) << r.name;
    EXPECT_EQ(ShownRainText(r.rainHundredths, MetricUnits::Yes), r.millimetres) << r.name;
  }
  // STREQ compares the characters, not the pointers.
  EXPECT_STREQ(PressureUnit(MetricUnits::Yes), "hPa");
  EXPECT_STREQ(SpeedUnit(MetricUnits::No), "mph");
}

}  // namespace
}  // namespace korvane
