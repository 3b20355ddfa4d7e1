// "Simulate...": the pace of the replay against a fake second tick.
#include <gtest/gtest.h>

#include "app/logging_fakes.hpp"
#include "app/replay/simulation.hpp"

namespace korvane {
namespace {

using testing::CountingBeeper;
using testing::RecordingReplayTargets;

// Replays short texts through a Simulation and counts, tick by tick, how many lines reach the
// recording targets. Start loads a text, each second event then takes the next batch, and the tick
// that uses up the text beeps three times and stops the run. The batch is five lines, or one
// hundred while a fast modifier is held. Lines are numbered from 1, so a test can tell which were
// taken first and last.
std::string NumberedLines(int count, const char* end) {
  std::string data;
  for (int i = 1; i <= count; ++i) data += "K1ABC>APRS:>line " + std::to_string(i) + end;
  return data;
}

class SimulationTest : public ::testing::Test {
 protected:
  // The shell's second event, as the one-second tick calls it.
  void Second(ReplayModifiers modifiers = {}) { simulation.OnSecondEvent(modifiers); }

  // The targets and the beeper are declared before the simulation because it is constructed with
  // them.
  RecordingReplayTargets intake;
  CountingBeeper beeper;
  Simulation simulation{intake, beeper};
};

TEST_F(SimulationTest, TwelveLinesNeedThreeSecondsAndEndWithThreeBeeps) {
  simulation.Start(NumberedLines(12, "\r\n"));
  Second();
  EXPECT_EQ(intake.monitored.size(), 5u);
  EXPECT_EQ(beeper.beeps, 0);
  Second();
  EXPECT_EQ(intake.monitored.size(), 10u);
  EXPECT_TRUE(simulation.running());
  // Twelve lines go 5, 5, 2. The end is noticed in the same tick that takes the last two, so no
  // fourth tick is needed for the beeps.
  Second();
  EXPECT_EQ(intake.monitored.size(), 12u);
  EXPECT_EQ(beeper.beeps, 3);
  EXPECT_FALSE(simulation.running());
  Second();  // idle: nothing more
  EXPECT_EQ(intake.monitored.size(), 12u);
  EXPECT_EQ(beeper.beeps, 3);
  EXPECT_EQ(intake.monitored.front(), (testing::TakenLine{"K1ABC>APRS:>line 1", '2'}));
  EXPECT_EQ(intake.monitored.back(), (testing::TakenLine{"K1ABC>APRS:>line 12", '2'}));
}

TEST_F(SimulationTest, EachFastModifierTakesOneHundredLinesASecond) {
  struct Case {
    const char* name;
    ReplayModifiers modifiers;
  };
  const Case cases[] = {
      {"Caps Lock", {true, false, false}},
      {"command modifier", {false, true, false}},
      {"right mouse button", {false, false, true}},
  };
  for (const Case& c : cases) {
    // Fresh objects for each case let the counts start at zero.
    RecordingReplayTargets lines;
    CountingBeeper beeps;
    Simulation fast(lines, beeps);
    fast.Start(NumberedLines(250, "\r"));
    fast.OnSecondEvent(c.modifiers);
    EXPECT_EQ(lines.monitored.size(), 100u) << c.name;
    // The modifiers are read anew on each tick: releasing them drops the pace to five at once. The
    // total runs 100, 105, 205 and then 250, because the last fast tick finds just 45 lines left.
    fast.OnSecondEvent({});
    EXPECT_EQ(lines.monitored.size(), 105u) << c.name;
    fast.OnSecondEvent(c.modifiers);
    fast.OnSecondEvent(c.modifiers);
    EXPECT_EQ(lines.monitored.size(), 250u) << c.name;
    EXPECT_EQ(beeps.beeps, 3) << c.name;
  }
}

TEST(ReplayModifiers, ControlStandsInForCapsLockOnlyWhereItCannotBeRead) {
  struct Case {
    const char* name;
    // In the rows below the second KeyState value is Control and the fourth is Caps Lock, where
    // nullopt means it cannot be read. A readable Caps Lock that is up therefore makes Control
    // count for nothing.
    KeyState keys;
    ModifierFlags flags;
    bool fast;
  };
  ModifierFlags command;
  command.command = true;
  ModifierFlags right;
  right.rightButton = true;
  const Case cases[] = {
      {"nothing held", KeyState{}, ModifierFlags{}, false},
      {"Caps Lock down", KeyState{false, false, false, true}, ModifierFlags{}, true},
      {"Caps Lock readable and up, Control down", KeyState{false, true, false, false}, ModifierFlags{}, false},
      {"Caps Lock unreadable, Control down", KeyState{false, true, false, std::nullopt}, ModifierFlags{}, true},
      {"Caps Lock unreadable, Control up", KeyState{true, false, true, std::nullopt}, ModifierFlags{}, false},
      {"command modifier", KeyState{}, command, true},
      {"right mouse button", KeyState{}, right, true},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplayModifiersOf(c.keys, c.flags).Fast(), c.fast) << c.name;
}

TEST_F(SimulationTest, HeaderAndShortLinesAreSkippedButUseTheirTurn) {
  simulation.Start(
      ">K1ABC>APRS:>a program line\r"
      "abc\r"
      "\r"
      "K1ABC>APRS\r"           // 10 characters: too short
      "K1ABC>APRS:\r"          // 11 characters: taken
      "K1ABC>APRS:>sixth\r");
  // The header, the three short lines and the 11-character line use up the five turns of this
  // tick, so one line arrives and the sixth waits for the next second.
  Second();
  ASSERT_EQ(intake.monitored.size(), 1u);
  EXPECT_EQ(intake.monitored[0].line, "K1ABC>APRS:");
  Second();
  ASSERT_EQ(intake.monitored.size(), 2u);
  EXPECT_EQ(intake.monitored[1].line, "K1ABC>APRS:>sixth");
  EXPECT_EQ(beeper.beeps, 3);
}

TEST_F(SimulationTest, LineEndsOfEveryKindAndAMissingLastEnd) {
  simulation.Start("K1ABC>APRS:>cr only\rK1ABC>APRS:>crlf\r\nK1ABC>APRS:>lf only\nK1ABC>APRS:>last");
  // Four lines stay under the five of one tick, and the last is taken although the text stops
  // without a line end.
  Second();
  ASSERT_EQ(intake.monitored.size(), 4u);
  EXPECT_EQ(intake.monitored[0].line, "K1ABC>APRS:>cr only");
  EXPECT_EQ(intake.monitored[1].line, "K1ABC>APRS:>crlf");
  EXPECT_EQ(intake.monitored[2].line, "K1ABC>APRS:>lf only");
  EXPECT_EQ(intake.monitored[3].line, "K1ABC>APRS:>last");
}

TEST_F(SimulationTest, LongLinesAreCutTo256Characters) {
  // The line has 12 + 400 = 412 characters. The 156 beyond the limit are dropped and do not come
  // back as a line of their own, so the second line taken is the next one in the text.
  const std::string longLine = "K1ABC>APRS:>" + std::string(400, 'x');
  simulation.Start(longLine + "\r\nK1ABC>APRS:>next\r\n");
  Second();
  ASSERT_EQ(intake.monitored.size(), 2u);
  EXPECT_EQ(intake.monitored[0].line, longLine.substr(0, 256));
  EXPECT_EQ(intake.monitored[1].line, "K1ABC>APRS:>next");
}

TEST_F(SimulationTest, StartingAgainDiscardsTheRunningSimulation) {
  simulation.Start(NumberedLines(20, "\r"));
  Second();
  simulation.Start("W1XYZ>APRS:>other file\r");
  Second();
  // Five lines came from the first text and one from the second; the other fifteen of the first
  // are gone.
  ASSERT_EQ(intake.monitored.size(), 6u);
  EXPECT_EQ(intake.monitored[5].line, "W1XYZ>APRS:>other file");
  EXPECT_EQ(beeper.beeps, 3);  // only the second one ended
}

TEST_F(SimulationTest, UnreadableFileStartsNothing) {
  simulation.Start(NumberedLines(20, "\r"));
  // A failed load also stops the simulation that was running. Its twenty lines are dropped without
  // the closing beeps.
  EXPECT_FALSE(simulation.StartFromFile("/nonexistent/korvane/sim.log"));
  EXPECT_FALSE(simulation.running());
  Second();
  EXPECT_TRUE(intake.monitored.empty());
  EXPECT_EQ(beeper.beeps, 0);
}

TEST_F(SimulationTest, EmptyFileEndsAtTheFirstSecond) {
  simulation.Start("");
  // An empty text still counts as running until a tick finds nothing to take.
  EXPECT_TRUE(simulation.running());
  Second();
  EXPECT_FALSE(simulation.running());
  EXPECT_EQ(beeper.beeps, 3);
}

}  // namespace
}  // namespace korvane
