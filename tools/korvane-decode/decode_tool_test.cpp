// korvane-decode checked from outside: run the tool, parse what it prints.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "decode_json.hpp"

namespace {

using nlohmann::json;

std::string RunTool(const std::string& arguments) {
  const std::string command = std::string(KORVANE_DECODE_TOOL) + " " + arguments;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string output;
  char buffer[1 << 16];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  pclose(pipe);
  return output;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Each test writes its logs into a folder of its own (created with mkdtemp,
// so another user's files of the same name never get in the way) and removes
// it afterwards.
class DecodeTool : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvane-decode-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "cannot create a temporary folder from " << pattern;
    folder_ = pattern;
  }
  void TearDown() override {
    if (folder_.empty()) return;
    std::error_code ignored;  // a folder that cannot be removed is left behind, not a failed test
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string WriteTemporary(const std::string& name, const std::string& bytes) {
    const std::string path = (folder_ / name).string();
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    out.close();
    if (!out) ADD_FAILURE() << "cannot write the test log " << path;
    return path;
  }

 private:
  std::filesystem::path folder_;
};

TEST_F(DecodeTool, PrintsTheFieldsOfAPlainPosition) {
  const std::string path = WriteTemporary("plain.log",
                                          "N0CALL>APRS,WIDE*,qAR,IGATE:!4903.50N/07201.75W-Test\n"
                                          "no packet here\n");
  const std::vector<std::string> lines = Lines(RunTool(path));
  ASSERT_EQ(lines.size(), 2u);
  const json first = json::parse(lines[0]);
  EXPECT_EQ(first["line"], 1);
  EXPECT_EQ(first["source"], "N0CALL");
  EXPECT_EQ(first["dest"], "APRS");
  EXPECT_EQ(first["path"], json::array({"WIDE", "qAR", "IGATE"}));
  EXPECT_EQ(first["kind"], "position");
  EXPECT_EQ(first["station"], 0);
  EXPECT_NEAR(first["lat"].get<double>(), 49.058333, 1e-6);
  EXPECT_NEAR(first["lon"].get<double>(), -72.029167, 1e-6);
  EXPECT_EQ(first["ambiguity"], 0);
  EXPECT_EQ(first["symbol_table"], "/");
  EXPECT_EQ(first["symbol_code"], "-");
  EXPECT_EQ(first["comment"], "Test");
  const json second = json::parse(lines[1]);
  EXPECT_EQ(second["line"], 2);
  EXPECT_EQ(second["kind"], "none");
  EXPECT_EQ(second["packet"], false);
}

TEST_F(DecodeTool, CourseSpeedAndAltitudeAsStored) {
  const std::string path = WriteTemporary("course.log",
                                          "N0CALL>APRS:@092345z4903.50N/07201.75W>088/036/A=001234\n"
                                          "N0CALL>APRS:=4903.50N/07201.75W-Parked\n"
                                          "N0CALL>APRS:!4903.  N/0720 .  W-\n"
                                          "N0CALL>APRS,TCPIP*:}N1CALL>APRS:>inner\n");
  const std::vector<std::string> lines = Lines(RunTool("--port V " + path));
  ASSERT_EQ(lines.size(), 4u);
  const json timed = json::parse(lines[0]);
  EXPECT_EQ(timed["course"], 88);
  EXPECT_EQ(timed["speed"], 36);
  EXPECT_EQ(timed["altitude_ft"], 1234);
  const json messaging = json::parse(lines[1]);
  EXPECT_EQ(messaging["course"], 0);  // a messaging position without motion stops the station
  EXPECT_EQ(messaging["speed"], 0);
  EXPECT_FALSE(messaging.contains("altitude_ft"));
  EXPECT_EQ(json::parse(lines[2])["ambiguity"], 3);
  const json inner = json::parse(lines[3]);  // the encapsulated line is what was decoded
  EXPECT_EQ(inner["source"], "N1CALL");
  EXPECT_EQ(inner["kind"], "status");
  EXPECT_EQ(inner["station"], 1);
}

TEST_F(DecodeTool, ReadsStandardInputAndSeveralFilesInOrder) {
  const std::string a = WriteTemporary("a.log", "N0CALL>APRS:>one");  // no final line end
  const std::string b = WriteTemporary("b.log", "N1CALL>APRS:>two\n");
  const std::vector<std::string> fromFiles = Lines(RunTool(a + " " + b));
  ASSERT_EQ(fromFiles.size(), 2u);
  EXPECT_EQ(json::parse(fromFiles[0])["source"], "N0CALL");
  EXPECT_EQ(json::parse(fromFiles[1])["source"], "N1CALL");
  EXPECT_EQ(json::parse(fromFiles[1])["line"], 2);
  const std::vector<std::string> fromStdin = Lines(RunTool("< " + b));
  ASSERT_EQ(fromStdin.size(), 1u);
  EXPECT_EQ(json::parse(fromStdin[0])["source"], "N1CALL");
}

TEST_F(DecodeTool, EscapesBytesThatAreNotUtf8AndKeepsThem) {
  // 0xF8 (a code-page degree sign), an ESC, and a valid two-byte sequence
// (inside the comment: trailing bytes of 128 or more are cleaned off).
  const std::string path = WriteTemporary(
      "bytes.log", std::string("N0CALL>APRS:!4903.50N/07201.75W-21\xF8" "C \x1B \xC3\xA9 x\n"));
  const std::vector<std::string> lines = Lines(RunTool(path));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("21\\u00f8C \\u001b \xC3\xA9 x"), std::string::npos) << lines[0];
  const json parsed = json::parse(lines[0]);
  EXPECT_EQ(parsed["comment"], "21\xC3\xB8" "C \x1B \xC3\xA9 x");
}

TEST_F(DecodeTool, PrintsWhatTheDecodersStored) {
  const std::string path = WriteTemporary(
      "decoders.log",
      "WX1STN>APRS:@092345z4903.50N/07201.75W_220/004g005t077r001p002P003h50b09900kU2K\n"
      "N0CALL>S32U6T,WIDE*:`d+Dr0I>/`1a2b>home\n"
      "N0CALL>APRS:;LEADER   *092345z4903.50N/07201.75W>088/036\n"
      "N0CALL>APRS:T#005,199,000,255,073,123,01101001\n"
      "N0CALL>APRS:>Hello\n"
      "S1>APRS:!2500.00N/08000.00W@090/015/HC/100^120/950>050&100%150\n"
      "N0CALL>APRS:+SHELTER 01230045A0  1F  02  03  04  05  06\n");
  const std::vector<std::string> lines = Lines(RunTool(path));
  ASSERT_EQ(lines.size(), 7u);
  const json wx = json::parse(lines[0]);
  EXPECT_EQ(wx["kind"], "weather");
  EXPECT_EQ(wx["wx"]["wind_dir_deg"], 220);
  EXPECT_EQ(wx["wx"]["temp_f"], 77);
  EXPECT_EQ(wx["wx"]["pressure_tenths_mb"], 9900);
  EXPECT_EQ(wx["wx"]["rain_midnight_hundredths_in"], 3);
  EXPECT_EQ(wx["wx"]["station_type"], "U2K");
  const json micE = json::parse(lines[1]);
  EXPECT_EQ(micE["mic_e_status_name"], "Returning");
  EXPECT_EQ(micE["speed"], 62);
  EXPECT_EQ(micE["status"], ">home");
  EXPECT_EQ(micE["telemetry"]["channels"], json::array({0x1a, 0, 0x2b, 0, 0, 0}));  // "1a" and "2b" in hex
  const json object = json::parse(lines[2]);
  EXPECT_EQ(object["kind"], "object");
  EXPECT_EQ(object["object"], "LEADER");
  EXPECT_EQ(object["object_state"], "*");
  EXPECT_NEAR(object["object_lat"].get<double>(), 49.058333, 1e-6);
  const json telemetry = json::parse(lines[3]);
  EXPECT_EQ(telemetry["telemetry"]["sequence"], 5);
  EXPECT_EQ(telemetry["telemetry"]["analog"], json::array({199, 0, 255, 73, 123}));
  EXPECT_EQ(telemetry["telemetry"]["digital"], "01101001");
  EXPECT_EQ(json::parse(lines[4])["status"], ">Hello");
  const json storm = json::parse(lines[5]);
  EXPECT_EQ(storm["storm"]["type"], "HC");
  EXPECT_EQ(storm["storm"]["radii"], json::array({50, 100, 150}));
  EXPECT_EQ(json::parse(lines[6])["shelter"], json::array({123, 45, 160, 31, 2, 3, 5, 4, 6}));
}

TEST_F(DecodeTool, TableListsEveryStationAndStatsCountKinds) {
  const std::string path = WriteTemporary("two.log",
                                          "N0CALL>APRS:!4903.50N/07201.75W-\n"
                                          "N1CALL>APRS:>status\n"
                                          "N0CALL>APRS:=4903.50N/07201.75W-\n");
  const std::vector<std::string> lines = Lines(RunTool("--table " + path));
  ASSERT_EQ(lines.size(), 5u);
  const json table0 = json::parse(lines[3]);
  EXPECT_EQ(table0["index"], 0);
  EXPECT_EQ(table0["callsign"], "N0CALL");
  EXPECT_EQ(table0["packets"], 2);
  EXPECT_EQ(json::parse(lines[4])["callsign"], "N1CALL");

  const std::vector<std::string> stats = Lines(RunTool("--stats " + path));
  ASSERT_EQ(stats.size(), 1u);
  const json s = json::parse(stats[0]);
  EXPECT_EQ(s["lines"], 3);
  EXPECT_EQ(s["kinds"]["position"], 2);
  EXPECT_EQ(s["kinds"]["status"], 1);
  EXPECT_EQ(s["kinds"]["none"], 0);
  EXPECT_EQ(s["handoffs"]["position"], 2);
  EXPECT_TRUE(s.contains("seconds"));
}

TEST_F(DecodeTool, SaysWhyALineWasNotDecoded) {
  const std::string path = WriteTemporary("reasons.log",
                                          "N0CALL>APRS:!4903.50N/07201.75W-\n"
                                          "no packet here\n"
                                          "N0CALL>MAIL:>BBS open\n"
                                          "N0CALL>APRS:!4903.50N/072\n"
                                          "N0CALL>S32U6T:`d+Dr0I>x\n"
                                          "W1AW>APRS:;N0CALL    *092345z4903.50N/07201.75W>\n");
  const std::vector<std::string> lines = Lines(RunTool(path));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_FALSE(json::parse(lines[0]).contains("not_decoded")) << "a decoded line has no reason";
  EXPECT_EQ(json::parse(lines[1])["not_decoded"], "no packet");
  EXPECT_EQ(json::parse(lines[2])["not_decoded"], "undecoded destination class");
  EXPECT_EQ(json::parse(lines[3])["not_decoded"], "too short");
  const json micE = json::parse(lines[4]);  // decoded as Mic-E, but its position refused
  EXPECT_EQ(micE["kind"], "mic-e");
  EXPECT_EQ(micE["not_decoded"], "byte out of range");
  EXPECT_FALSE(micE.contains("lat"));
  EXPECT_EQ(json::parse(lines[5])["not_decoded"], "refused object takeover");

  const json stats = json::parse(Lines(RunTool("--stats " + path)).at(0));
  EXPECT_EQ(stats["not_decoded"]["no packet"], 1);
  EXPECT_EQ(stats["not_decoded"]["undecoded destination class"], 1);
  EXPECT_EQ(stats["not_decoded"]["too short"], 1);
  EXPECT_EQ(stats["not_decoded"]["byte out of range"], 1);
  EXPECT_EQ(stats["not_decoded"]["refused object takeover"], 1);
  EXPECT_EQ(stats["not_decoded"]["impossible position"], 0);
}

TEST_F(DecodeTool, PrintsOneValidJsonLinePerCorpusLine) {
  const std::string corpus = std::string(KORVANE_SHARED_DATA) + "/aprs/aprs-is-2012.log";
  std::ifstream in(corpus, std::ios::binary);
  if (!in) GTEST_SKIP() << "APRS-IS corpus not found at " << corpus;
  std::size_t corpusLines = 0;
  for (std::string line; std::getline(in, line);) ++corpusLines;

  const std::vector<std::string> lines = Lines(RunTool("--capacity 65536 " + corpus));
  ASSERT_EQ(lines.size(), corpusLines);
  std::size_t positions = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    json parsed;
    ASSERT_NO_THROW(parsed = json::parse(lines[i])) << "line " << i + 1 << ": " << lines[i];
    ASSERT_EQ(parsed["line"], i + 1);
    ASSERT_TRUE(parsed.contains("kind"));
    ASSERT_TRUE(parsed.contains("station"));
    if (parsed["kind"] == "position") {
      ++positions;
      ASSERT_TRUE(parsed.contains("lat")) << lines[i];
      ASSERT_LE(std::abs(parsed["lat"].get<double>()), 90.0) << lines[i];
      ASSERT_LE(std::abs(parsed["lon"].get<double>()), 180.0) << lines[i];
    }
  }
  EXPECT_GT(positions, corpusLines / 10);
}

TEST(DecodeJson, EscapesQuotesBackslashesAndControlBytes) {
  std::string out;
  korvane::decode::AppendJsonString(out, std::string_view("a\"b\\c\n\x7F\xE2\x82", 9));
  EXPECT_EQ(out, "\"a\\\"b\\\\c\\u000a\\u007f\\u00e2\\u0082\"");
}

}  // namespace
