// Send line and the TNC write: the echo into the packet history, and the
// routing of a line by TNC configuration, port code and open ports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transmit_fakes.hpp"
#include "tx/send_line.hpp"
#include "tx/tnc_write.hpp"

namespace korvane {
namespace {

using fakes::TransmitRig;
using Lines = std::vector<std::string>;

constexpr auto kReceiveOnly = TncConfigurationSetting::ReceiveOnly;
constexpr auto kSingle = TncConfigurationSetting::SinglePort;
constexpr auto kDual = TncConfigurationSetting::DualPort;
constexpr auto kTwo = TncConfigurationSetting::TwoPorts;

enum Open { kNone = 0, kHf = 1, kVhf = 2, kBoth = 3 };

TEST(SendLine, RoutesByConfigurationSelectorAndOpenPorts) {
  struct Row {
    const char* name;
    TncConfigurationSetting configuration;
    char selector;
    Open open;
    Lines transcript;  // writes and their pauses
  };
  const Row rows[] = {
      {"single, HF, HF open", kSingle, 'H', kHf, {"H>TXT\r", "(7)"}},
      {"single, 1, HF open", kSingle, '1', kHf, {"H>TXT\r", "(7)"}},
      {"single, HF, only VHF open", kSingle, 'H', kVhf, {}},
      {"single, VHF, both open", kSingle, 'V', kBoth, {"V>TXT\r", "(7)"}},
      {"single, 2, both open", kSingle, '2', kBoth, {"V>TXT\r", "(7)"}},
      {"single, all, both open: HF first", kSingle, '-', kBoth, {"H>TXT\r", "(7)", "V>TXT\r", "(7)"}},
      {"single, all, only VHF open", kSingle, '-', kVhf, {"V>TXT\r", "(7)"}},
      {"single, TCP/IP is written nowhere", kSingle, 'T', kBoth, {}},
      {"single, 3 is written nowhere", kSingle, '3', kBoth, {}},
      {"single, unknown code", kSingle, 'X', kBoth, {}},
      {"two ports, all, both open", kTwo, '-', kBoth, {"H>TXT\r", "(7)", "V>TXT\r", "(7)"}},
      {"two ports, VHF, only HF open", kTwo, 'V', kHf, {}},
      {"dual, HF: the P1 prefix", kDual, 'H', kHf, {"H>|0TXT\r", "(7)"}},
      {"dual, VHF: the P2 prefix to the HF port", kDual, 'V', kHf, {"H>|ATXT\r", "(7)"}},
      {"dual, all: P1 then P2", kDual, '-', kHf, {"H>|0TXT\r", "(7)", "H>|ATXT\r", "(7)"}},
      {"dual, TCP/IP is written nowhere", kDual, 'T', kHf, {}},
      {"dual, nothing open", kDual, 'V', kNone, {}},
      {"receive only, all, both open", kReceiveOnly, '-', kBoth, {}},
      {"receive only, HF", kReceiveOnly, 'H', kBoth, {}},
      {"configuration out of range", static_cast<TncConfigurationSetting>(7), '-', kBoth, {}},
  };
  for (const Row& r : rows) {
    TransmitRig rig;
    rig.settings.tncConfiguration = r.configuration;
    rig.settings.hfPortSwitch = "|0";
    rig.settings.vhfPortSwitch = "|A";
    rig.ports.SetOpen(PortRole::HfTnc, (r.open & kHf) != 0);
    rig.ports.SetOpen(PortRole::VhfTnc, (r.open & kVhf) != 0);
    SendLine(rig.context, r.selector, "TXT\r", 7);
    Lines transcript;
    for (const std::string& entry : rig.ports.Transcript()) {
      if (entry.rfind("echo ", 0) != 0) transcript.push_back(entry);
    }
    EXPECT_EQ(transcript, r.transcript) << r.name;
    EXPECT_EQ(rig.ports.droppedWrites, 0) << r.name;
    // Echoed in every case, written or not.
    EXPECT_EQ(rig.Echoes(), Lines{std::string(SentLineLabel(r.selector)) + "TXT\r"}) << r.name;
  }
}

TEST(SendLine, EchoLabels) {
  const std::pair<char, const char*> labels[] = {
      {'H', ">xmit To HF >"}, {'1', ">xmit To HF >"}, {'V', ">xmit To VHF>"}, {'2', ">xmit To VHF>"},
      {'T', ">xmit To TCP>"}, {'3', ">xmit To TCP>"}, {'-', ">xmit To ALL>"}, {'Q', ">xmit To \?\?\?>"},
      {'0', ">xmit To \?\?\?>"}};
  for (const auto& [selector, label] : labels) EXPECT_EQ(SentLineLabel(selector), label) << selector;
}

TEST(SendLine, EchoIsAnOwnStationRecordOfType128OnPortQ) {
  TransmitRig rig;
  SendLine(rig.context, 'V', "=POS\r", 0);
  std::vector<PacketHistoryRecord> records;
  rig.reception.history.ForEachRecord([&](const PacketHistoryRecord& r) { records.push_back(r); });
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].type, 128);
  EXPECT_EQ(records[0].portCode, 'Q');
  EXPECT_EQ(records[0].stationIndex, 0);
  EXPECT_EQ(records[0].time, rig.clock.CurrentSeconds());
  EXPECT_EQ(records[0].text, ">xmit To VHF>=POS\r");
  // The station information window of the own callsign is told.
  EXPECT_EQ(rig.receptionEffects.appended, (std::vector<std::pair<std::string, int>>{{"N0CALL", 0}}));
}

TEST(TncWrite, HeldWhileTheTerminalIsActiveOrNothingIsOpen) {
  struct Row {
    const char* name;
    Open open;
    bool terminalOnVhf;
    PortRole port;
    Lines transcript;
    int dropped;
    Lines rawLines;
  };
  const Row rows[] = {
      {"open port", kVhf, false, PortRole::VhfTnc, {"V>abc", "(12)"}, 0, {"abc"}},
      {"terminal active: no write, no pause", kVhf, true, PortRole::VhfTnc, {}, 0, {}},
      {"terminal on the other port", kBoth, true, PortRole::HfTnc, {"H>abc", "(12)"}, 0, {"abc"}},
      {"no port open: no pause", kNone, false, PortRole::VhfTnc, {}, 0, {}},
      // The port drops what it cannot take; the pause is kept.
      {"closed port while the other is open", kHf, false, PortRole::VhfTnc, {"(12)"}, 1, {"abc"}},
      {"not a TNC port", kBoth, false, PortRole::Gps, {}, 0, {}},
  };
  for (const Row& r : rows) {
    TransmitRig rig;
    rig.ports.SetOpen(PortRole::HfTnc, (r.open & kHf) != 0);
    rig.ports.SetOpen(PortRole::VhfTnc, (r.open & kVhf) != 0);
    rig.ports.SetOpen(PortRole::Gps);
    rig.ports.SetTerminalActive(PortRole::VhfTnc, r.terminalOnVhf);
    TncWrite(rig.context, r.port, "abc", 12);
    EXPECT_EQ(rig.ports.Transcript(), r.transcript) << r.name;
    EXPECT_EQ(rig.ports.droppedWrites, r.dropped) << r.name;
    EXPECT_EQ(rig.feedback.rawLines, r.rawLines) << r.name;
    for (const int kind : rig.feedback.rawKinds) EXPECT_EQ(kind, kRawLineWritten) << r.name;
  }
}

TEST(SendLine, TerminalOnOnePortStillEchoesAndWritesTheOther) {
  TransmitRig rig;
  rig.settings.tncConfiguration = kTwo;
  rig.ports.SetOpen(PortRole::HfTnc);
  rig.ports.SetOpen(PortRole::VhfTnc);
  rig.ports.SetTerminalActive(PortRole::HfTnc);
  SendLine(rig.context, '-', "TXT\r", 3);
  EXPECT_EQ(rig.ports.Transcript(), (Lines{"echo >xmit To ALL>TXT\r", "V>TXT\r", "(3)"}));
}

}  // namespace
}  // namespace korvane
