#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/reception_effects.hpp"
#include "core/reception_state.hpp"
#include "devices/df/circle_fit_drawing.hpp"
#include "devices/df/direction_finding_marks.hpp"
#include "devices/df/direction_finding_reader.hpp"
#include "maps/transcript_canvas.hpp"
#include "platform/clock.hpp"

namespace korvane {
namespace {

using testing::TranscriptCanvas;

TEST(ParseDirectionFindingLine, TheThreeForms) {
  struct Row {
    const char* text;
    std::optional<DirectionFindingLine> line;
  };
  const Row rows[] = {
      {"%123/7", DirectionFindingLine{123, 7}},
      {"%123.4/6", DirectionFindingLine{123, 6}},
      {"123", DirectionFindingLine{123, 7}},
      {"% 45/ 3", DirectionFindingLine{45, 3}},
      {"%-10/9", DirectionFindingLine{-10, 9}},
      {"%123/", std::nullopt},    // too short for the first form
      {"%12/34", std::nullopt},   // "/" in neither place
      {"1234", std::nullopt},     // goes to the line intake
      {"12a", std::nullopt},
      {"", std::nullopt},
      {"%abc/x", DirectionFindingLine{0, 0}},  // digits stop the number at once
  };
  for (const Row& r : rows) EXPECT_EQ(ParseDirectionFindingLine(r.text), r.line) << r.text;
}

TEST(TrueBearing, CourseAddedWithinACircle) {
  struct Row {
    std::int16_t bearing, course, expected;
  };
  const Row rows[] = {{300, 90, 30}, {270, 90, 360}, {123, 0, 123}, {123, 360, 123}, {10, 359, 9}, {0, 1, 1}};
  for (const Row& r : rows) EXPECT_EQ(TrueBearing(r.bearing, r.course), r.expected) << r.bearing << "+" << r.course;
  EXPECT_EQ(BearingLineOffset(0), (PixelOffset{0, -1000}));
  EXPECT_EQ(BearingLineOffset(90), (PixelOffset{1000, 0}));
  EXPECT_EQ(BearingLineOffset(180).dy, 1000);
  EXPECT_EQ(BearingPenSize(3), 1);
  EXPECT_EQ(BearingPenSize(5), 2);
  EXPECT_EQ(BearingPenSize(9), 3);
  EXPECT_EQ(BearingPenSize(200), 1);
}

class ReaderTest : public ::testing::Test {
 protected:
  // Every position shows at its internal x / 1000, y / 1000.
  BearingLineTarget Target(TranscriptCanvas& canvas, bool keep = false) {
    return BearingLineTarget{canvas, [](std::int32_t x, std::int32_t y) { return std::optional<Point>(Point{.h = x / 1000, .v = y / 1000}); }, keep};
  }
  DirectionFindingState state;
};

TEST_F(ReaderTest, LinesWithACourseReplaceEachOtherInTheInvertingMode) {
  TranscriptCanvas first;
  BearingLineTarget t1 = Target(first);
  ASSERT_TRUE(ReadDirectionFindingLine(state, "%090/7", 100'000, 200'000, 90, &t1));
  EXPECT_EQ(state.lastBearing, 180);
  EXPECT_EQ(state.lastQuality, 7);
  EXPECT_EQ(first.With("line ").size(), 1u);  // nothing to remove yet
  EXPECT_NE(first.First("pen invert"), -1);
  EXPECT_EQ(state.remembered, (RememberedBearingLine{100'000, 200'000, PixelOffset{0, 1000}}));

  TranscriptCanvas second;
  BearingLineTarget t2 = Target(second);
  ASSERT_TRUE(ReadDirectionFindingLine(state, "%010/5", 150'000, 250'000, 90, &t2));
  const std::vector<std::string> lines = second.With("line ");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 13), "line 100,1200");      // the old line again, which removes it
  EXPECT_NE(lines[0].find("w3"), std::string::npos);       // with the old quality's pen
  EXPECT_NE(lines[1].find("w2"), std::string::npos);       // the new one with its own
  EXPECT_EQ(second.log.back(), "pen copy");
}

TEST_F(ReaderTest, LinesWithoutACourseStayAndCapsLockKeepsBoth) {
  TranscriptCanvas canvas;
  BearingLineTarget t = Target(canvas);
  ASSERT_TRUE(ReadDirectionFindingLine(state, "123", 100'000, 100'000, 0, &t));
  EXPECT_EQ(state.remembered, RememberedBearingLine{});
  ASSERT_TRUE(ReadDirectionFindingLine(state, "200", 100'000, 100'000, 0, &t));
  EXPECT_EQ(canvas.With("line ").size(), 2u);  // neither removed the other

  TranscriptCanvas kept;
  BearingLineTarget k = Target(kept, true);
  state.remembered = {100'000, 100'000, PixelOffset{10, 10}};
  ASSERT_TRUE(ReadDirectionFindingLine(state, "%045/8", 100'000, 100'000, 90, &k));
  const std::vector<std::string> lines = kept.With("line ");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(testing::HexColour(TextPaletteColour(6))), std::string::npos);  // old in blue
  EXPECT_NE(lines[1].find(testing::HexColour(TextPaletteColour(3))), std::string::npos);  // new in red
  EXPECT_EQ(kept.First("pen invert"), -1);
}

TEST_F(ReaderTest, NoFrontMapStillKeepsTheBearingAndOtherLinesChangeNothing) {
  ASSERT_TRUE(ReadDirectionFindingLine(state, "%123/4", 5, 5, 0, nullptr));
  EXPECT_EQ(state.lastBearing, 123);
  EXPECT_FALSE(ReadDirectionFindingLine(state, "hello", 5, 5, 0, nullptr));
  EXPECT_EQ(state.lastBearing, 123);
  EXPECT_EQ(state.lastQuality, 4);
}

class MarksTest : public ::testing::Test {
 protected:
  MarksTest() { effects.beep = [this] { ++beeps; }; effects.drawStation = [this](int i) { drawn.push_back(i); }; }
  ReceptionState reception{ReceptionCapacities{}};
  NullReceptionEffects receptionEffects;
  ManualClock clock{1000};
  ReceptionContext context{reception, receptionEffects, clock};
  DirectionFindingState state;
  DfMarkEffects effects;
  int beeps = 0;
  std::vector<int> drawn;
};

TEST_F(MarksTest, BearingObjectsCountToRdf999AndStartAgain) {
  state.bearingObjectCounter = 999;
  const int a = MakeBearingObject(state, context, 1000, 2000, 45, 300, effects);
  ASSERT_GE(a, 0);
  const Station& s = reception.stations[a];
  EXPECT_EQ(s.callsign.view(), "RDF_999");
  EXPECT_EQ(s.symbolCode, '\\');
  EXPECT_EQ(s.badgeCode, badge::kDirectionFinding);
  EXPECT_EQ(s.objectState, '=');
  EXPECT_EQ(s.dfBearing, 45);
  EXPECT_EQ(s.dfQuality, 200);
  EXPECT_EQ(s.altitude, 300);
  EXPECT_EQ(s.dfTime, 1000u);
  EXPECT_EQ(state.bearingObjectCounter, 0);
  const int b = MakeBearingObject(state, context, 1000, 2000, 90, std::nullopt, effects);
  EXPECT_EQ(reception.stations[b].callsign.view(), "RDF_000");
  EXPECT_EQ(beeps, 2);
  EXPECT_EQ(drawn, (std::vector<int>{a, b}));
  EXPECT_EQ(MakeBearingObject(state, context, -1, 2000, 90, std::nullopt, effects), -1);
  EXPECT_EQ(beeps, 2);  // a negative coordinate stops silently
}

TEST_F(MarksTest, PointMarksAreNamedAfterTheBaseCallAndFoundByTheFit) {
  struct Row {
    const char* call;
    const char* base;
    const char* first;
  };
  const Row rows[] = {{"N0XYZ-9", "N0XYZ", "(XYZ)A0"}, {"K1-5", "K1", "(K1_)A0"}, {"VERYLONGCALL", "VERYLO", "(YLO)A0"},
                      {"", "", "(___)A0"}};
  for (const Row& r : rows) {
    EXPECT_EQ(BaseCallsign(r.call), r.base) << r.call;
    EXPECT_EQ(PointMarkName(BaseCallsign(r.call), 'A', '0'), r.first) << r.call;
  }
  for (int i = 0; i < 11; ++i) ASSERT_GE(MakePointMark(state, context, "N0XYZ-9", 100 + i, 200, 0, effects), 0);
  EXPECT_GE(reception.stations.Lookup("(XYZ)A9"), 0);
  EXPECT_EQ(reception.stations.Lookup("(XYZ)A0"), 0);  // after 9 the digit starts again at 0, reusing it
  EXPECT_EQ(reception.stations[0].longitude, 110);
  EXPECT_EQ(CollectPointMarks(reception.stations).size(), 10u);
}

TEST(PlanCircleFit, MarksOnAKnownCircleGiveItsCentre) {
  // Four marks on a circle of radius 50 000 around (1 000 000, 2 000 000).
  const std::vector<InternalPoint> marks = {{1'050'000, 2'000'000}, {1'000'000, 2'050'000}, {950'000, 2'000'000},
                                            {1'000'000, 1'950'000}};
  const CircleFitPlan plan = PlanCircleFit(marks);
  EXPECT_EQ(plan.chords.size(), 3u);
  EXPECT_EQ(plan.midpoints[0], (InternalPoint{1'025'000, 2'025'000}));
  ASSERT_EQ(plan.centres.size(), 2u);
  for (const CircleFitCentre& c : plan.centres) {
    EXPECT_NEAR(c.centre.x, 1'000'000, 1);
    EXPECT_NEAR(c.centre.y, 2'000'000, 1);
    EXPECT_NEAR(c.radius, 50'000, 1);
  }
}

TEST(PlanCircleFit, TooFewTooManyAndParallelBisectors) {
  EXPECT_TRUE(PlanCircleFit({{1, 1}, {2, 2}}).chords.empty());
  std::vector<InternalPoint> fifteen;
  for (int i = 0; i < 15; ++i) fifteen.push_back({1000 * i + 1, 1000 * (i % 3) + 1});
  EXPECT_TRUE(PlanCircleFit(fifteen).chords.empty());
  // Marks on a straight line: the bisectors are parallel, no centre.
  EXPECT_TRUE(PlanCircleFit({{1000, 1000}, {2000, 2000}, {3000, 3000}}).centres.empty());
  // Nearly on a line: a centre far beyond the 32-bit range is skipped, not converted.
  EXPECT_TRUE(PlanCircleFit({{1000, 1000}, {2'000'000'000, 1001}, {2'100'000'000, 1000}}).centres.size() <= 1u);
}

TEST(DrawCircleFit, ShrinksInTheInvertingModeAndEndsRed) {
  const CircleFitPlan plan = PlanCircleFit({{1'050'000, 2'000'000}, {1'000'000, 2'050'000}, {950'000, 2'000'000}});
  ASSERT_EQ(plan.centres.size(), 1u);
  TranscriptCanvas canvas;
  int ticks = 0;
  DrawCircleFit(plan, canvas, [](std::int32_t x, std::int32_t y) { return std::optional<Point>(Point{.h = x / 1000, .v = y / 1000}); },
                [&ticks](int t) { ticks += t; });
  EXPECT_EQ(ticks, kCircleShrinkSteps * kCircleShrinkTicks);
  // Two chord midpoints, the circle, 36 inverted ellipses and the final one.
  EXPECT_EQ(canvas.With("frameoval ").size(), 2u + 1u + 2u * kCircleShrinkSteps + 1u);
  EXPECT_NE(canvas.With("frameoval ").back().find(testing::HexColour(TextPaletteColour(3))), std::string::npos);
  EXPECT_EQ(canvas.log.back(), "pen copy");
}

}  // namespace
}  // namespace korvane
