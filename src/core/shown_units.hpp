// Values as the operator sees them: the station table keeps the program's
// units (degrees Fahrenheit, miles per hour, hundredths of an inch of rain,
// tenths of a millibar, miles); with metric units chosen every value shown
// is converted, rounded to the nearest whole unit (rain to a tenth of a
// millimetre). Nothing stored changes.
#pragma once

#include <cstdint>
#include <string>

namespace korvane {

enum class MetricUnits { No, Yes };

// Degrees Fahrenheit, or degrees Celsius.
int ShownTemperature(int fahrenheit, MetricUnits metric);
// Miles per hour, or kilometres per hour.
int ShownSpeed(int milesPerHour, MetricUnits metric);
// Rain of `hundredthsOfInch`: "1.23" inches, or "31.2" millimetres.
std::string ShownRainText(int hundredthsOfInch, MetricUnits metric);
// The unit names the values are shown with.
const char* TemperatureUnit(MetricUnits metric);  // "F" / "C"
const char* SpeedUnit(MetricUnits metric);        // "mph" / "km/h"
const char* RainUnit(MetricUnits metric);         // "in" / "mm"
const char* PressureUnit(MetricUnits metric);     // "mb" / "hPa" (the same number)

}  // namespace korvane
