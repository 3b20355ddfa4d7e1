#include "maps/symbol_names.hpp"

#include <array>

namespace korvane {

namespace {

// Characters "!" (33) to "~" (126) of each table.
constexpr std::array<std::string_view, 94> kPrimaryNames = {
    "Police station", "Reserved", "Digipeater", "Phone", "DX cluster", "HF gateway", "Small aircraft",
    "Mobile satellite station", "Wheelchair", "Snowmobile", "Red Cross", "Boy Scouts", "House (VHF)", "X",
    "Red dot", "Circle 0", "Circle 1", "Circle 2", "Circle 3", "Circle 4", "Circle 5", "Circle 6", "Circle 7",
    "Circle 8", "Circle 9", "Fire", "Campground", "Motorcycle", "Railroad engine", "Car", "File server",
    "Hurricane future prediction", "Aid station", "BBS", "Canoe", "No symbol", "Eyeball (events)",
    "Farm vehicle", "Grid square", "Hotel", "TCP/IP", "No symbol", "School", "PC user", "Mac user",
    "NTS station", "Balloon", "Police", "TBD", "Recreational vehicle", "Space shuttle", "SSTV", "Bus", "ATV",
    "Weather service site", "Helicopter", "Yacht (sail)", "Windows user", "Jogger", "Triangle (DF station)",
    "Mail / post office", "Large aircraft", "Weather station", "Dish antenna", "Ambulance", "Bicycle",
    "Incident command post", "Fire department", "Horse", "Fire truck", "Glider", "Hospital", "Island on the air",
    "Jeep", "Truck", "Laptop", "Mic-E repeater", "Node", "Emergency operations centre", "Rover (dog)",
    "Grid square above 128 m", "Repeater", "Ship (power boat)", "Truck stop", "Truck (18-wheeler)", "Van",
    "Water station", "Unix user", "Yagi at home", "TBD", "No symbol", "TNC stream switch", "No symbol",
    "TNC stream switch"};

constexpr std::array<std::string_view, 94> kAlternateNames = {
    "Emergency", "Reserved", "Digipeater (overlay)", "Bank or ATM", "Power plant", "Internet gateway",
    "Crash site", "Cloudy", "Hazard", "Snow", "Church", "Girl Scouts", "House (HF)", "Ambiguous position",
    "Waypoint destination", "Circle (overlay)", "No symbol", "No symbol", "No symbol", "No symbol",
    "No symbol", "No symbol", "No symbol", "Network node", "Gas station", "Hail", "Park or picnic area",
    "Advisory", "Touch-tone user", "Car (overlay)", "Information kiosk", "Hurricane or tropical storm",
    "Box (overlay)", "Blowing snow", "Coast Guard", "Drizzle", "Smoke", "Freezing rain", "Snow shower", "Haze",
    "Rain shower", "Lightning", "Kenwood radio", "Lighthouse", "MARS", "Navigation buoy", "Rocket", "Parking",
    "Earthquake", "Restaurant", "Satellite", "Thunderstorm", "Sunny", "Navigation beacon",
    "Weather service site (overlay)", "Pharmacy", "Radios and devices", "No symbol", "Wall cloud", "No symbol",
    "No symbol", "Aircraft (overlay)", "Weather site (overlay)", "Rain", "ARES or ARRL", "Blowing dust or sand",
    "Civil defence", "DX spot", "Sleet", "Funnel cloud", "Gale flags", "Store or hamfest",
    "Point of interest", "Work zone", "Off-road vehicle", "Area", "Value signpost", "Triangle (overlay)",
    "Small circle", "Partly cloudy", "No symbol", "Restrooms", "Ship (overlay)", "Tornado", "Truck (overlay)",
    "Van (overlay)", "Flooding", "Wreck or obstruction", "Skywarn", "Shelter", "Fog", "TNC stream switch",
    "No symbol", "TNC stream switch"};

}  // namespace

std::string_view SymbolName(int code) {
  const int character = code & 0x7F;
  if (code < 0 || code > 255 || character < '!' || character > '~') return kNoSymbolName;
  const auto index = static_cast<std::size_t>(character - '!');
  return code >= 128 ? kAlternateNames[index] : kPrimaryNames[index];
}

}  // namespace korvane
