// The hand-off of each line by the role of its port.
#include "devices/port_hand_off.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/port_fakes.hpp"

namespace korvane {
namespace {

using Events = std::vector<std::string>;

struct HandOffCase {
  const char* name;
  PortRole role;
  std::string line;
  HandOffSettings settings;
  Events expected;
};

class HandOffTable : public ::testing::TestWithParam<HandOffCase> {};

TEST_P(HandOffTable, SendsTheLineWhereItsRoleSays) {
  const HandOffCase& c = GetParam();
  testing::RecordingPortTargets targets;
  targets.settings = c.settings;
  HandOffLine(c.role, c.line, targets);
  EXPECT_EQ(targets.transcript, c.expected);
}

const std::string kPacket = "K1ABC>APRS,WIDE1-1:!4903.50N/07201.75W-Test";
const std::string kRmc = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A";
constexpr HandOffSettings kNoGps{};
constexpr HandOffSettings kGpsOnHf{true, false, 0};
constexpr HandOffSettings kGpsOnVhf{false, true, 0};

INSTANTIATE_TEST_SUITE_P(
    Roles, HandOffTable,
    ::testing::Values(
        HandOffCase{"HfPacketToAprsLogAndIntakeOnPort1",
                    PortRole::HfTnc,
                    kPacket,
                    kNoGps,
                    {"raw3:" + kPacket, "aprs:" + kPacket, "intake1:" + kPacket}},
        HandOffCase{"HfEmptyLineGoesNowhere", PortRole::HfTnc, "", kNoGps, {}},
        HandOffCase{
            "HfSentenceDroppedWithoutGpsOnHf", PortRole::HfTnc, kRmc, kGpsOnVhf, {"raw3:" + kRmc}},
        HandOffCase{"HfSentenceToTheNmeaReaderWithGpsOnHf",
                    PortRole::HfTnc,
                    kRmc,
                    kGpsOnHf,
                    {"raw3:" + kRmc, "nmealog:" + kRmc, "dflog:" + kRmc, "nmea:" + kRmc}},
        HandOffCase{"HfPercentLineIsAPacket",
                    PortRole::HfTnc,
                    "%123/45",
                    kNoGps,
                    {"raw3:%123/45", "aprs:%123/45", "intake1:%123/45"}},
        HandOffCase{"VhfPacketToAprsLogAndIntakeOnPort2",
                    PortRole::VhfTnc,
                    kPacket,
                    kNoGps,
                    {"raw6:" + kPacket, "aprs:" + kPacket, "intake2:" + kPacket}},
        HandOffCase{"VhfSentenceDroppedUnlessGpsAllowedOnVhf",
                    PortRole::VhfTnc,
                    kRmc,
                    kGpsOnHf,
                    {"raw6:" + kRmc}},
        HandOffCase{"VhfSentenceToTheNmeaReaderWithGpsOnVhf",
                    PortRole::VhfTnc,
                    kRmc,
                    kGpsOnVhf,
                    {"raw6:" + kRmc, "nmealog:" + kRmc, "dflog:" + kRmc, "nmea:" + kRmc}},
        HandOffCase{"VhfPercentLineToDirectionFindingOnly",
                    PortRole::VhfTnc,
                    "%123/45",
                    kNoGps,
                    {"raw6:%123/45", "dflog:%123/45", "df:%123/45"}},
        HandOffCase{"GpsLeadingSpaceBeforeDollarDropped",
                    PortRole::Gps,
                    " " + kRmc,
                    kNoGps,
                    {"nmealog:" + kRmc, "dflog:" + kRmc, "nmea:" + kRmc}},
        HandOffCase{"GpsOtherLeadingSpaceKept",
                    PortRole::Gps,
                    " x",
                    kNoGps,
                    {"nmealog: x", "dflog: x", "nmea: x"}},
        HandOffCase{"GpsEmptyLineGoesNowhere", PortRole::Gps, "", kNoGps, {}},
        HandOffCase{"WeatherToTheReaderOfTheStationType",
                    PortRole::WeatherStation,
                    "!!0000005B",
                    {false, false, 3},
                    {"wx3:!!0000005B"}},
        HandOffCase{"WeatherManualEntryIgnoresTheData",
                    PortRole::WeatherStation,
                    "!!0000005B",
                    {false, false, 1},
                    {}},
        HandOffCase{"RdfThreeDigitsAreABearing",
                    PortRole::DirectionFinder,
                    "123",
                    kNoGps,
                    {"raw0:123", "dflog:123", "df:123"}},
        HandOffCase{"RdfFourDigitsGoToTheIntake",
                    PortRole::DirectionFinder,
                    "1234",
                    kNoGps,
                    {"raw0:1234", "aprs:1234", "intake2:1234"}},
        HandOffCase{"RdfThreeCharactersNotAllDigitsGoToTheIntake",
                    PortRole::DirectionFinder,
                    "12a",
                    kNoGps,
                    {"raw0:12a", "aprs:12a", "intake2:12a"}},
        HandOffCase{"RdfPercentLineToDirectionFinding",
                    PortRole::DirectionFinder,
                    "%123/45",
                    kNoGps,
                    {"raw0:%123/45", "dflog:%123/45", "df:%123/45"}},
        HandOffCase{"RdfSentenceToTheNmeaReaderAlways",
                    PortRole::DirectionFinder,
                    kRmc,
                    kNoGps,
                    {"raw0:" + kRmc, "nmealog:" + kRmc, "dflog:" + kRmc, "nmea:" + kRmc}},
        HandOffCase{"RdfEmptyLineGoesNowhere", PortRole::DirectionFinder, "", kNoGps, {}},
        HandOffCase{"RoleZeroTakesNothing", PortRole::None, kPacket, kGpsOnHf, {}},
        HandOffCase{"RoleSixTakesNothing", static_cast<PortRole>(6), kPacket, kGpsOnHf, {}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvane
