#include "maps/utm.hpp"

#include <cmath>

#include "maps/map_records.hpp"

namespace korvane {

namespace {
constexpr double kClarke1866SemiMajor = 6378206.4;
constexpr double kClarke1866Flattening = 0.0033900603430741063;
constexpr double kUtmScale = 0.9996;
constexpr double kFalseEasting = 500000.0;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

GeoDegrees UtmToDegrees(double easting, double northing, int zone) {
  const double a = kClarke1866SemiMajor;
  const double f = kClarke1866Flattening;
  const double e2 = 2 * f - f * f;
  const double ep2 = e2 / (1 - e2);
  const double x = easting - kFalseEasting;
  const double m = northing / kUtmScale;
  const double mu = m / (a * (1 - e2 / 4 - 3 * e2 * e2 / 64 - 5 * e2 * e2 * e2 / 256));
  const double r = std::sqrt(1 - e2);
  const double e1 = (1 - r) / (1 + r);
  const double phi1 = mu + (3 * e1 / 2 - 27 * std::pow(e1, 3) / 32) * std::sin(2 * mu) +
                      (21 * e1 * e1 / 16 - 55 * std::pow(e1, 4) / 32) * std::sin(4 * mu) +
                      (151 * std::pow(e1, 3) / 96) * std::sin(6 * mu) +
                      (1097 * std::pow(e1, 4) / 512) * std::sin(8 * mu);
  const double sinPhi = std::sin(phi1);
  const double cosPhi = std::cos(phi1);
  const double tanPhi = std::tan(phi1);
  const double c1 = ep2 * cosPhi * cosPhi;
  const double t1 = tanPhi * tanPhi;
  const double w = 1 - e2 * sinPhi * sinPhi;
  const double n1 = a / std::sqrt(w);
  const double r1 = a * (1 - e2) / std::pow(w, 1.5);
  const double d = x / (n1 * kUtmScale);
  const double phi =
      phi1 - (n1 * tanPhi / r1) *
                 (d * d / 2 - (5 + 3 * t1 + 10 * c1 - 4 * c1 * c1 - 9 * ep2) * std::pow(d, 4) / 24 +
                  (61 + 90 * t1 + 298 * c1 + 45 * t1 * t1 - 252 * ep2 - 3 * c1 * c1) * std::pow(d, 6) / 720);
  const double lambda0 = (6.0 * zone - 183.0) * kPi / 180.0;
  const double lambda =
      lambda0 + (d - (1 + 2 * t1 + c1) * std::pow(d, 3) / 6 +
                 (5 - 2 * c1 + 28 * t1 - 3 * c1 * c1 + 8 * ep2 + 24 * t1 * t1) * std::pow(d, 5) / 120) /
                    cosPhi;
  return {phi * 180.0 / kPi, lambda * 180.0 / kPi};
}

InternalPoint UtmToInternal(double easting, double northing, int zone) {
  const GeoDegrees g = UtmToDegrees(easting, northing, zone);
  return {MapXFromEast(g.east), MapYFromNorth(g.north)};
}

}  // namespace korvane
