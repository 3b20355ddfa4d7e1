#include "devices/gps/nmea_hdm.hpp"

#include "devices/gps/nmea_values.hpp"

namespace korvane {

HdmSentence ParseHdm(const NmeaFields& f) { return HdmSentence{CourseField(f[1])}; }

}  // namespace korvane
