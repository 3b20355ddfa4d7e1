// Korvane.ini: reading, rewriting with every untouched line kept, malformed
// lines reported once, and the write that never leaves half a file.
#include "app/settings/korvane_ini.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/application_state.hpp"
#include "app/settings_test_folder.hpp"

namespace korvane {
namespace {

struct RecordedError {
  std::string message;
  std::string detail;
  bool operator==(const RecordedError&) const = default;
};

class RecordingErrors final : public ErrorLogSink {
 public:
  void AddErrorEntry(ErrorSeverity, std::string_view message, std::string_view,
                     std::string_view detail) override {
    entries.push_back({std::string(message), std::string(detail)});
  }
  std::vector<RecordedError> entries;
};

const std::string kFile =
    "; Korvane's own settings\n"
    "# written by hand\n"
    "\n"
    "[SerialPorts]\n"
    "hf = /dev/ttyUSB0\n"
    "Flow=none   ; an unknown key, comment and all\n"
    "\n"
    "[Kiss]\n"
    "Host = localhost\n";

TEST(KorvaneIni, UnchangedDocumentIsWrittenBackAsItWasRead) {
  EXPECT_EQ(KorvaneIni::Parse(kFile).Text(), kFile);
}

TEST(KorvaneIni, ValuesAreFoundWithoutRegardToCaseAndBlanks) {
  const KorvaneIni ini = KorvaneIni::Parse(kFile);
  EXPECT_EQ(ini.Value("serialports", "HF"), "/dev/ttyUSB0");
  EXPECT_EQ(ini.Value("SerialPorts", "flow"), "none   ; an unknown key, comment and all")
      << "a value runs to the end of its line";
  EXPECT_EQ(ini.Value("KISS", "host"), "localhost");
  EXPECT_EQ(ini.Value("SerialPorts", "Host"), std::nullopt) << "keys belong to their section";
  EXPECT_EQ(ini.Value("Nowhere", "HF"), std::nullopt);
  EXPECT_EQ(DevicePathOf(ini, PortRole::HfTnc), "/dev/ttyUSB0");
  EXPECT_EQ(DevicePathOf(ini, PortRole::Gps), "");
}

TEST(KorvaneIni, RewriteKeepsCommentsUnknownKeysAndSections) {
  KorvaneIni ini = KorvaneIni::Parse(kFile);
  SetDevicePath(ini, PortRole::HfTnc, "/dev/ttyUSB1");
  SetDevicePath(ini, PortRole::VhfTnc, " /dev/pts/4 \r\nHF = sneaked in");
  ini.SetValue("Gpsd", "Port", "2947");
  EXPECT_EQ(ini.Text(),
            "; Korvane's own settings\n"
            "# written by hand\n"
            "\n"
            "[SerialPorts]\n"
            "hf = /dev/ttyUSB1\n"
            "Flow=none   ; an unknown key, comment and all\n"
            "VHF = /dev/pts/4\n"
            "\n"
            "[Kiss]\n"
            "Host = localhost\n"
            "\n"
            "[Gpsd]\n"
            "Port = 2947\n");
  const KorvaneIni again = KorvaneIni::Parse(ini.Text());
  EXPECT_EQ(DevicePathOf(again, PortRole::VhfTnc), "/dev/pts/4");
  EXPECT_EQ(DevicePathOf(again, PortRole::HfTnc), "/dev/ttyUSB1");
}

TEST(KorvaneIni, WindowsLineEndsAndAMissingLastLineEndAreRead) {
  const KorvaneIni ini = KorvaneIni::Parse("[SerialPorts]\r\nGPS = /dev/ttyACM0\r\nWX=/dev/ttyS2");
  EXPECT_EQ(DevicePathOf(ini, PortRole::Gps), "/dev/ttyACM0");
  EXPECT_EQ(DevicePathOf(ini, PortRole::WeatherStation), "/dev/ttyS2");
  EXPECT_EQ(ini.Text(), "[SerialPorts]\nGPS = /dev/ttyACM0\nWX=/dev/ttyS2\n");
}

// Found by fuzzing: a line ended by "\r\r\n" lost one carriage return at
// every save, so that the document written never read back the same.
TEST(KorvaneIni, DocumentWrittenReadsBackTheSameWhateverItsLineEnds) {
  const std::string read = "[Gpsd\\\r\r\nPort=999\r\r\r\n[SerialPorts]\rTNC=/dev/x\n";
  const std::string written = KorvaneIni::Parse(read).Text();
  EXPECT_EQ(KorvaneIni::Parse(written).Text(), written);
  EXPECT_EQ(KorvaneIni::Parse("[Gpsd]\r\r\nPort=999\r\r\n").Value("Gpsd", "Port"), "999");
}

TEST(KorvaneIni, MalformedLinesAreListedWithTheirNumbersIgnoredAndKept) {
  const std::string text =
      "[SerialPorts]\n"
      "HF /dev/ttyUSB0\n"
      "[Half\n"
      "= no key\n"
      "[]\n"
      "[a]b\n"
      "RDF = /dev/ttyUSB2\n";
  std::vector<IniProblem> problems;
  const KorvaneIni ini = KorvaneIni::Parse(text, &problems);
  EXPECT_EQ(problems,
            (std::vector<IniProblem>{
                {2, "HF /dev/ttyUSB0"}, {3, "[Half"}, {4, "= no key"}, {5, "[]"}, {6, "[a]b"}}));
  EXPECT_EQ(DevicePathOf(ini, PortRole::HfTnc), "");
  EXPECT_EQ(DevicePathOf(ini, PortRole::DirectionFinder), "/dev/ttyUSB2")
      << "the section goes on after them";
  EXPECT_EQ(ini.Text(), text);
}

class KorvaneIniFileTest : public ::testing::Test {
 protected:
  testing::TemporaryProgramFolder folder_;
  ProgramFolder programFolder_ = folder_.folder();
  RecordingErrors errors_;
};

TEST_F(KorvaneIniFileTest, MissingFileIsAnEmptyDocumentWithoutAReport) {
  KorvaneIniFile file(programFolder_, &errors_);
  EXPECT_EQ(file.Load(), file_error::kNotFound);
  EXPECT_TRUE(file.contents().empty());
  EXPECT_TRUE(errors_.entries.empty());
}

TEST_F(KorvaneIniFileTest, MalformedLineIsReportedOnceWithItsNumber) {
  folder_.Write("Korvane.ini", "[SerialPorts]\nVHF = /dev/ttyUSB0\nnot a setting\n");
  KorvaneIniFile file(programFolder_, &errors_);
  EXPECT_EQ(file.Load(), file_error::kNone);
  EXPECT_EQ(file.Load(), file_error::kNone);
  EXPECT_EQ(
      errors_.entries,
      (std::vector<RecordedError>{{"Korvane.ini line 3 is not understood", "not a setting"}}));
  EXPECT_EQ(DevicePathOf(file.contents(), PortRole::VhfTnc), "/dev/ttyUSB0");
}

TEST_F(KorvaneIniFileTest, SaveReplacesTheFileAndLeavesNoTemporaryFile) {
  folder_.Write("Korvane.ini", "# mine\n[SerialPorts]\nHF = /dev/ttyS0\n");
  KorvaneIniFile file(programFolder_, &errors_);
  ASSERT_EQ(file.Load(), file_error::kNone);
  SetDevicePath(file.contents(), PortRole::HfTnc, "/dev/ttyUSB0");
  ASSERT_EQ(file.Save(), file_error::kNone);
  EXPECT_EQ(folder_.Read("Korvane.ini"), "# mine\n[SerialPorts]\nHF = /dev/ttyUSB0\n");
  EXPECT_FALSE(std::filesystem::exists(folder_.File("Korvane.ini.new")));
}

TEST_F(KorvaneIniFileTest, FailedWriteLeavesTheOldFileWhole) {
  folder_.Write("Korvane.ini", "[SerialPorts]\nHF = /dev/ttyS0\n");
  KorvaneIniFile file(programFolder_, &errors_);
  ASSERT_EQ(file.Load(), file_error::kNone);
  SetDevicePath(file.contents(), PortRole::HfTnc, "/dev/ttyUSB0");
  // The temporary file cannot be made: a folder stands in its place.
  std::filesystem::create_directory(folder_.File("Korvane.ini.new"));
  EXPECT_NE(file.Save(), file_error::kNone);
  EXPECT_EQ(folder_.Read("Korvane.ini"), "[SerialPorts]\nHF = /dev/ttyS0\n");
}

TEST_F(KorvaneIniFileTest, FileThatCouldNotBeReadIsNotReplaced) {
  std::filesystem::create_directory(folder_.File("Korvane.ini"));  // unreadable as a file
  KorvaneIniFile file(programFolder_, &errors_);
  EXPECT_NE(file.Load(), file_error::kNone);
  ASSERT_EQ(errors_.entries.size(), 1u);
  EXPECT_EQ(errors_.entries[0].message, "Korvane.ini could not be read");
  SetDevicePath(file.contents(), PortRole::Gps, "/dev/ttyACM0");
  EXPECT_NE(file.Save(), file_error::kNone);
  EXPECT_TRUE(std::filesystem::is_directory(folder_.File("Korvane.ini")));
}

TEST_F(KorvaneIniFileTest, ApplicationStateReadsItAtStart) {
  folder_.Write("korvane.INI", "[SerialPorts]\nVHF = /dev/ttyACM0\nbroken\n");
  ManualClock clock;
  ApplicationState state(programFolder_.hostFolder(), clock);
  EXPECT_EQ(DevicePathOf(state.korvaneIni.contents(), PortRole::VhfTnc), "/dev/ttyACM0")
      << "the name is matched without regard to case";
  ASSERT_EQ(state.errors.size(), 1u);
  EXPECT_EQ(state.errors.entry(0).message, "Korvane.ini line 3 is not understood");
}

}  // namespace
}  // namespace korvane
