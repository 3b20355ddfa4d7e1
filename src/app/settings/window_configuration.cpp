#include "app/settings/window_configuration.hpp"

#include <algorithm>
#include <array>

#include "app/settings/byte_image.hpp"
#include "app/settings/settings_record.hpp"
#include "platform/text_file.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

using namespace byte_image;

// Header offsets.
constexpr std::size_t kMagicOffset = 0;
constexpr std::size_t kLayoutOffset = 4;
constexpr std::size_t kWriterVersionOffset = 8;
constexpr std::size_t kRecordSizeOffset = 24;

// Record offsets.
constexpr std::size_t kKindOffset = 0;
constexpr std::size_t kSubKindOffset = 4;
constexpr std::size_t kMapNameOffset = 8;
constexpr std::size_t kViewOffset = 136;
constexpr std::size_t kRectOffset = 152;
constexpr std::size_t kMovingSetOffset = 424;
constexpr std::size_t kMovingModeOffset = 425;
constexpr std::size_t kMovingCallOffset = 426;

void EncodeRecord(std::span<std::uint8_t> out, const WindowConfigRecord& r) {
  PutU32(out, kKindOffset, r.kind);
  PutU32(out, kSubKindOffset, r.subKind);
  PutText(out, kMapNameOffset, kWindowConfigMapNameSize, r.mapFileName);
  Put32(out, kViewOffset, r.viewLeft);
  Put32(out, kViewOffset + 4, r.viewRight);
  Put32(out, kViewOffset + 8, r.viewTop);
  Put32(out, kViewOffset + 12, r.viewBottom);
  Put16(out, kRectOffset, r.top);
  Put16(out, kRectOffset + 2, r.left);
  Put16(out, kRectOffset + 4, r.bottom);
  Put16(out, kRectOffset + 6, r.right);
  Put8(out, kMovingSetOffset, r.movingMapSet);
  Put8(out, kMovingModeOffset, r.movingMapMode);
  PutText(out, kMovingCallOffset, kWindowConfigMovingCallSize, r.movingMapCall);
}

WindowConfigRecord DecodeRecord(std::span<const std::uint8_t> in) {
  WindowConfigRecord r;
  r.kind = GetU32(in, kKindOffset);
  r.subKind = GetU32(in, kSubKindOffset);
  r.mapFileName = GetText(in, kMapNameOffset, kWindowConfigMapNameSize);
  r.viewLeft = Get32(in, kViewOffset);
  r.viewRight = Get32(in, kViewOffset + 4);
  r.viewTop = Get32(in, kViewOffset + 8);
  r.viewBottom = Get32(in, kViewOffset + 12);
  r.top = Get16(in, kRectOffset);
  r.left = Get16(in, kRectOffset + 2);
  r.bottom = Get16(in, kRectOffset + 4);
  r.right = Get16(in, kRectOffset + 6);
  r.movingMapSet = Get8(in, kMovingSetOffset);
  r.movingMapMode = Get8(in, kMovingModeOffset);
  r.movingMapCall = GetText(in, kMovingCallOffset, kWindowConfigMovingCallSize);
  return r;
}

}  // namespace

void SetWindowConfigRectangle(WindowConfigRecord& r, std::int16_t top, std::int16_t left, std::int16_t bottom,
                              std::int16_t right) {
  r.top = static_cast<std::int16_t>(top - kWindowConfigTopReduction);
  r.left = left;
  r.bottom = static_cast<std::int16_t>(bottom - kWindowConfigTopReduction);
  r.right = right;
}

std::string EncodeWindowConfiguration(const std::vector<WindowConfigRecord>& records) {
  std::vector<std::uint8_t> bytes(kWindowConfigHeaderSize + records.size() * kWindowConfigRecordSize, 0);
  std::span<std::uint8_t> all(bytes);
  PutU32(all, kMagicOffset, kWindowConfigMagic);
  Put32(all, kLayoutOffset, kWindowConfigLayoutVersion);
  Put32(all, kWriterVersionOffset, kVersionMajor);
  Put32(all, kWriterVersionOffset + 4, kVersionMinor);
  Put32(all, kWriterVersionOffset + 8, kVersionPatch);
  Put32(all, kRecordSizeOffset, static_cast<std::int32_t>(kWindowConfigRecordSize));
  for (std::size_t n = 0; n < records.size(); ++n) {
    EncodeRecord(all.subspan(kWindowConfigHeaderSize + n * kWindowConfigRecordSize, kWindowConfigRecordSize),
                 records[n]);
  }
  return std::string(bytes.begin(), bytes.end());
}

std::size_t EffectiveWindowConfigRecordSize(std::int32_t storedSize) {
  if (storedSize == static_cast<std::int32_t>(kWindowConfigSmallRecordSize)) return kWindowConfigSmallRecordSize;
  return kWindowConfigRecordSize;
}

WindowConfigFile DecodeWindowConfiguration(std::span<const std::uint8_t> bytes) {
  WindowConfigFile file;
  if (GetU32(bytes, kMagicOffset) != kWindowConfigMagic || bytes.size() < 4) {
    file.status = WindowConfigStatus::InvalidMagic;
    return file;
  }
  file.layoutVersion = Get32(bytes, kLayoutOffset);
  file.recordSize = EffectiveWindowConfigRecordSize(Get32(bytes, kRecordSizeOffset));
  const std::size_t count =
      bytes.size() > kWindowConfigHeaderSize ? (bytes.size() - kWindowConfigHeaderSize) / file.recordSize : 0;
  if (count >= 1 && file.layoutVersion != kWindowConfigLayoutVersion &&
      file.layoutVersion != kWindowConfigOldLayoutVersion) {
    file.status = WindowConfigStatus::Incompatible;
    return file;
  }
  file.status = WindowConfigStatus::Loaded;
  for (std::size_t n = 0; n < count; ++n) {
    file.records.push_back(DecodeRecord(bytes.subspan(kWindowConfigHeaderSize + n * file.recordSize, file.recordSize)));
  }
  return file;
}

FileError WriteWindowConfigurationFile(const std::string& hostPath, const std::vector<WindowConfigRecord>& records) {
  return WriteWholeFile(hostPath, EncodeWindowConfiguration(records));
}

WindowConfigFile ReadWindowConfigurationFile(const std::string& hostPath) {
  std::string bytes;
  if (hostPath.empty() || ReadWholeFile(hostPath, bytes) != file_error::kNone) return {};
  return DecodeWindowConfiguration(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

AlertTexts WindowConfigAlert(WindowConfigStatus status) {
  switch (status) {
    case WindowConfigStatus::InvalidMagic: return {"Invalid Config file", std::string(kWindowConfigFileName)};
    case WindowConfigStatus::Incompatible: return {"Sorry, this config file is not compataible", "Please re-save it"};
    case WindowConfigStatus::Loaded:
    case WindowConfigStatus::NotFound: return {};
  }
  return {};
}

bool IsConfigurableListKind(FourCharCode subKind) {
  static constexpr std::array<FourCharCode, 13> kKinds = {
      kSubFlaggedList, kSubHistoryList,   kSubHurricaneList, kSubMapList,      kSubMicEList,
      kSubMessageList, kSubPositionList,  kSubRdfList,       kSubShelterList,  kSubStationList,
      kSubTrackList,   kSubWhenHeardList, kSubWeatherList};
  return std::find(kKinds.begin(), kKinds.end(), subKind) != kKinds.end();
}

WindowConfigAction ClassifyWindowConfigRecord(const WindowConfigRecord& r) {
  if (r.kind == kKindList) {
    return IsConfigurableListKind(r.subKind) ? WindowConfigAction::OpenList : WindowConfigAction::OpenNothing;
  }
  if (r.kind == kKindGraph) {
    if (r.subKind == kSubWeatherChart) return WindowConfigAction::OpenWeatherChart;
    if (r.subKind == kSubNmeaDisplay) return WindowConfigAction::OpenNmeaDisplay;
    return WindowConfigAction::OpenNothing;
  }
  if (r.kind == kKindWeatherDisplay) return WindowConfigAction::OpenWeatherDisplay;
  if (r.kind == kKindMap) return WindowConfigAction::OpenMap;
  if (r.kind == kKindText || r.kind == kKindTerminal || r.kind == kKindDialog) {
    return WindowConfigAction::OpenNothing;
  }
  return WindowConfigAction::NotFinished;
}

}  // namespace korvane
