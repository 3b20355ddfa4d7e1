// The TNC command sequences as transcripts of bytes and pauses: the
// initialisation, the closing sequence, the exit files, "Close All ports",
// the connection watch, the mode escapes and the terminal attach.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "transmit_fakes.hpp"
#include "tx/tnc_command_translation.hpp"
#include "tx/tnc_commands.hpp"
#include "tx/tnc_sequences.hpp"
#include "tx/tnc_unproto.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using fakes::TransmitRig;
using Lines = std::vector<std::string>;

// A command file in a fresh folder, located as the file of `kind`.
class CommandFile {
 public:
  CommandFile(const std::string& text, TransmitRig& rig, TncFileKind kind) {
    folder_ = fs::temp_directory_path() /
              ("korvane_tnc_sequences_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    const fs::path file = folder_ / "command.tnc";
    std::ofstream(file, std::ios::binary) << text;
    rig.state.tncFiles[kind] = {true, {"command.tnc", file.string()}};
  }
  ~CommandFile() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

 private:
  fs::path folder_;
};

TransmitRig& WithVhfOpen(TransmitRig& rig) {
  rig.ports.SetOpen(PortRole::VhfTnc);
  return rig;
}

TEST(TncInitialise, TranscriptWithCommandsAndFile) {
  TransmitRig rig;
  WithVhfOpen(rig);
  rig.settings.tncCommands[0] = "HEADERLN OFF";
  rig.settings.tncCommands[4] = "|AConv^M^C";
  rig.settings.gatewayPath = "mygate gate";
  const CommandFile file("! VHF set-up\r* not sent\rMONITOR ON\r\n\nMSTAMP OFF", rig, TncFileKind::VhfInit);
  InitialiseTnc(rig.context, PortRole::VhfTnc);
  const Lines expected = {
      "(60)", "V>*\r", "(40)", "V>\x03\x03\x03", "(30)", "V>\r", "(20)", "V>echo off\r", "(20)",
      "V>BE E 0\r", "(20)", "V>HEA OFF\r", "(40)", "V>mycall N0CALL\r", "(20)",
      "V>mygate gate\r", "(20)", "V>HEADERLN OFF\r", "(20)", "V>|AConv\r\x03\r", "(20)",
      "V>unproto KVX227 via WIDE1-1,WIDE2-1\r", "(20)",
      // the initialisation file
      "V>\r", "(10)", "V>MONITOR ON\r", "(25)", "V>MSTAMP OFF\r", "(25)",
      "V>conv\r", "(20)",
      // the query to all ports
      "echo >xmit To ALL>?APRS?\r", "V>?APRS?\r"};
  EXPECT_EQ(rig.ports.Transcript(), expected);
  EXPECT_EQ(rig.feedback.cursor, (Lines{"wait", "restore"}));
}

TEST(TncInitialise, TheFileStepByWhatWasFound) {
  struct Row {
    const char* name;
    const char* fileText;  // nullptr: no file found
    TncFileKind kind;
    Lines fileWrites;
  };
  const Row rows[] = {
      {"only comment lines: still the leading return", "!title\r*comment\r", TncFileKind::VhfInit, {"V>\r"}},
      {"no file found", nullptr, TncFileKind::VhfInit, {}},
      {"only the HF file: not the VHF port's", "MONITOR ON\r", TncFileKind::HfInit, {}},
  };
  for (const Row& r : rows) {
    TransmitRig rig;
    WithVhfOpen(rig);
    std::unique_ptr<CommandFile> file;
    if (r.fileText != nullptr) file = std::make_unique<CommandFile>(r.fileText, rig, r.kind);
    InitialiseTnc(rig.context, PortRole::VhfTnc);
    Lines between;  // the writes between unproto and conv
    bool inside = false;
    for (const std::string& w : rig.ports.Writes()) {
      if (w == "V>conv\r") inside = false;
      if (inside) between.push_back(w);
      if (w.rfind("V>unproto", 0) == 0) inside = true;
    }
    EXPECT_EQ(between, r.fileWrites) << r.name;
  }
}

TEST(TncInitialise, ResetsTheScheduleFromTheMinuteOfNow) {
  TransmitRig rig;
  WithVhfOpen(rig);
  rig.reception.tncPorts[1] = {5, 1};
  InitialiseTnc(rig.context, PortRole::VhfTnc);
  EXPECT_EQ(rig.state.slotMinutes.status, 18);
  EXPECT_EQ(rig.state.slotMinutes.announcement, 27);
  EXPECT_EQ(rig.reception.tncPorts[1].promptCount, 0);
  EXPECT_EQ(rig.reception.tncPorts[1].connected, 0);
  EXPECT_EQ(rig.reception.positionNow, (RequestFlags{true, true, true}));
}

TEST(TncInitialise, WritesAndPausesNothingWhileTheTerminalIsActive) {
  TransmitRig rig;
  WithVhfOpen(rig);
  rig.ports.SetTerminalActive(PortRole::VhfTnc);
  InitialiseTnc(rig.context, PortRole::VhfTnc);
  // Only the echo of the query remains; the schedule is reset all the same.
  EXPECT_EQ(rig.ports.Transcript(), (Lines{"echo >xmit To ALL>?APRS?\r"}));
  EXPECT_EQ(rig.state.slotMinutes.status, 18);
}

TEST(TncClosing, LeavesTheTncBeaconingTheClosingReport) {
  TransmitRig rig;
  rig.ports.SetOpen(PortRole::HfTnc);
  ClosingSequence(rig.context, PortRole::HfTnc);
  EXPECT_EQ(rig.ports.Transcript(), (Lines{"H>\x03\x03\x03", "(30)", "H>\r", "(20)", "H>btext !CLOSE\r\r", "(20)",
                                           "H>BE E 240\r", "(40)"}));
}

TEST(TncExitFile, TwoControlCThenTheFile) {
  TransmitRig rig;
  rig.ports.SetOpen(PortRole::HfTnc);
  const CommandFile file("*restore\rMONITOR OFF\n", rig, TncFileKind::HfExit);
  SendExitFile(rig.context, PortRole::HfTnc);
  EXPECT_EQ(rig.ports.Transcript(),
            (Lines{"H>\x03\x03", "(30)", "H>\r", "(10)", "H>MONITOR OFF\r", "(25)"}));

  rig.Forget();
  SendExitFile(rig.context, PortRole::VhfTnc);  // no VHF exit file found
  EXPECT_TRUE(rig.ports.Transcript().empty());
}

TEST(TncConnectionWatch, PromptsAndConnections) {
  const Lines recover = {"V>\x03", "(10)", "V>conv\r", "(5)"};
  const Lines disconnect = {"V>Connections not supported, Disconnecting\r", "(5)", "V>\x03", "(10)", "V>dis\r",
                            "(5)", "V>conv\r", "(5)"};
  struct Row {
    const char* name;
    bool open;
    TncPortCounters before;
    Lines transcript;
    TncPortCounters after;
  };
  Lines both = recover;
  both.insert(both.end(), disconnect.begin(), disconnect.end());
  const Row rows[] = {
      {"two prompts: back to converse mode", true, {2, 0}, recover, {0, 0}},
      {"one prompt alone: nothing yet", true, {1, 0}, {}, {1, 0}},
      {"connected: refused and disconnected", true, {0, 1}, disconnect, {0, 0}},
      {"one prompt and connected", true, {1, 1}, disconnect, {0, 0}},
      {"three prompts and connected", true, {3, 1}, both, {0, 0}},
      {"port closed: nothing", false, {2, 1}, {}, {2, 1}},
  };
  for (const Row& r : rows) {
    TransmitRig rig;
    rig.ports.SetOpen(PortRole::HfTnc);
    rig.ports.SetOpen(PortRole::VhfTnc, r.open);
    rig.reception.tncPorts[1] = r.before;
    ConnectionWatch(rig.context);
    EXPECT_EQ(rig.ports.Transcript(), r.transcript) << r.name;
    EXPECT_EQ(rig.reception.tncPorts[1].promptCount, r.after.promptCount) << r.name;
    EXPECT_EQ(rig.reception.tncPorts[1].connected, r.after.connected) << r.name;
  }
}

TEST(TncConnectionWatch, SecondPromptTriggersOneRecovery) {
  TransmitRig rig;
  rig.ports.SetOpen(PortRole::HfTnc);
  ++rig.reception.tncPorts[0].promptCount;  // the intake saw "cmd:"
  ConnectionWatch(rig.context);
  EXPECT_TRUE(rig.ports.Writes().empty());
  ++rig.reception.tncPorts[0].promptCount;
  ConnectionWatch(rig.context);
  ConnectionWatch(rig.context);
  EXPECT_EQ(rig.ports.Writes(), (Lines{"H>\x03", "H>conv\r"}));
}

TEST(TncCommandTranslation, CaretTable) {
  const std::pair<const char*, std::string> rows[] = {
      {"|AConv^M^C", std::string("|AConv\r\x03\r")},
      {"^Z", std::string("\x1A\r")},
      {"^z", std::string("\x1A\r")},
      {"^m", std::string("\r\r")},
      {"^[", std::string("\x1B\r")},
      {"^^", std::string("\x1E\r")},
      {"abc^", std::string("abc\r")},      // "^" last: the command ends there
      {"ab^@cd", std::string("ab\r")},     // a NUL ends the command
      {"LGEtchar $05", std::string("LGEtchar $05\r")},
      {"", std::string("\r")},
  };
  for (const auto& [command, expected] : rows) EXPECT_EQ(TranslateTncCommand(command), expected) << command;
}

TEST(TncCommands, ModeEscapesAndReinitialisation) {
  struct Row {
    int id;
    Lines transcript;
  };
  const Row rows[] = {
      {tnc_command_id::kHfExitKiss, {"H>\xC0\xFF\xC0", "(60)"}},
      {tnc_command_id::kVhfExitKiss, {"V>\xC0\xFF\xC0", "(60)"}},
      {tnc_command_id::kHfExitKantronicsHost, {"H>\xC0Q\xC0", "(60)"}},
      {tnc_command_id::kVhfExitKantronicsHost, {"V>\xC0Q\xC0", "(60)"}},
      {tnc_command_id::kHfExitAeaHost, {"H>\x03\x03\x03", "(60)"}},
      {tnc_command_id::kVhfExitAeaHost, {"V>\x03\x03\x03", "(60)"}},
  };
  for (const Row& r : rows) {
    TransmitRig rig;
    rig.ports.SetOpen(PortRole::HfTnc);
    rig.ports.SetOpen(PortRole::VhfTnc);
    EXPECT_TRUE(HandleTncCommand(rig.context, r.id)) << r.id;
    EXPECT_EQ(rig.ports.Transcript(), r.transcript) << r.id;
  }
  TransmitRig rig;
  rig.ports.SetOpen(PortRole::HfTnc);
  EXPECT_TRUE(HandleTncCommand(rig.context, tnc_command_id::kHfReinitialise));
  ASSERT_FALSE(rig.ports.Writes().empty());
  EXPECT_EQ(rig.ports.Writes().front(), "H>*\r");
  EXPECT_FALSE(HandleTncCommand(rig.context, 3513));
  EXPECT_FALSE(HandleTncCommand(rig.context, 3522));
}

TEST(TncTerminalAttach, WritesEvenWhileTheTerminalIsActive) {
  TransmitRig rig;
  rig.ports.SetOpen(PortRole::VhfTnc);
  rig.ports.SetTerminalActive(PortRole::VhfTnc);
  TerminalAttach(rig.context, PortRole::VhfTnc);
  EXPECT_EQ(rig.ports.Transcript(), (Lines{"V>\x03", "(30)", "V>ECHO ON\r"}));
  // Every later program write to that port is held back.
  rig.Forget();
  ExitKissMode(rig.context, PortRole::VhfTnc);
  EXPECT_TRUE(rig.ports.Transcript().empty());
}

TEST(TncUnproto, ChangeByPortCode) {
  struct Row {
    char selector;
    const char* path;
    Lines transcript;
  };
  const Row rows[] = {
      {'H', "WIDE2-2", {"H>\x03\x03", "(10)", "H>unproto KVX227 via WIDE2-2\r", "(10)", "H>conv\r", "(10)"}},
      {'2', "", {"V>\x03\x03", "(10)", "V>unproto KVX227\r", "(10)", "V>conv\r", "(10)"}},
      {'T', "WIDE2-2", {}},
      {'-', "WIDE2-2", {}},
  };
  for (const Row& r : rows) {
    TransmitRig rig;
    rig.ports.SetOpen(PortRole::HfTnc);
    rig.ports.SetOpen(PortRole::VhfTnc);
    UnprotoChange(rig.context, r.selector, r.path);
    EXPECT_EQ(rig.ports.Transcript(), r.transcript) << r.selector;
  }
}

}  // namespace
}  // namespace korvane
