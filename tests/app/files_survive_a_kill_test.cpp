// Every file Korvane rewrites whole survives a kill in the middle of its
// save: a child process saves the new contents over the old file under a
// file size limit, and is killed by SIGXFSZ at the byte where the limit
// stops it. For every stopping byte the file is then found whole, with
// either the old contents or the new ones, never a mix, a part or nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/logging/packet_statistics.hpp"
#include "app/logging/weather_history_file.hpp"
#include "app/objects/own_objects_file.hpp"
#include "app/settings/korvane_ini.hpp"
#include "app/settings/preferences_file.hpp"
#include "app/settings/settings_defaults.hpp"
#include "app/settings/window_configuration.hpp"
#include "app/settings/window_locations.hpp"
#include "app/settings_test_folder.hpp"
#include "platform/clock_seconds.hpp"
#include "platform/program_folder.hpp"
#include "platform/text_file.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

enum class Contents { Old, New };

// One kind of file: where it lives and its own saver, saving the old or
// the new contents.
struct FileKind {
  const char* name;
  std::string programPath;
  std::function<FileError(const ProgramFolder&, Contents)> save;
};

std::vector<FileKind> FileKinds() {
  std::vector<FileKind> kinds;
  kinds.push_back({"Korvane.prf", std::string(kPreferencesFileName), [](const ProgramFolder& folder, Contents c) {
                     SettingsRecord record = DefaultSettings();
                     record.callSign = c == Contents::Old ? "OLD1" : "NEW2";
                     record.statusText = c == Contents::Old ? "the old status" : "a new status text";
                     return SavePreferences(record, folder);
                   }});
  kinds.push_back({"Korvane.ini", "Korvane.ini", [](const ProgramFolder& folder, Contents c) {
                     KorvaneIni ini;
                     ini.SetValue("SerialPorts", "TNC", c == Contents::Old ? "/dev/ttyS0" : "/dev/ttyUSB1");
                     ini.SetValue("Gpsd", "Host", c == Contents::Old ? "old.example" : "new.example.org");
                     return WriteKorvaneIni(folder.HostPath("Korvane.ini"), ini);
                   }});
  kinds.push_back({"WinLoc.prf", std::string(kWindowLocationFileName), [](const ProgramFolder& folder, Contents c) {
                     WindowLocations locations;
                     const std::int16_t at = c == Contents::Old ? 40 : 90;
                     for (int k = 0; k < (c == Contents::Old ? 3 : 5); ++k) {
                       (void)locations.StoreRectangle(FourCC("LIST"), static_cast<FourCharCode>(k + 1),
                                                      WindowRectangle{at, at, 400, 600});
                     }
                     return locations.SaveFileIfChanged(folder);
                   }});
  kinds.push_back({"window configuration", "Config.cfg", [](const ProgramFolder& folder, Contents c) {
                     WindowConfigRecord map;
                     map.kind = FourCC("MAP ");
                     map.mapFileName = c == Contents::Old ? "0World.map" : "USEast.map";
                     SetWindowConfigRectangle(map, 40, 10, 400, 600);
                     std::vector<WindowConfigRecord> records(c == Contents::Old ? 2 : 3, map);
                     return WriteWindowConfigurationFile(folder.HostPath("Config.cfg"), records);
                   }});
  kinds.push_back({"PktStatistics.binary", std::string(kStatisticsFileName), [](const ProgramFolder& folder, Contents c) {
                     PacketStatistics statistics;
                     DateTimeRecord now{};
                     now.year = 2024;
                     now.hour = c == Contents::Old ? 3 : 17;
                     for (int n = 0; n < (c == Contents::Old ? 2 : 9); ++n) statistics.CountPacket('T', now);
                     return statistics.Save(folder);
                   }});
  kinds.push_back({"WXHist.bin", std::string(kWeatherChartFileName), [](const ProgramFolder& folder, Contents c) {
                     WeatherChartHistory history;
                     for (auto& slot : history.slots) slot.fill(c == Contents::Old ? 11 : -7);
                     return SaveWeatherChartFile(folder, history);
                   }});
  // A list window's "Save" writes its text through WriteWholeFile (the
  // window environment's save writer).
  kinds.push_back({"saved list", "Stations.txt", [](const ProgramFolder& folder, Contents c) {
                     std::string text;
                     for (int n = 0; n < (c == Contents::Old ? 20 : 31); ++n) {
                       text += (c == Contents::Old ? "N0OLD-" : "W1NEW-") + std::to_string(n) + "\t45.5\t-122.6\r";
                     }
                     return WriteWholeFile(folder.HostPath("Stations.txt"), text);
                   }});
  kinds.push_back({"OwnObjects.txt", std::string(kOwnObjectsFileName), [](const ProgramFolder& folder, Contents c) {
                     OwnObjectValues hill;
                     hill.entry.name = c == Contents::Old ? "HILL" : "SUMMIT";
                     hill.longitude = 20'000'000;
                     hill.latitude = 16'000'000;
                     std::vector<OwnObjectValues> objects(c == Contents::Old ? 2 : 4, hill);
                     return WriteWholeFile(folder.HostPath(kOwnObjectsFileName), OwnObjectsText(objects));
                   }});
  return kinds;
}

std::string FileBytes(const std::string& path) {
  std::string bytes;
  return ReadWholeFile(path, bytes) == file_error::kNone ? bytes : std::string("<missing>");
}

// The save run in a child process that may write at most `limit` bytes into
// any file: the kernel kills it with SIGXFSZ when it writes past them.
// Returns the child's wait status.
int SaveInChildStoppedAt(std::size_t limit, const std::function<FileError()>& save) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const rlimit noCore{0, 0};
    (void)::setrlimit(RLIMIT_CORE, &noCore);
    (void)::signal(SIGXFSZ, SIG_DFL);
    const rlimit size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    (void)::setrlimit(RLIMIT_FSIZE, &size);
    ::_exit(save() == file_error::kNone ? 0 : 1);
  }
  int status = 0;
  (void)::waitpid(pid, &status, 0);
  return status;
}

// The bytes at which a save is stopped: every byte of the first 256 (the
// headers and first records), then about 100 more through the file, and
// the bytes around every 4 096-byte block end and the file's end.
std::vector<std::size_t> StoppingBytes(std::size_t size) {
  std::vector<std::size_t> at;
  const std::size_t stride = size > 256 ? (size - 256) / 100 + 1 : 1;
  for (std::size_t b = 0; b < size; b = b < 256 ? b + 1 : b + stride) at.push_back(b);
  for (std::size_t block = 4096; block < size; block += 4096) {
    at.push_back(block - 1);
    at.push_back(block);
  }
  if (size > 0) at.push_back(size - 1);
  at.push_back(size);
  return at;
}

class FilesSurviveAKill : public ::testing::TestWithParam<std::size_t> {};

TEST_P(FilesSurviveAKill, FileIsFoundOldOrNewAndWholeAfterAKillAtAnyByte) {
  {
    const FileKind kind = FileKinds().at(GetParam());
    SCOPED_TRACE(kind.name);
    testing::TemporaryProgramFolder temp;
    fs::create_directories(temp.File("Logs"));
    const ProgramFolder folder(temp.File(".").string());
    const std::string path = folder.HostPath(kind.programPath);

    ASSERT_EQ(kind.save(folder, Contents::New), file_error::kNone);
    const std::string newBytes = FileBytes(path);
    ASSERT_EQ(kind.save(folder, Contents::Old), file_error::kNone);
    const std::string oldBytes = FileBytes(path);
    ASSERT_FALSE(oldBytes.empty());
    ASSERT_NE(oldBytes, newBytes);

    int killed = 0;
    for (const std::size_t limit : StoppingBytes(newBytes.size())) {
      const int status = SaveInChildStoppedAt(limit, [&] { return kind.save(folder, Contents::New); });
      const std::string found = FileBytes(path);
      if (limit < newBytes.size()) {
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ)
            << "the save was not stopped at byte " << limit << " (status " << status << ")";
        ++killed;
        ASSERT_EQ(found, oldBytes) << "killed at byte " << limit << " of " << newBytes.size();
      } else {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_EQ(found, newBytes) << "the save that was not stopped";
      }
    }
    EXPECT_GT(killed, 0);
    // The next save after a killed one replaces what the killed one left.
    ASSERT_EQ(kind.save(folder, Contents::Old), file_error::kNone);
    EXPECT_EQ(FileBytes(path), oldBytes);
    EXPECT_FALSE(fs::exists(path + std::string(kReplacementSuffix))) << "a temporary file was left behind";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRewrittenFile, FilesSurviveAKill, ::testing::Range<std::size_t>(0, FileKinds().size()),
                         [](const auto& row) {
                           std::string name = FileKinds().at(row.param).name;
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// A file kept private (0600, as the credentials file) stays private when it
// is replaced.
TEST(FilesReplacedWhole, ReplacementKeepsTheOldFilesPermissions) {
  testing::TemporaryProgramFolder temp;
  const std::string path = temp.File("private.txt").string();
  ASSERT_EQ(WriteWholeFile(path, "old"), file_error::kNone);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  ASSERT_EQ(WriteWholeFile(path, "new"), file_error::kNone);
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(FileBytes(path), "new");
}

}  // namespace
}  // namespace korvane
