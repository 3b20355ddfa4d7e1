// Recording fakes for the logging and replay tests.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/logging/log_file.hpp"
#include "app/replay/replay_targets.hpp"
#include "app/sound/sound_player.hpp"

namespace korvane::testing {

// Log files in memory: each program path holds the bytes appended to it.
class FakeLogFiles final : public LogFileOpener {
 public:
  std::unique_ptr<LogFile> OpenForAppend(std::string_view programPath) override {
    const std::string path(programPath);
    ++openCount;
    if (refused.count(path) != 0) return nullptr;
    files[path];  // created when missing
    return std::make_unique<File>(*this, path);
  }

  std::map<std::string, std::string> files;
  std::set<std::string> refused;
  int openCount = 0;

 private:
  class File final : public LogFile {
   public:
    File(FakeLogFiles& owner, std::string path) : owner_(owner), path_(std::move(path)) {}
    FileError Append(std::string_view bytes) override {
      owner_.files[path_] += bytes;
      return file_error::kNone;
    }

   private:
    FakeLogFiles& owner_;
    std::string path_;
  };
};

class CountingBeeper final : public Beeper {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

struct TakenLine {
  std::string line;
  char portCode;
  bool operator==(const TakenLine&) const = default;
};

// Records every line a replay hands on, in order, by road.
class RecordingReplayTargets final : public ReplayTargets {
 public:
  void TakeMonitoredLine(std::string_view line, char portCode) override {
    monitored.push_back({std::string(line), portCode});
    transcript.push_back("intake:" + std::string(line));
  }
  void StartGpsFromOwnPosition() override {
    ++gpsStarts;
    transcript.push_back("gps-from-own");
  }
  void TakeNmeaSentence(std::string_view sentence) override {
    transcript.push_back("nmea:" + std::string(sentence));
  }
  void TakeDirectionFindingLine(std::string_view line) override {
    transcript.push_back("df:" + std::string(line));
  }

  std::vector<TakenLine> monitored;
  std::vector<std::string> transcript;
  int gpsStarts = 0;
};

}  // namespace korvane::testing
