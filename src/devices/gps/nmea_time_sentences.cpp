#include "devices/gps/nmea_time_sentences.hpp"

#include "devices/gps/nmea_values.hpp"

namespace korvane {

TimeSentence ParseTimeSentence(const NmeaFields& f) { return TimeSentence{TimeOfDayField(f[1])}; }

}  // namespace korvane
