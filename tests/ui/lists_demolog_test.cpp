// The shipped demo log: every line decodes, and replayed through the intake
// it fills every kind of station list a new user should see.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/line_intake.hpp"
#include "support/core_fakes.hpp"
#include "ui/lists/station_list.hpp"
#include "ui/lists_test_support.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

std::vector<std::string> DemoLines() {
  std::ifstream in(std::string(KORVANE_SOURCE_DIR) + "/data/Demo.log", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> lines;
  for (std::size_t p = 0, q; (q = text.find("\r\n", p)) != std::string::npos; p = q + 2) lines.push_back(text.substr(p, q - p));
  return lines;
}

TEST(DemoLog, EveryLineDecodesAndEveryListHasStations) {
  const std::vector<std::string> lines = DemoLines();
  ASSERT_GT(lines.size(), 400u) << "data/Demo.log is missing or short";
  fakes::ReceptionRig rig;
  std::map<ReportKind, int> kinds;
  for (const std::string& line : lines) {
    ASSERT_GE(line.size(), 11u) << "the replay skips lines shorter than 11 characters";
    ASSERT_NE(line[0], '>') << "the replay skips lines beginning with >";
    LineOutcome outcome;
    rig.context.outcome = &outcome;
    rig.clock.Advance(1);
    ProcessMonitoredLine(rig.context, line, FromPort::Program, '2');
    ASSERT_TRUE(outcome.packet) << line;
    ASSERT_NE(outcome.kind, ReportKind::None) << line;
    ++kinds[outcome.kind];
  }
  for (ReportKind k : {ReportKind::Position, ReportKind::MicE, ReportKind::Object, ReportKind::Item,
                       ReportKind::Status, ReportKind::Message, ReportKind::Weather}) {
    EXPECT_GT(kinds[k], 0) << ReportKindName(k);
  }
  EXPECT_GE(rig.state.stations.usedCount(), 30u);

  WindowEnvironment env;
  ListServices services(env);
  services.reception = &rig.state;
  testing_lists::RecordingListEffects effects;
  for (FourCharCode kind : {kSubStationList, kSubPositionList, kSubWhenHeardList, kSubWeatherList, kSubMicEList,
                            kSubRdfList, kSubHurricaneList, kSubTcpList}) {
    StationListView list(*FindStationListMember(kind), effects, services);
    EXPECT_GT(list.lines().lineCount(), 0) << FourCCText(kind);
  }
  // The Mic-E list names the Mic-E message of its stations ("En Route" in the demo).
  StationListView micE(*FindStationListMember(kSubMicEList), effects, services);
  ASSERT_GT(micE.lines().lineCount(), 0);
  EXPECT_EQ(micE.ColumnTexts(*micE.StationOfLine(0))[10].rfind("Enroute", 0), 0u);
  // The moving stations leave tracks behind them.
  int moved = 0;
  for (const Station& s : rig.state.stations) moved += (s.speed > 0 && s.hasPosition()) ? 1 : 0;
  EXPECT_GE(moved, 6);
}

}  // namespace
}  // namespace korvane
