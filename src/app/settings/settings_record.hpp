// The Settings record: everything the operator sets and the program keeps
// between runs, held as named values.
//
// On disk (the preferences file "Korvane.prf") the record is one fixed
// 7230-byte little-endian block; EncodeSettingsRecord and
// DecodeSettingsRecord convert between the named values and that block field
// by field at the block's offsets. Bytes that no named field covers are
// reserved: the record keeps the last image it was decoded from, and encoding
// writes the named fields over that image, so reserved bytes go out exactly
// as they came in.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace korvane {

inline constexpr std::size_t kSettingsRecordSize = 7230;
using SettingsImage = std::array<std::uint8_t, kSettingsRecordSize>;

// Text field sizes, terminator included.
inline constexpr std::size_t kCallSignFieldSize = 32;
inline constexpr std::size_t kPositionTextFieldSize = 32;
inline constexpr std::size_t kLongTextFieldSize = 128;   // comment, status, paths, commands
inline constexpr std::size_t kAltPathFieldSize = 130;
inline constexpr std::size_t kSpecialEventFieldSize = 8;
inline constexpr std::size_t kPortSwitchFieldSize = 4;
inline constexpr std::size_t kOwnStateFieldSize = 3;
inline constexpr std::size_t kOwnCountyFieldSize = 24;
inline constexpr std::size_t kOwnCityFieldSize = 24;
inline constexpr std::size_t kNwsStationFieldSize = 16;
inline constexpr std::size_t kAutoAnswerTextFieldSize = 60;
inline constexpr std::size_t kMaxTextLength = 127;        // a 128-byte field less its terminator

inline constexpr int kTncCommandCount = 10;
inline constexpr int kAltPathCount = 3;
inline constexpr int kSerialRoleCount = 10;
inline constexpr int kSsidCount = 16;
inline constexpr int kReportPortCount = 3;

// The version this program writes into every file it saves.
inline constexpr std::int16_t kVersionMajor = 2;
inline constexpr std::int16_t kVersionMinor = 2;
inline constexpr std::int16_t kVersionPatch = 7;
inline constexpr std::int32_t kSettingsFormatNumber = 100;

// One axis of the own position as the operator entered it.
struct AngleSetting {
  std::int32_t degrees = 0;
  std::int32_t minutes = 0;
  std::int32_t seconds = 0;
  std::int32_t hundredths = 0;
  std::int16_t hemisphere = 0;  // the letter in the low byte
  char HemisphereLetter() const { return static_cast<char>(hemisphere & 0xFF); }
  bool operator==(const AngleSetting&) const = default;
};

// Serial settings of one port role.
struct SerialPortSetting {
  std::int16_t port = 0;       // 1 = COM1
  std::int32_t speed = 0;
  std::uint8_t dataBits = 0;   // 7 or 8; anything else means 8
  std::uint8_t parity = 0;     // 0 none, 1 odd, 2 even
  std::uint8_t stopBits = 0;   // 0 one, 1 one and a half, 2 two
  bool operator==(const SerialPortSetting&) const = default;
};

// Report rates of one port in minutes.
struct ReportRates {
  std::int16_t stationary = 0;
  std::int16_t moving = 0;
  std::int16_t weather = 0;
  std::int16_t objects = 0;
  bool operator==(const ReportRates&) const = default;
};

enum class ReportPort : int { Hf = 0, Vhf = 1, TcpIp = 2 };

enum class TncConfiguration : std::int32_t { ReceiveOnly = 0, SinglePort = 1, DualPort = 2, TwoPorts = 3 };

enum class MasterMode : std::int16_t { NormalHam = 0, WeatherOnly = 1, Space = 2, RadioDirectionFinding = 3 };

struct SettingsRecord {
  std::string callSign;                         // 0
  std::int16_t messageRetries = 0;              // 66
  AngleSetting ownLatitude;                     // 70
  AngleSetting ownLongitude;                    // 88
  std::int32_t ownLongitudeValue = 0;           // 106
  std::int32_t ownLatitudeValue = 0;            // 110
  std::int32_t tncConfiguration = 0;            // 114
  std::int16_t alarmDelta = 0;                  // 118
  std::int16_t trackDelta = 0;                  // 120
  std::string ownLongitudeText;                 // 122
  std::string ownLatitudeText;                  // 154
  std::string positComment;                     // 186
  std::string statusText;                       // 314
  std::string timedStatusText;                  // 442
  std::string unprotoPath;                      // 570
  std::string gatewayPath;                      // 698
  std::array<std::string, kTncCommandCount> tncCommands;  // 826 + 128 k
  char stationSymbol = 0;                       // 2106
  char gpsSymbol = 0;                           // 2107
  std::int16_t utcOffset = 0;                   // 2108
  std::array<std::int16_t, 3> writerVersion{};  // 2110
  std::int16_t phgPower = 0;                    // 2122
  std::int16_t phgHeight = 0;                   // 2124
  std::int16_t phgGain = 0;                     // 2126
  std::int16_t phgDirectivity = 0;              // 2128
  std::array<char, 4> phgCode{};                // 2130
  std::array<std::int32_t, 3> startupValues{};  // 2134
  std::string specialEvent;                     // 2146
  std::int16_t stationLogging = 0;              // 2154
  std::int16_t aprsLogging = 0;                 // 2156
  std::int16_t nmeaLogging = 0;                 // 2158
  std::int16_t weatherLogging = 0;              // 2160
  std::int16_t messageLogging = 0;              // 2162
  std::int16_t rdfLogging = 0;                  // 2164
  std::int16_t autoOpenHf = 0;                  // 2166
  std::int16_t autoOpenVhf = 0;                 // 2168
  std::int16_t autoOpenGps = 0;                 // 2170
  std::int16_t autoOpenWeather = 0;             // 2172
  std::int16_t autoOpenRdf = 0;                 // 2174
  std::int16_t statsLogging = 0;                // 2182
  std::int16_t autoFlagMacs = 0;                // 2184
  std::int16_t autoFlagWindows = 0;             // 2186
  std::int16_t autoFlagXWindows = 0;            // 2188
  std::int16_t autoTrackMoving = 0;             // 2242
  std::int16_t trackPointsToSave = 0;           // 2244
  std::int16_t lowTempAlarm = 0;                // 2246
  std::int16_t highTempAlarm = 0;               // 2248
  std::int16_t ownDeltaTempAlarm = 0;           // 2250
  std::int16_t deltaTempAlarm = 0;              // 2252
  std::int16_t highWindAlarm = 0;               // 2254
  std::int16_t wxAlarmRadius = 0;               // 2256
  std::int16_t warningRadius = 0;               // 2258
  std::int16_t dangerRadius = 0;                // 2260
  std::int16_t stationTimeOutHours = 0;         // 2322
  std::int16_t stationDimOutHours = 0;          // 2324
  std::array<char, kSsidCount> ssidSymbols{};   // 2326
  std::string hfPortSwitch;                     // 2342
  std::string vhfPortSwitch;                    // 2346
  std::int16_t weatherStationType = 0;          // 3416
  std::int16_t rainGaugeType = 0;               // 3418
  std::array<ReportRates, kReportPortCount> reportRates{};     // 3422 + 16 p
  std::array<std::string, kAltPathCount> altHfPaths;           // 3486 + 130 k
  std::array<std::string, kAltPathCount> altVhfPaths;          // 3876 + 130 k
  std::uint8_t gpsOnHf = 0;                     // 4786
  std::uint8_t gpsOnVhf = 0;                    // 4787
  std::int16_t minFontSize = 0;                 // 4788
  std::array<SerialPortSetting, kSerialRoleCount> serialPorts{};  // 4792 + 10 r
  std::int16_t trackWxStations = 0;             // 4892
  std::int16_t reserved4894 = 0;                // 4894, set to 1 by defaults and upgrades
  std::int16_t pressureOffset = 0;              // 4896
  std::uint8_t hspHf = 0;                       // 4898
  std::uint8_t hspVhf = 0;                      // 4899
  std::uint8_t picoGpsHf = 0;                   // 4900
  std::uint8_t picoGpsVhf = 0;                  // 4901
  std::uint8_t wxAlwaysDisplayed = 0;           // 4902
  std::int16_t stationLabelPos = 0;             // 4904
  std::int16_t wxStationLabelPos = 0;           // 4906
  std::uint8_t wxShowTemp = 0;                  // 4908
  std::uint8_t wxShowWind = 0;                  // 4909
  std::uint8_t wxShowRain = 0;                  // 4910
  std::uint8_t wxShowBaro = 0;                  // 4911
  std::uint8_t wxShowHumid = 0;                 // 4912
  std::uint8_t wxShowAge = 0;                   // 4913
  std::uint8_t wxShowError = 0;                 // 4914
  std::uint8_t stationShowAge = 0;              // 4915
  std::uint8_t stationShowError = 0;            // 4916
  std::uint8_t alwaysCapGrid = 0;               // 4917
  std::uint8_t alwaysGridSquares = 0;           // 4918
  std::uint8_t mapBackgroundSet = 0;            // 4919
  std::uint8_t mapTextWhite = 0;                // 4920
  std::uint8_t mapTextOpaque = 0;               // 4921
  std::uint8_t mapBackground = 0;               // 4922
  std::array<std::int16_t, 3> mapBackgroundRgb{};  // 4924
  std::uint8_t filterShowAll = 0;               // 4930
  std::uint8_t filterSecond = 0;                // 4931
  std::uint8_t filterThird = 0;                 // 4932
  std::uint8_t filterTrackedOnly = 0;           // 4933
  std::uint8_t filterWeatherOnly = 0;           // 4934
  std::uint8_t filterDirectOnly = 0;            // 4935
  std::uint8_t reserved4937 = 0;                // 4937, set to 1 by the upgrade rules
  std::uint8_t mapOption8 = 0;                  // 4938
  std::uint8_t announceNewStation = 0;          // 4962
  std::uint8_t reserved4963 = 0;                // 4963, forced to 1 at start
  std::uint8_t announceNewMail = 0;             // 4964
  std::uint8_t announceBulletins = 0;           // 4965
  std::uint8_t announceAnnouncements = 0;       // 4966
  std::uint8_t soundEnabled = 0;                // 4967
  std::uint8_t announceBandOpening = 0;         // 4969
  std::uint8_t wxShowDewPoint = 0;              // 4970
  std::int16_t masterMode = 0;                  // 4972
  std::int16_t globalLabelColour = 0;           // 4974
  std::int16_t dosMapLabelColour = 0;           // 4976
  std::string ownState;                         // 5036
  std::string ownCounty;                        // 5039
  std::string ownCity;                          // 5063
  char symbolTable = 0;                         // 5087
  std::int16_t labelFontSize = 0;               // 5088
  std::int16_t callFontSize = 0;                // 5090
  std::string nearestNwsStation;                // 5092
  std::uint8_t mapButtons = 0;                  // 5108
  std::uint8_t metricUnits = 0;                 // 5109
  std::int16_t tncModel = 0;                    // 5144
  std::uint8_t startupQuiet1 = 0;               // 5213
  std::uint8_t reserved5216 = 0;                // 5216, set to 1 by the defaults
  std::uint8_t startupQuiet2 = 0;               // 5220
  std::uint8_t startupQuiet3 = 0;               // 5221
  std::uint8_t autoAnswer = 0;                  // 6120
  std::string autoAnswerText;                   // 6121
  std::int32_t formatNumber = 0;                // 6202
  std::int16_t tail = 0;                        // 7228

  // The image last decoded; its reserved bytes are written back unchanged.
  SettingsImage carried{};

  ReportRates& Rates(ReportPort port) { return reportRates[static_cast<std::size_t>(port)]; }
  const ReportRates& Rates(ReportPort port) const { return reportRates[static_cast<std::size_t>(port)]; }

  bool operator==(const SettingsRecord&) const = default;
};

// The 7230-byte image of a record.
SettingsImage EncodeSettingsRecord(const SettingsRecord& record);

// A record from a 7230-byte image.
SettingsRecord DecodeSettingsRecord(std::span<const std::uint8_t, kSettingsRecordSize> image);

// Writer version as one number: major x 100 + minor x 10 + patch.
int WriterVersionNumber(const SettingsRecord& record);

}  // namespace korvane
