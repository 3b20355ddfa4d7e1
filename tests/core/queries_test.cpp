#include "core/queries.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/line_intake.hpp"
#include "support/core_fakes.hpp"
#include "support/outgoing_reports_fake.hpp"

namespace korvane {
namespace {

constexpr double kMilesPerDegree = 69.10;

class GeneralQueries : public ::testing::Test {
 protected:
  void SetUp() override { rig.state.settings.ownCallsign = "OWN"; }
  void Line(std::string_view line, char port, FromPort from = FromPort::TncPort) {
    ProcessMonitoredLine(rig.context, line, from, port);
  }
  RequestFlags Flags(bool hf, bool vhf, bool tcp) { return RequestFlags{hf, vhf, tcp}; }
  fakes::ReceptionRig rig;
};

TEST_F(GeneralQueries, PositionQueryFlagsByPort) {
  struct Case {
    char port;
    RequestFlags flags;
  };
  const Case cases[] = {
      {'V', Flags(false, true, false)}, {'2', Flags(false, true, false)},
      {'H', Flags(true, false, false)}, {'1', Flags(true, false, false)},
      {'T', Flags(false, false, true)}, {'3', Flags(false, false, true)},
      {'-', Flags(true, true, true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.port);
    rig.state.positionNow = {};
    Line("N0CALL>APRS:?APRS?", c.port);
    EXPECT_EQ(rig.state.positionNow, c.flags);
    EXPECT_EQ(rig.state.weatherNow, RequestFlags{});
  }
}

TEST_F(GeneralQueries, OnlyQueriesHeardFromOthersOnAPortAnswer) {
  // A replayed log or the start-up file (fromPort 0) is history: no transmission.
  Line("N0CALL>APRS:?APRS?", '0', FromPort::Program);
  Line("N0CALL>APRS:?WX?", '0', FromPort::Program);
  EXPECT_EQ(rig.state.positionNow, RequestFlags{});
  EXPECT_EQ(rig.state.weatherNow, RequestFlags{});
  // The program's own query echoed back.
  Line("OWN>APRS,WIDE*:?APRS?", 'V');
  Line("OWN>APRS,WIDE*:?WX?", 'V');
  EXPECT_EQ(rig.state.positionNow, RequestFlags{});
  EXPECT_EQ(rig.state.weatherNow, RequestFlags{});
  // Other keys do nothing.
  Line("N0CALL>APRS:?IGATE?", 'V');
  EXPECT_EQ(rig.state.positionNow, RequestFlags{});

  Line("N0CALL>APRS:?WX?", 'V');
  EXPECT_EQ(rig.state.weatherNow, Flags(false, true, false));
  EXPECT_EQ(rig.state.positionNow, RequestFlags{});
}

TEST_F(GeneralQueries, AreaQueryAnswersInsideItsRadiusOnly) {
  struct Case {
    const char* name;
    double milesNorth;
    FromPort from;
    const char* source;
    RequestFlags flags;
    bool sound;
  };
  const Case cases[] = {
      {"150 miles away", 150.5, FromPort::TncPort, "N0CALL", Flags(false, true, false), true},
      {"250 miles away", 250.5, FromPort::TncPort, "N0CALL", RequestFlags{}, false},
      {"150 miles, replayed", 150.5, FromPort::Program, "N0CALL", RequestFlags{}, false},
      {"150 miles, own query echoed", 150.5, FromPort::TncPort, "OWN", RequestFlags{}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rig.state.positionNow = {};
    rig.effects.Forget();
    rig.state.settings.ownPosition = PointFromDegrees(34.0 + c.milesNorth / kMilesPerDegree, -117.0);
    Line(std::string(c.source) + ">APRS:?APRS?34.000,-117.00,200", 'V', c.from);
    EXPECT_EQ(rig.state.positionNow, c.flags);
    const auto events = rig.effects.SoundEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), sound_event::kSelectiveQuery), c.sound ? 1 : 0);
    ASSERT_EQ(rig.effects.queriedAreas.size(), 1u);
    EXPECT_EQ(rig.effects.queriedAreas[0].first, PointFromDegrees(34.0, -117.0));
    EXPECT_EQ(rig.effects.queriedAreas[0].second, 200);
  }
}

// An area query off the globe or with no positive radius is ignored: no
// flags, no sound, no area marked (and no overflow converting it).
TEST_F(GeneralQueries, AreaQueriesOffTheGlobeAreIgnored) {
  struct Case {
    const char* name;
    const char* field;
    bool answered;
  };
  const Case cases[] = {
      {"latitude far beyond", "?APRS?999999,0000000,1", false},
      {"latitude just beyond", "?APRS?90.001,-117.00,200", false},
      {"longitude beyond", "?APRS?34.000,-180.01,200", false},
      {"longitude far beyond", "?APRS?34.000,9999999,200", false},
      {"radius 0", "?APRS?34.000,-117.00,0", false},
      {"negative radius", "?APRS?34.000,-117.00,-50", false},
      {"not a number", "?APRS?nan000,-117.00,200", false},
      {"infinite", "?APRS?inf000,-117.00,200", false},
      // Found by fuzzing: a centre beyond the poles overflowed the conversion to a point.
      {"the fuzzer's centre beyond the pole", "?APRS?990005,5,),073,123", false},
      {"on the pole, at the antimeridian", "?APRS?90.000,-180.00,9000", true},
      {"an ordinary area", "?APRS?34.000,-117.00,200", true},
  };
  rig.state.settings.ownPosition = PointFromDegrees(34.5, -117.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ParseGeneralQuery(c.field).area.has_value()) << "the geographic form";
    rig.state.positionNow = {};
    rig.effects.Forget();
    Line(std::string("N0CALL>APRS:") + c.field, 'V');
    EXPECT_EQ(rig.effects.queriedAreas.size(), c.answered ? 1u : 0u);
    EXPECT_EQ(rig.state.positionNow, c.answered ? Flags(false, true, false) : RequestFlags{});
  }
}

TEST(GeneralQueryParse, Forms) {
  struct Case {
    const char* name;
    const char* field;
    GeneralQuery query;
  };
  const Case cases[] = {
      {"plain", "?APRS?", {"APRS", std::nullopt}},
      {"weather", "?WX?", {"WX  ", std::nullopt}},
      {"area", "?APRS?34.000,-117.00,200", {"APRS", QueryArea{34.0, -117.0, 200}}},
      {"area with a plus sign", "?APRS?+34.00,+117.00,050", {"APRS", QueryArea{34.0, 117.0, 50}}},
      {"commas elsewhere are no area", "?APRS?34.0,-117.00,200", {"APRS", std::nullopt}},
      {"cut short", "?AP", {"AP", std::nullopt}},
      {"empty", "", {"", std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseGeneralQuery(c.field), c.query);
  }
}

class MessageQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.state.settings.ownCallsign = "OWN";
    rig.state.settings.ownStatusText = "On the air until 2200";
    ProcessMonitoredLine(rig.context, "OWN>APRS:!4800.00N/07000.00W-", FromPort::Program, '0');
    ProcessMonitoredLine(rig.context, "OWN>APRS:;OBJ1     *092345z4903.50N/07201.75W>", FromPort::Program, '0');
    ProcessMonitoredLine(rig.context, "OWN>APRS:;OBJ2     *092345z4903.50N/07201.75W>", FromPort::Program, '0');
    rig.state.stations[1].objectState = '+';  // OBJ1 is being transmitted, OBJ2 not
  }
  MessageQueryResult Ask(std::string_view text, std::string_view header = "N0CALL>APRS,WIDE*") {
    return AnswerMessageQuery(rig.state, out, "N0CALL", header, text, 'V');
  }
  fakes::ReceptionRig rig;
  fakes::RecordingOutgoingReports out;
};

TEST_F(MessageQueries, PingAndVersionReplies) {
  EXPECT_EQ(Ask("?PING?"), MessageQueryResult::Answered);
  EXPECT_EQ(Ask("?VER?"), MessageQueryResult::Answered);
  using M = fakes::RecordingOutgoingReports::Message;
  EXPECT_EQ(out.messages, (std::vector<M>{{"N0CALL", "PATH= N0CALL>APRS,WIDE*", 'V'},
                                          {"N0CALL", "Korvane V2.2.7 Compiled Apr  2 1999", 'V'}}));
  EXPECT_EQ(rig.state.positionNow, RequestFlags{});
}

TEST_F(MessageQueries, EchoedHeaderCarriesNoControlBytes) {
  Ask("?PING?", std::string_view("N0CALL>APRS,\x1b\x03WIDE*\r\x7f\xe9", 22));
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].text, "PATH= N0CALL>APRS,WIDE*\x7f\xe9");
  EXPECT_EQ(PathReplyText(std::string_view("\0\x1f", 2)), "PATH= ");
}

TEST_F(MessageQueries, AprsQueriesBySixthCharacter) {
  struct Case {
    const char* text;
    std::vector<char> statusPorts;
    std::vector<std::pair<int, char>> objects;
    std::size_t messages;
  };
  const Case cases[] = {
      {"?APRS?", {'V'}, {{1, 'V'}}, 0}, {"?APRSO", {}, {{1, 'V'}}, 0}, {"?APRSP", {}, {}, 0},
      {"?APRSS", {'V'}, {}, 0},         {"?APRST", {}, {}, 1},         {"?APRSD", {}, {}, 0},
      {"?APRS", {}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    out = {};
    rig.state.positionNow = {};
    EXPECT_EQ(Ask(c.text), MessageQueryResult::Answered);
    EXPECT_EQ(rig.state.positionNow, (RequestFlags{false, true, false}));
    EXPECT_EQ(out.statusPorts, c.statusPorts);
    EXPECT_EQ(out.objects, c.objects);
    EXPECT_EQ(out.messages.size(), c.messages);
  }
  // A status text shorter than 9 characters is not sent for "?APRS?".
  out = {};
  rig.state.settings.ownStatusText = "Short";
  Ask("?APRS?");
  EXPECT_TRUE(out.statusPorts.empty());
  EXPECT_EQ(out.objects.size(), 1u);
}

TEST_F(MessageQueries, OrdinaryTextsAreNoQueries) {
  EXPECT_EQ(Ask("Hello"), MessageQueryResult::NotAQuery);
  EXPECT_EQ(Ask("?HELP"), MessageQueryResult::NotAQuery);
  EXPECT_EQ(Ask(""), MessageQueryResult::NotAQuery);
  EXPECT_TRUE(out.messages.empty());
  EXPECT_EQ(rig.state.positionNow, RequestFlags{});
}

}  // namespace
}  // namespace korvane
