// Role names and the line-building flags of each role.
#include "devices/port_roles.hpp"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(PortRoles, NamesUsedInMessages) {
  EXPECT_EQ(RoleName(PortRole::None), "Unknown");
  EXPECT_EQ(RoleName(PortRole::HfTnc), "HF TNC Port");
  EXPECT_EQ(RoleName(PortRole::VhfTnc), "VHF TNC Port");
  EXPECT_EQ(RoleName(PortRole::Gps), "GPS Port");
  EXPECT_EQ(RoleName(PortRole::WeatherStation), "Weather Port");
  EXPECT_EQ(RoleName(PortRole::DirectionFinder), "RDF Port");
  EXPECT_EQ(RoleName(static_cast<PortRole>(6)), "Unknown");
  EXPECT_EQ(RoleName(static_cast<PortRole>(9)), "Unknown");
}

constexpr RoleFlags kText{LineBuilding::On, SevenBit::On};
constexpr RoleFlags kRecords{LineBuilding::Off, SevenBit::Off};

TEST(PortRoles, WeatherPortFlagsByStationType) {
  struct Row {
    std::int16_t type;
    RoleFlags startUp;
    RoleFlags settings;
  };
  const Row rows[] = {
      {0, kText, kText},     {1, kText, kText},       {2, kText, kText},
      {4, kText, kText},     {5, kRecords, kRecords},  // Davis: binary LOOP blocks
      {7, kText, kText},     {9, kRecords, kRecords},  // WX-200: binary records
      {11, kText, kRecords},  // Davis without pressure: text at start-up only
  };
  for (const Row& row : rows) {
    EXPECT_EQ(WeatherPortFlags(row.type, WeatherFlagOccasion::StartUp), row.startUp) << row.type;
    EXPECT_EQ(WeatherPortFlags(row.type, WeatherFlagOccasion::SettingsOrReset), row.settings)
        << row.type;
  }
}

TEST(PortRoles, StartupFlagsOfEachRole) {
  EXPECT_EQ(StartupRoleFlags(PortRole::None, 0), (RoleFlags{LineBuilding::Off, SevenBit::On}));
  for (PortRole role :
       {PortRole::HfTnc, PortRole::VhfTnc, PortRole::Gps, PortRole::DirectionFinder}) {
    EXPECT_EQ(StartupRoleFlags(role, 5), kText) << static_cast<int>(role);
  }
  EXPECT_EQ(StartupRoleFlags(PortRole::WeatherStation, 5), kRecords);
  EXPECT_EQ(StartupRoleFlags(PortRole::WeatherStation, 2), kText);
}

}  // namespace
}  // namespace korvane
