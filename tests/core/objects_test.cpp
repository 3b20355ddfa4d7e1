#include "core/objects.hpp"

#include <gtest/gtest.h>

#include "core/decoder_handoffs.hpp"
#include "core/line_intake.hpp"
#include "core/station_table.hpp"
#include "support/core_fakes.hpp"

namespace korvane {
namespace {

constexpr std::int32_t kLeaderX = 64800000 - (72 * 360000 + 1 * 6000 + 45 * 100);
constexpr std::int32_t kLeaderY = 32400000 - (49 * 360000 + 3 * 6000 + 30 * 100);

class ObjectReports : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.state.settings.ownCallsign = "OWN";
    Own("OWN>APRS:!4800.00N/07000.00W-");
    ASSERT_EQ(FindStation(rig.state.stations, "OWN"), 0);
  }
  void Heard(std::string_view line, char port = 'V') {
    ProcessMonitoredLine(rig.context, line, FromPort::TncPort, port);
  }
  void Own(std::string_view line) { ProcessMonitoredLine(rig.context, line, FromPort::Program, '0'); }
  Station& At(std::string_view name) {
    const int i = FindStation(rig.state.stations, name);
    EXPECT_GE(i, 0) << name;
    return rig.state.stations[i < 0 ? 0 : i];
  }
  bool Exists(std::string_view name) { return FindStation(rig.state.stations, name) >= 0; }

  fakes::ReceptionRig rig;
};

TEST_F(ObjectReports, LiveObjectBecomesItsOwnStation) {
  Heard("N0CALL>APRS,WIDE*:;LEADER   *092345z4903.50N/07201.75W>088/036");
  const Station& o = At("LEADER");
  EXPECT_EQ(o.badgeCode, badge::kObject);
  EXPECT_EQ(o.longitude, kLeaderX);
  EXPECT_EQ(o.latitude, kLeaderY);
  EXPECT_EQ(o.course, 88);
  EXPECT_EQ(o.speed, 36);
  EXPECT_EQ(o.statusText, "Object created by N0CALL");
  EXPECT_EQ(o.objectState, '*');
  EXPECT_EQ(o.reportType, 'z') << "the time-stamp letter is character 17";
  EXPECT_EQ(o.symbolCode, '>');
  EXPECT_EQ(o.portCode, 'V');
  EXPECT_EQ(o.packetsHeard, 1u);

  const Station& sender = At("N0CALL");
  EXPECT_EQ(sender.longitude, 0) << "the sender is not moved by its object";
  EXPECT_EQ(sender.packetsHeard, 1u);

  // Heard again: last heard and packet count follow.
  rig.clock.Advance(120);
  Heard("N0CALL>APRS,WIDE*:;LEADER   *092345z4903.50N/07201.75W>088/036");
  EXPECT_EQ(At("LEADER").packetsHeard, 2u);
  EXPECT_EQ(At("LEADER").lastHeard, rig.clock.CurrentSeconds());
}

TEST_F(ObjectReports, KilledObjectKeepsItsPlace) {
  Heard("N0CALL>APRS:;LEADER   *092345z4903.50N/07201.75W>088/036");
  Heard("N0CALL>APRS:;LEADER   _092345z4910.00N/07210.00W>088/036");
  const Station& o = At("LEADER");
  EXPECT_EQ(o.objectState, '_');
  EXPECT_EQ(o.longitude, kLeaderX);
  EXPECT_EQ(o.latitude, kLeaderY);
}

TEST_F(ObjectReports, OtherStationsMayMoveAReceivedObject) {
  Heard("N0CALL>APRS:;LEADER   *092345z4903.50N/07201.75W>");
  Heard("N1CALL>APRS:;LEADER   *092345z4904.00N/07201.75W>");
  const Station& o = At("LEADER");
  EXPECT_EQ(o.latitude, 32400000 - (49 * 360000 + 4 * 6000));
  EXPECT_EQ(o.statusText, "Object created by N1CALL");
}

TEST_F(ObjectReports, OwnObjectsEchoedBackKeepTheirState) {
  Own("OWN>APRS:;MYOBJ    *092345z4903.50N/07201.75W>");
  Station& mine = At("MYOBJ");
  EXPECT_EQ(mine.objectState, 0) << "the program's own report sets no state";
  mine.objectState = kOwnObjectState;  // the transmit side is sending it

  Heard("OWN>APRS,WIDE*:;MYOBJ    *092345z4904.00N/07201.75W>");
  EXPECT_EQ(At("MYOBJ").objectState, '+');
  EXPECT_EQ(At("MYOBJ").latitude, 32400000 - (49 * 360000 + 4 * 6000)) << "own echo may move it";
}

// Objects are open to everyone, records of stations are not: an object named
// after a station, after the own station or after an own object must not
// take them over.
TEST_F(ObjectReports, TakeoverGuard) {
  Heard("W1AW>APRS:!4100.00N/07300.00W-Home");
  const Station before = At("W1AW");
  Own("OWN>APRS:;MYOBJ    *092345z4903.50N/07201.75W>");
  At("MYOBJ").objectState = kOwnObjectState;
  const std::int32_t myObjY = At("MYOBJ").latitude;

  struct Case {
    const char* name;
    const char* line;
  };
  const Case cases[] = {
      {"object named like a station", "N1CALL>APRS:;W1AW     *092345z4903.50N/07201.75W>"},
      {"object named like record 0", "N1CALL>APRS:;OWN      *092345z4903.50N/07201.75W>"},
      {"killed object named like a station", "N1CALL>APRS:;W1AW     _092345z4903.50N/07201.75W>"},
      {"foreign move of an own object", "N1CALL>APRS:;MYOBJ    *092345z4500.00N/07201.75W>"},
      {"foreign kill of an own object", "N1CALL>APRS:;MYOBJ    _092345z4500.00N/07201.75W>"},
      {"old form named like a station", "N1CALL>APRS:W1AW     *092345z4903.50N/07201.75W>"},
      {"item named like a station", "N1CALL>APRS:)W1AW!4903.50N/07201.75W>"},
      {"killed item named like a station", "N1CALL>APRS:)W1AW_4903.50N/07201.75W>"},
      {"item named like record 0", "N1CALL>APRS:)OWN!4903.50N/07201.75W>"},
      {"foreign move of an own object by an item", "N1CALL>APRS:)MYOBJ!4500.00N/07201.75W>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Heard(c.line);
    const Station& w = At("W1AW");
    EXPECT_EQ(w.latitude, before.latitude);
    EXPECT_EQ(w.longitude, before.longitude);
    EXPECT_EQ(w.badgeCode, before.badgeCode);
    EXPECT_EQ(w.statusText, before.statusText);
    EXPECT_EQ(w.objectState, 0);
    const Station& own = rig.state.stations[0];
    EXPECT_EQ(own.latitude, 32400000 - 48 * 360000);
    EXPECT_EQ(own.badgeCode, 0);
    EXPECT_EQ(own.statusText, "");
    EXPECT_EQ(At("MYOBJ").objectState, '+');
    EXPECT_EQ(At("MYOBJ").latitude, myObjY);
  }
  EXPECT_EQ(At("N1CALL").packetsHeard, std::size(cases)) << "the sender is still heard";
}

// An object or item named like a station before that station is heard
// takes the name first; the station's own position report then makes the
// record the station's (no object state, no object badge), and the squatter
// moves it no more. Each row: the squatter's first report, the station's
// own report, the squatter's next report.
TEST_F(ObjectReports, AStationsOwnReportTakesItsRecordBackFromAnObject) {
  struct Case {
    const char* name;
    const char* call;
    const char* squat;
    const char* own;
    const char* again;
  };
  const Case cases[] = {
      {"object, then a plain position", "W1AW", "K1SQT>APRS:;W1AW     *092345z4500.00N/07000.00W>",
       "W1AW>APRS:!4100.00N/07300.00W-Home", "K1SQT>APRS:;W1AW     *092345z4500.00N/07000.00W>"},
      {"item, then a messaging position", "W2AW", "K1SQT>APRS:)W2AW!4500.00N/07000.00W>",
       "W2AW>APRS:=4100.00N/07300.00W-Home", "K1SQT>APRS:)W2AW!4500.00N/07000.00W>"},
      {"object, then a time-stamped position; an item after", "W3AW",
       "K1SQT>APRS:;W3AW     *092345z4500.00N/07000.00W>", "W3AW>APRS:@092345z4100.00N/07300.00W-Home",
       "K1SQT>APRS:)W3AW!4500.00N/07000.00W>"},
      {"old-form object, then a plain position", "W4AW", "K1SQT>APRS:W4AW     *092345z4500.00N/07000.00W>",
       "W4AW>APRS:!4100.00N/07300.00W-Home", "K1SQT>APRS:W4AW     *092345z4500.00N/07000.00W>"},
      {"item, then a compressed position; an object after", "W5AW", "K1SQT>APRS:)W5AW!4500.00N/07000.00W>",
       "W5AW>APRS:!/5L!!<*e7>7P[", "K1SQT>APRS:;W5AW     *092345z4500.00N/07000.00W>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Heard(c.squat);
    ASSERT_TRUE(IsObjectRecord(At(c.call)));
    Heard(c.own);
    const Station after = At(c.call);
    EXPECT_FALSE(IsObjectRecord(after));
    EXPECT_EQ(after.objectState, 0);
    EXPECT_EQ(after.badgeCode, 0);
    EXPECT_EQ(after.statusText, "") << "the object's text went with it";
    EXPECT_NE(after.latitude, 32400000 - 45 * 360000) << "the station's own position";
    EXPECT_LE(after.trackCount, 1) << "no track point of the object's";
    Heard(c.again);
    const Station& w = At(c.call);
    EXPECT_EQ(w.latitude, after.latitude) << "the squatter no longer moves it";
    EXPECT_EQ(w.longitude, after.longitude);
    EXPECT_FALSE(IsObjectRecord(w));
  }
}

TEST_F(ObjectReports, OlderFormWithoutDataType) {
  Heard("N0CALL>APRS:LEADER2  *092345z4903.50N/07201.75W>");
  const Station& o = At("LEADER2");
  EXPECT_EQ(o.badgeCode, badge::kObject);
  EXPECT_EQ(o.objectState, '*');
  EXPECT_EQ(o.longitude, kLeaderX);
  EXPECT_EQ(o.latitude, kLeaderY);
  EXPECT_EQ(o.reportType, 'z');
  EXPECT_EQ(o.statusText, "Object created by N0CALL");
  EXPECT_TRUE(IsOldObjectField("LEADER2  *092345z4903.50N/07201.75W>"));
  EXPECT_FALSE(IsOldObjectField("LEADER2  :092345z4903.50N/07201.75W>"));
  EXPECT_FALSE(IsOldObjectField("LEADER2  *092345z4903.50X/07201.75W>"));
  EXPECT_FALSE(IsOldObjectField("LEADER2  *"));
}

TEST_F(ObjectReports, RejectedNamesAndItemsCreateNothing) {
  // Object names may hold "." and spaces; control bytes and bytes of 128
  // or more make no name.
  Heard("N0CALL>APRS:;BAD\x01NAME *092345z4903.50N/07201.75W>");
  EXPECT_LT(FindObjectStation(rig.state.stations, "BAD\x01NAME"), 0);
  EXPECT_FALSE(Exists("BAD"));
  // An item name has 3 to 9 bytes before its "!" or "_".
  Heard("N0CALL>APRS:)AB!4903.50N/07201.75WA");
  EXPECT_FALSE(Exists("AB"));
  EXPECT_FALSE(Exists("AB!"));
  EXPECT_EQ(At("N0CALL").packetsHeard, 2u);
  EXPECT_EQ(At("N0CALL").longitude, 0);
  // Fields cut short read nothing past their ends.
  Heard("N0CALL>APRS:;SHORT");
  Heard("N0CALL>APRS:;");
  EXPECT_EQ(At("N0CALL").packetsHeard, 4u);
}

TEST(ObjectNames, CutAtTheFirstSpace) {
  EXPECT_EQ(ObjectNameOf("LEADER   "), "LEADER");
  EXPECT_EQ(ObjectNameOf("ABCDEFGHIJK"), "ABCDEFGHI");
  EXPECT_EQ(ObjectNameOf("A B"), "A");
  EXPECT_EQ(ObjectNameOf(""), "");
}

}  // namespace
}  // namespace korvane
