// The station table: one Station record per callsign, object or item,
// filled from index 0 upwards without gaps, with a callsign index beside it.
// Its capacity is fixed for the run (1024 by default, up to a million for a
// wide feed), but records are built only as stations arrive: the table grows
// block by block, and a block never moves, so a Station& stays valid while
// other stations are added.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "core/callsign_index.hpp"
#include "core/station.hpp"

namespace korvane {

struct ReceptionContext;

inline constexpr std::size_t kDefaultStationCapacity = 1024;
inline constexpr std::size_t kMinimumStationCapacity = 64;
// The feed default, chosen for a connection to the Internet feed.
inline constexpr std::size_t kFeedStationCapacity = 262144;
inline constexpr std::size_t kLargestStationCapacity = 1000000;
// Records built at a time as the table fills.
inline constexpr std::size_t kStationBlockRecords = 64;

// Results of the station lookup besides an index.
inline constexpr int kStationTableFull = -1;
inline constexpr int kInvalidCallsign = -2;

// Whether a line was read from a TNC port or produced by the program.
enum class FromPort : std::uint8_t { Program = 0, TncPort = 1 };

class StationTable {
  using Block = std::array<Station, kStationBlockRecords>;

 public:
  explicit StationTable(std::size_t capacity = kDefaultStationCapacity);
  StationTable(StationTable&&) noexcept = default;
  StationTable& operator=(StationTable&&) noexcept = default;

  // Walks the used part, index 0 upwards.
  class ConstIterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Station;
    using difference_type = std::ptrdiff_t;
    using pointer = const Station*;
    using reference = const Station&;
    ConstIterator() = default;
    ConstIterator(const StationTable* table, std::size_t index) : table_(table), index_(index) {}
    reference operator*() const { return table_->At(index_); }
    pointer operator->() const { return &table_->At(index_); }
    ConstIterator& operator++() {
      ++index_;
      return *this;
    }
    ConstIterator operator++(int) {
      ConstIterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(const ConstIterator& other) const { return index_ == other.index_; }
    // The record index this iterator stands at.
    std::size_t index() const { return index_; }

   private:
    const StationTable* table_ = nullptr;
    std::size_t index_ = 0;
  };

  std::size_t capacity() const { return capacity_; }
  // Records in use or deleted: the used part from index 0 to the first free one.
  std::size_t usedCount() const { return used_; }
  bool ValidIndex(int index) const { return index >= 0 && static_cast<std::size_t>(index) < used_; }

  Station& operator[](int index) { return At(static_cast<std::size_t>(index)); }
  const Station& operator[](int index) const { return At(static_cast<std::size_t>(index)); }
  // The used part, for the lists and maps.
  ConstIterator begin() const { return {this, 0}; }
  ConstIterator end() const { return {this, used_}; }

  // Index of the record holding exactly this callsign (deleted ones too), or -1.
  int Lookup(std::string_view callsign) const;
  // Takes the next free record for `callsign`: stores the callsign, no other
  // field. -1 when the table is full.
  int Claim(std::string_view callsign);
  // Gives record `index` another callsign (1 to 9 characters) and rebuilds
  // the index, the renamed record first: another record that held the same
  // callsign can no longer be looked up and is marked deleted. False when
  // the index or the callsign is unusable.
  bool Rename(int index, std::string_view callsign);
  // Frees every record and releases its buffers; the index is emptied.
  void ClearAll();

  // Memory held, for the diagnostics and the benchmark.
  std::size_t RecordBytes() const { return blocks_.size() * sizeof(Block); }
  std::size_t IndexBytes() const { return index_.bytes(); }
  std::size_t TrackBytes() const;
  std::size_t BufferBytes() const;  // every per-station buffer, tracks included

 private:
  Station& At(std::size_t index) { return (*blocks_[index / kStationBlockRecords])[index % kStationBlockRecords]; }
  const Station& At(std::size_t index) const {
    return (*blocks_[index / kStationBlockRecords])[index % kStationBlockRecords];
  }

  std::vector<std::unique_ptr<Block>> blocks_;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
  CallsignIndex index_;
};

// FindOrAddStation: the callsign is cut at 9 characters, a space, ">" or "*";
// it must then hold only letters, digits, "-", "_" and "+" (else
// kInvalidCallsign). A new callsign gets the next free record (else
// kStationTableFull); a deleted record is revived.
int FindOrAddStation(ReceptionContext& context, std::string_view callsign, FromPort fromPort,
                     char portCode, SoftwareCode softwareCode);

// Object and item names are no callsigns: up to 9 printable bytes (spaces
// and "." inside included, trailing spaces dropped). The same lookup and
// new-record steps as FindOrAddStation otherwise.
enum class StationNameRule : std::uint8_t { Callsign, ObjectName };
int FindOrAddStation(ReceptionContext& context, std::string_view name, FromPort fromPort, char portCode,
                     SoftwareCode softwareCode, StationNameRule rule);
// The record of an object or item name (exact, trailing spaces dropped), or -1.
int FindObjectStation(const StationTable& table, std::string_view name);

// FindStation: the callsign is cut at 9 characters, a byte of 32 or less or
// 128 or more, ">", "," or "*"; the index of the record or -1. Never adds.
int FindStation(const StationTable& table, std::string_view callsign);

// A fresh record, heard now.
void InitStationRecord(Station& station, ClockSeconds now);

// Last heard, packet count and the count of the current hour (index >= 0 only).
void MarkStationHeard(StationTable& table, int index, ClockSeconds now, int hourOfDay);

// Stores the software code and sets the badge from it when the badge is 0
// or negative ('KENW' and 'SYM ' leave it unchanged).
void SetSoftwareCode(StationTable& table, SoftwareCode code, int index);

// Creates the track buffer of a station (nothing when it has one) and gives
// it the next track colour.
void StartTrack(ReceptionContext& context, int index);

// The hourly time-out: records not heard for more than timeoutHours are
// deleted, their buffers released and their track flag cleared (the track
// went with its buffer, so a station heard again starts a new one). The own
// station (record 0, and any record holding the own callsign) is never timed
// out: it is the origin of every distance and the sender of every report,
// and its last-heard time only moves when the program itself transmits.
// Records never heard, or heard after `now`, stay. Returns the number of
// stations deleted; nothing happens when timeoutHours is 0 or negative.
int TimeOutStations(StationTable& table, ClockSeconds now, std::int32_t timeoutHours,
                    std::string_view ownCallsign);

// The same with "Station Time Out (Hrs)" and the own callsign of the
// reception settings, followed by the list refresh notices when a station went.
void TimeOutStations(ReceptionContext& context);

// Clears the hourly count of one hour (0..23) in every record.
void ClearHourCount(StationTable& table, int hour);

// The list windows' delete key.
void DeleteStation(StationTable& table, int index);

// The table part of "Clear Stations": every record freed, the packet
// history emptied, then `ownPositionReport` (the program's own report line)
// fed to the intake so that the own station is record 0 again, and the
// lists rebuilt. Closing windows and redrawing maps is the caller's.
void ClearStations(ReceptionContext& context, std::string_view ownPositionReport);

// Platform name of a software code for the station log ("Mac", "Win", ...).
std::string_view PlatformName(SoftwareCode code);

}  // namespace korvane
