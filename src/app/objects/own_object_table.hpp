// The operator's own objects: what the station table's records do not hold
// of them. A live own object is a record whose object state is "+"; this
// table adds its form (object, item or weather object), the editor's
// fields that the record keeps only composed into the comment sent, and,
// once the operator killed it, how many scheduled object passes still send
// it killed before it is dropped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// A killed own object goes out killed on this many scheduled object passes.
inline constexpr int kKilledObjectPasses = 3;
// The object state of a killed object ("_", the standard killed form).
inline constexpr char kKilledObjectState = '_';

enum class OwnObjectForm : std::uint8_t { Object, Item, WeatherObject };

// The weather fields of a weather object, in the units of the weather
// report layout; an absent value goes out dotted.
struct WeatherObjectValues {
  std::optional<int> windDirection;  // degrees
  std::optional<int> windSpeed;      // miles per hour
  std::optional<int> gust;           // miles per hour
  std::optional<int> temperature;    // whole degrees Fahrenheit
  std::optional<int> rainLastHour;   // hundredths of an inch
  std::optional<int> rainLast24Hours;
  std::optional<int> rainSinceMidnight;
  std::optional<int> humidity;  // percent
  std::optional<int> pressure;  // tenths of a millibar
  bool operator==(const WeatherObjectValues&) const = default;
};

struct OwnObject {
  std::string name;
  OwnObjectForm form = OwnObjectForm::Object;
  // The editor's fields sent in the comment: PHG digits (empty for none),
  // an altitude sent without course and speed (feet, 0 for none) and the
  // comment as typed.
  std::string phg;
  std::int32_t altitude = 0;
  std::string comment;
  WeatherObjectValues weather;
  // Scheduled object passes left that send the object killed; 0 while live.
  int killPassesLeft = 0;
  bool operator==(const OwnObject&) const = default;
};

class OwnObjectTable {
 public:
  const OwnObject* Find(std::string_view name) const;
  // Adds the object or replaces the one of the same name.
  void Put(OwnObject object);
  void Remove(std::string_view name);
  // The object goes out killed on the next kKilledObjectPasses passes.
  void Kill(std::string_view name);
  // After a scheduled object pass: every killed object has one pass fewer
  // left; one with none left is dropped and its name returned.
  std::vector<std::string> ObjectPassDone();
  const std::vector<OwnObject>& objects() const { return objects_; }
  bool empty() const { return objects_.empty(); }

 private:
  std::vector<OwnObject> objects_;
};

}  // namespace korvane
