// Log and history import: the layouts, their short lines, the dispatch, the
// choice by extension and "Startup.log".
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/logging_fakes.hpp"
#include "app/replay/log_import.hpp"
#include "platform/text_file.hpp"

namespace korvane {

void PrintTo(const ImportedLine& imported, std::ostream* out) {
  if (imported.kind == ImportLineKind::Ignored) {
    *out << "Ignored";
    return;
  }
  *out << "Lines{";
  for (const std::string& line : imported.lines) *out << " \"" << line << "\"";
  *out << " }";
}

namespace {

using testing::CountingBeeper;
using testing::RecordingReplayTargets;

// A line with each text placed at its column, spaces between.
std::string Columns(std::initializer_list<std::pair<std::size_t, std::string>> pieces) {
  std::string line;
  for (const auto& [column, text] : pieces) {
    if (line.size() < column) line.resize(column, ' ');
    line.replace(column, text.size(), text);
  }
  return line;
}

ImportedLine Lines(std::vector<std::string> lines) {
  return ImportedLine{ImportLineKind::Lines, std::move(lines)};
}
const ImportedLine kIgnored{ImportLineKind::Ignored, {}};

TEST(LogImport, LayoutsAreRecognisedAndRewritten) {
  struct Case {
    const char* name;
    std::string line;
    ImportedLine expected;
  };
  const Case cases[] = {
      {"position list", "04/02/99 12:34:56  39 02N 077 01W Mobile",
       Lines({"Q0001>APRS:!3902.00N\\07701.00WQ", "Q0001>APRS:> Mobile"})},
      {"position list, space in the longitude hundreds", "04/02/99 12:34:56  39 02N  77 01E",
       Lines({"Q0001>APRS:!3902.00N\\07701.00EQ", "Q0001>APRS:>"})},
      {"packet log line with z and /", "K1ABC-9          @021234z3902.00N/07701.00W>comment",
       Lines({"K1ABC-9>APRS:@021234z3902.00N/07701.00W>comment"})},
      {"packet log line with a back-slash at 24", Columns({{0, "W1XYZ"}, {17, "@021234\\3902.00N"}}),
       Lines({"W1XYZ>APRS:@021234\\3902.00N"})},
      {"packet log line with / at 24 but not at 33", "W1XYZ            @021234/3902.00N\\07701.00W",
       Lines({"W1XYZ            @021234/3902.00N\\07701.00W"})},
      {"packet log call cut to 9", "ABCDEFGHIJKLM    @021234z3902.00N/07701.00W>",
       Lines({"ABCDEFGHI>APRS:@021234z3902.00N/07701.00W>"})},
      {"record p, '!' becomes '@'", Columns({{0, "p,K1ABC-9"}, {19, "!3902.00N/07701.00W>"}}),
       Lines({"K1ABC-9>APRS:@3902.00N/07701.00W>"})},
      {"record a, '*' becomes '@'", Columns({{0, "a,N0CALL"}, {19, "*3902.00N/07701.00W>"}}),
       Lines({"N0CALL>APRS:@3902.00N/07701.00W>"})},
      {"record a, other first character kept", Columns({{0, "a,N0CALL"}, {19, "=3902.00N/07701.00W>"}}),
       Lines({"N0CALL>APRS:=3902.00N/07701.00W>"})},
      {"other record letter", "m,N0CALL          :W1XYZ    :hello", kIgnored},
      {"plain monitored line", "K1ABC>APRS,WIDE1-1:>status", Lines({"K1ABC>APRS,WIDE1-1:>status"})},
      {"NMEA sentence", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A",
       Lines({"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A"})},
      {"empty line", "", kIgnored},
  };
  for (const Case& c : cases) {
    LogImportState state;
    EXPECT_EQ(RewriteLogLine(c.line, state), c.expected) << c.name;
  }
}

// Lines that match a layout's markers but end before its fixed columns:
// they are passed over (or taken as far as they go), never read past.
TEST(LogImport, ShortLinesNeverReadPastTheirEnd) {
  struct Case {
    const char* name;
    std::string line;
    ImportedLine expected;
  };
  const Case cases[] = {
      {"position list cut before the longitude", "04/02/99 12:34:56  39 02N", kIgnored},
      {"position list of the marker columns only", "04/02/99 12:34:", kIgnored},
      {"position list markers cut before column 14", "04/02/99 12:3", Lines({"04/02/99 12:3"})},
      {"position list one short of its hemisphere", "04/02/99 12:34:56  39 02N 077 01", kIgnored},
      {"packet log line ending at column 24", "K1ABC            @021234z",
       Lines({"K1ABC            @021234z"})},
      {"record a without its information", "a,K1ABC", kIgnored},
      {"record p ending at column 19", Columns({{0, "p,K1ABC"}, {18, " "}}), kIgnored},
      {"record p with one character of information", Columns({{0, "p,K1ABC"}, {19, "!"}}),
       Lines({"K1ABC>APRS:@"})},
      {"a letter and a comma only", "a,", kIgnored},
  };
  for (const Case& c : cases) {
    // Each line sits alone in its own buffer, so that a read past its end
    // is a read past the allocation under the address sanitizer.
    const std::unique_ptr<char[]> exact(new char[c.line.size() + 1]);
    std::copy(c.line.begin(), c.line.end(), exact.get());
    LogImportState state;
    EXPECT_EQ(RewriteLogLine(std::string_view(exact.get(), c.line.size()), state), c.expected) << c.name;
    EXPECT_EQ(state.positionListCount, 0) << c.name;
  }
}

TEST(LogImport, PositionListStationsAreNumberedPerImport) {
  RecordingReplayTargets targets;
  const std::string list =
      "04/02/99 12:34:56  39 02N 077 01W one\r\n"
      "04/02/99 12:35:56  39 03N 077 02W two\r\n";
  ImportLog(list, targets);
  ImportLog(list, targets);
  ASSERT_EQ(targets.monitored.size(), 8u);
  EXPECT_EQ(targets.monitored[0].line, "Q0001>APRS:!3902.00N\\07701.00WQ");
  EXPECT_EQ(targets.monitored[3].line, "Q0002>APRS:> two");
  EXPECT_EQ(targets.monitored[4].line, "Q0001>APRS:!3902.00N\\07701.00WQ");
}

TEST(LogImport, LinesAreDispatchedByTheirFirstCharacter) {
  RecordingReplayTargets targets;
  const std::string data = std::string("$GPGGA,1,2,3\r\n") + "%123/45\n" + "K1ABC>APRS:>heard\r" +
                           "x,K1ABC ignored record\r\n" +
                           Columns({{0, "p,K1ABC"}, {19, "!3902.00N/07701.00W>\r\n"}});
  const ImportSummary summary = ImportLog(data,
      targets);
  EXPECT_EQ(targets.transcript,
            (std::vector<std::string>{"gps-from-own", "nmea:$GPGGA,1,2,3", "df:%123/45",
                                      "intake:K1ABC>APRS:>heard",
                                      "intake:K1ABC>APRS:@3902.00N/07701.00W>"}));
  for (const auto& taken : targets.monitored) EXPECT_EQ(taken.portCode, '0');
  EXPECT_EQ(summary, (ImportSummary{5, 2, 1, 1, 1}));
}

TEST(HistoryImport, InformationFieldStartsAtColumn17Or10) {
  struct Case {
    const char* name;
    std::string line;
    ImportedLine expected;
  };
  const Case cases[] = {
      {"space at column 16", "K1ABC-9 12:34:56 !3902.00N/07701.00W>",
       Lines({"K1ABC-9>APRS:!3902.00N/07701.00W>"})},
      {"no space at column 16", "K1ABC 1234!3902.00N/07701.00W>",
       Lines({"K1ABC>APRS:!3902.00N/07701.00W>"})},
      {"call cut to 9", Columns({{0, "ABCDEFGHIJKL"}, {17, "!3902.00N/07701.00W>"}}),
       Lines({"ABCDEFGHI>APRS:!3902.00N/07701.00W>"})},
      {"ends at column 10", "K1ABC 1234", kIgnored},
      {"ends at column 17", "K1ABC-9 12:34:56 ", kIgnored},
      {"empty", "", kIgnored},
  };
  for (const Case& c : cases) EXPECT_EQ(RewriteHistoryLine(c.line), c.expected) << c.name;
}

TEST(OpenFile, ActionByExtensionThenByKind) {
  struct Case {
    const char* name;
    OpenFileKind kind;
    OpenAction action;
  };
  const Case cases[] = {
      {"Korvane.CFG", OpenFileKind::Unknown, OpenAction::LoadWindowConfiguration},
      {"saved.cfg", OpenFileKind::Text, OpenAction::LoadWindowConfiguration},
      {"calls.hst", OpenFileKind::Unknown, OpenAction::HistoryImport},
      {"APRS19990402.log", OpenFileKind::Binary, OpenAction::LogImport},
      {"notes.Txt", OpenFileKind::Unknown, OpenAction::LogImport},
      {"Home.MAP", OpenFileKind::Text, OpenAction::OpenMapFile},
      {"capture.dat", OpenFileKind::Text, OpenAction::LogImport},
      {"capture.dat", OpenFileKind::Binary, OpenAction::OpenMapFile},
      {"capture.dat", OpenFileKind::Unknown, OpenAction::Nothing},
      {"README", OpenFileKind::Unknown, OpenAction::Nothing},
  };
  for (const Case& c : cases) EXPECT_EQ(OpenActionFor(c.name, c.kind), c.action) << c.name;
}

class ImportFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("korvane-import-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (root / name).string();
    EXPECT_EQ(WriteWholeFile(path, bytes), file_error::kNone);
    return path;
  }
  std::filesystem::path root;
  RecordingReplayTargets targets;
  CountingBeeper beeper;
};

TEST_F(ImportFilesTest, OpenImportsLogsAndHistoriesThenBeeps) {
  const std::string log = Write("heard.LOG", "K1ABC>APRS:>one\r\nW1XYZ>APRS:>two\r\n");
  EXPECT_EQ(OpenFileForImport(log, OpenFileKind::Unknown, targets, beeper), OpenAction::LogImport);
  EXPECT_EQ(targets.monitored.size(), 2u);
  EXPECT_EQ(beeper.beeps, 1);
  const std::string history = Write("calls.HST", "K1ABC-9 12:34:56 >status\n");
  EXPECT_EQ(OpenFileForImport(history, OpenFileKind::Unknown, targets, beeper),
            OpenAction::HistoryImport);
  ASSERT_EQ(targets.monitored.size(), 3u);
  EXPECT_EQ(targets.monitored[2], (testing::TakenLine{"K1ABC-9>APRS:>status", '0'}));
  EXPECT_EQ(beeper.beeps, 2);
  EXPECT_EQ(targets.gpsStarts, 1);  // the history import does not touch the GPS position
}

TEST_F(ImportFilesTest, OpenLeavesConfigurationsAndMapsToTheCallerAndSkipsMissingFiles) {
  const std::string cfg = Write("Korvane.CFG", "K1ABC>APRS:>not a log\r\n");
  EXPECT_EQ(OpenFileForImport(cfg, OpenFileKind::Unknown, targets, beeper),
            OpenAction::LoadWindowConfiguration);
  EXPECT_EQ(OpenFileForImport((root / "missing.log").string(), OpenFileKind::Unknown, targets, beeper),
            OpenAction::LogImport);
  EXPECT_TRUE(targets.transcript.empty());
  EXPECT_EQ(beeper.beeps, 0);
}

TEST_F(ImportFilesTest, StartupLogIsImportedWhenPresentWhateverItsCase) {
  ProgramFolder folder(root.string());
  EXPECT_FALSE(ReplayStartupLog(folder, targets));
  EXPECT_TRUE(targets.transcript.empty());
  Write("STARTUP.LOG", "04/02/99 12:34:56  39 02N 077 01W Net control\r\n");
  EXPECT_TRUE(ReplayStartupLog(folder, targets));
  EXPECT_EQ(targets.transcript,
            (std::vector<std::string>{"gps-from-own", "intake:Q0001>APRS:!3902.00N\\07701.00WQ",
                                      "intake:Q0001>APRS:> Net control"}));
}

// The real capture: every line goes through the layout rewrites without a
// read past its end (checked under the sanitizers) and reaches the intake.
TEST(LogImportRealData, WholeCaptureReachesTheIntake) {
  const std::string path = std::string(KORVANE_SHARED_DATA) + "/aprs/aprs-is-2012.log";
  std::string data;
  if (ReadWholeFile(path, data) != file_error::kNone) {
    GTEST_SKIP() << "shared capture not found at " << path;
  }
  class CountingTargets final : public ReplayTargets {
   public:
    void TakeMonitoredLine(std::string_view line, char portCode) override {
      ++lines;
      bytes += line.size();
      if (portCode != '0') ++wrongPort;
    }
    void StartGpsFromOwnPosition() override {}
    void TakeNmeaSentence(std::string_view) override { ++nmea; }
    void TakeDirectionFindingLine(std::string_view) override { ++df; }
    long lines = 0, nmea = 0, df = 0, wrongPort = 0;
    std::size_t bytes = 0;
  } targets;
  const ImportSummary summary = ImportLog(data, targets);
  EXPECT_EQ(summary.linesRead, 135580);
  EXPECT_EQ(targets.wrongPort, 0);
  EXPECT_EQ(summary.monitoredLines + summary.nmeaSentences + summary.directionFindingLines +
                summary.ignored,
            summary.linesRead);  // the capture holds no position lists
  EXPECT_GT(targets.lines, 130000);
}

}  // namespace
}  // namespace korvane
