// MessageHandOffs: where received weather-service alerts and radiogram lines
// go after they were stored in the message table. Their own decoders
// implement it; until then the application records them.
#pragma once

#include <string_view>

#include "core/station_table.hpp"

namespace korvane {

class MessageHandOffs {
 public:
  virtual ~MessageHandOffs() = default;
  // A radiogram line (text "N?\..."): source, addressee, text, number.
  virtual void ReceiveRadiogramLine(std::string_view source, std::string_view addressee, std::string_view text,
                                    std::string_view number, FromPort fromPort) = 0;
  // An "NWS-" message.
  virtual void HandleWeatherAlert(std::string_view source, std::string_view addressee, std::string_view text,
                                  char portCode, FromPort fromPort) = 0;
};

}  // namespace korvane
