// The window-configuration file "Korvane.CFG": which windows are open, where,
// and for map windows which map and which view. Written by "Save Window
// Config", read at start.
//
// Layout, little-endian: a 512-byte header (the bytes "FNOC", layout version
// 4, writer version 2 2 7, 0, record size 1024, zeros), then one record per
// window. Four-character codes are stored as little-endian 32-bit values, so
// 'CONF' is the bytes "FNOC" and 'MAPW' the bytes "WPAM".
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings/alert_texts.hpp"
#include "platform/file_error.hpp"
#include "platform/four_char_code.hpp"

namespace korvane {

inline constexpr std::string_view kWindowConfigFileName = "Korvane.CFG";
inline constexpr std::string_view kSaveWindowConfigTitle = "Save Window Configuration";
inline constexpr FourCharCode kWindowConfigMagic = FourCC("CONF");
inline constexpr std::int32_t kWindowConfigLayoutVersion = 4;
inline constexpr std::int32_t kWindowConfigOldLayoutVersion = 3;
inline constexpr std::size_t kWindowConfigHeaderSize = 512;
inline constexpr std::size_t kWindowConfigRecordSize = 1024;
inline constexpr std::size_t kWindowConfigSmallRecordSize = 512;
inline constexpr std::size_t kWindowConfigMapNameSize = 128;
inline constexpr std::size_t kWindowConfigMovingCallSize = 62;
// Stored rectangles are the frame rectangle with top and bottom reduced by this.
inline constexpr std::int16_t kWindowConfigTopReduction = 38;

struct WindowConfigRecord {
  FourCharCode kind = 0;
  FourCharCode subKind = 0;
  std::string mapFileName;        // map windows only
  std::int32_t viewLeft = 0;      // map windows: the view in internal coordinates
  std::int32_t viewRight = 0;
  std::int32_t viewTop = 0;
  std::int32_t viewBottom = 0;
  std::int16_t top = 0;           // as stored (already reduced by 38)
  std::int16_t left = 0;
  std::int16_t bottom = 0;
  std::int16_t right = 0;
  std::uint8_t movingMapSet = 0;
  std::uint8_t movingMapMode = 0;
  std::string movingMapCall;
  bool operator==(const WindowConfigRecord&) const = default;
};

// The stored rectangle of a window whose frame rectangle is given.
void SetWindowConfigRectangle(WindowConfigRecord& record, std::int16_t top, std::int16_t left,
                              std::int16_t bottom, std::int16_t right);

// The whole file for these records (header plus 1024-byte records).
std::string EncodeWindowConfiguration(const std::vector<WindowConfigRecord>& records);

enum class WindowConfigStatus {
  Loaded,        // records (possibly none) read
  NotFound,      // no such file
  InvalidMagic,  // "Invalid Config file"
  Incompatible,  // "Sorry, this config file is not compataible"
};

struct WindowConfigFile {
  WindowConfigStatus status = WindowConfigStatus::NotFound;
  std::int32_t layoutVersion = 0;
  std::size_t recordSize = kWindowConfigRecordSize;
  std::vector<WindowConfigRecord> records;
};

// Record size from the header field: 0 and anything but 512 or 1024 mean 1024.
std::size_t EffectiveWindowConfigRecordSize(std::int32_t storedSize);

// Reads a whole file. Nothing is returned to open from an invalid or
// incompatible file; an incompatible version with no records is not an error.
WindowConfigFile DecodeWindowConfiguration(std::span<const std::uint8_t> bytes);

FileError WriteWindowConfigurationFile(const std::string& hostPath, const std::vector<WindowConfigRecord>& records);
WindowConfigFile ReadWindowConfigurationFile(const std::string& hostPath);

// The alert box texts of a failed load (both empty for Loaded and NotFound).
AlertTexts WindowConfigAlert(WindowConfigStatus status);

// What one record asks the loader to open.
enum class WindowConfigAction {
  OpenList,            // the list window of the record's sub-kind
  OpenWeatherChart,    // 'GRPH' 'WXCG'
  OpenNmeaDisplay,     // 'GRPH' 'NMEA'
  OpenWeatherDisplay,  // 'WXMN'
  OpenMap,             // 'MAPW': by file name, else on the map list's current map
  OpenNothing,         // 'TEXT', 'TERM', 'DLOG', unknown list or graph sub-kinds
  NotFinished,         // any other kind: "Config not finished for this window type"
};
inline constexpr const char* kConfigNotFinishedText = "Config not finished for this window type";

WindowConfigAction ClassifyWindowConfigRecord(const WindowConfigRecord& record);

// The list sub-kinds a configuration file can open.
bool IsConfigurableListKind(FourCharCode subKind);

}  // namespace korvane
