// The badges, port marks and list buttons are pictures of their own, apart
// from the APRS symbol icons.
#include "ui/program_icons.hpp"

#include <gtest/gtest.h>

#include "core/station.hpp"
#include "maps/symbol_icons.hpp"
#include "ui/lists_test_support.hpp"

namespace korvane {
namespace {

using testing_lists::RecordingCanvas;

// DrawProgramIcon returns whether it took the number, and the RecordingCanvas keeps what was
// drawn, so a number must be both accepted and visibly drawn at 16 and at 32 pixels.
TEST(ProgramIcons, EveryBadgePortAndButtonIsAPictureWithoutDigits) {
  const int icons[] = {BadgeIcon(badge::kUnknownSoftware), BadgeIcon(badge::kJava), BadgeIcon(badge::kWinCe),
                       BadgeIcon(badge::kPalm), BadgeIcon(badge::kNmeaNoFix), BadgeIcon(badge::kDeletedObjectFrom),
                       BadgeIcon(badge::kDeletedObjectTo), BadgeIcon(badge::kDirectionFinding),
                       BadgeIcon(badge::kTelemetry), BadgeIcon(badge::kGps), BadgeIcon(badge::kMicE),
                       BadgeIcon(badge::kStAtlas), BadgeIcon(badge::kGame), BadgeIcon(badge::kObject),
                       BadgeIcon(badge::kMac), BadgeIcon(badge::kWindows), BadgeIcon(badge::kXWindows),
                       BadgeIcon(50), kHfPortIcon, kVhfPortIcon, kTcpIpPortIcon, kMapButtonIcon,
                       kMessageButtonIcon};
  for (const int number : icons) {
    for (const int size : {16, 32}) {
      RecordingCanvas canvas;
      ASSERT_TRUE(DrawProgramIcon(canvas, number, {10, 20}, size)) << number;
      // One non-empty list is enough: the && makes this fail only when shapes, lines and texts are
      // all empty.
      EXPECT_FALSE(canvas.painted.empty() && canvas.lines.empty() && canvas.texts.empty()) << number;
      for (const auto& t : canvas.texts) {
        // A drawing that merely wrote its own number as text would pass the check above, but not
        // this one.
        EXPECT_EQ(t.text.find_first_of("0123456789"), std::string::npos) << number << " drew \"" << t.text << "\"";
      }
    }
  }
}

TEST(ProgramIcons, BadgesLieApartFromTheSymbolIcons) {
  for (int code = 1; code < 128; ++code) {
    const int icon = BadgeIcon(code);
    EXPECT_FALSE(icon >= kPrimaryIconBase && icon < kAlternateIconBase + 128) << code;
  }
  // The character '2' has the code 50, so a badge number made by adding the code to the symbol
  // base would land on that symbol's picture.
  EXPECT_NE(BadgeIcon(50), kPrimaryIconBase + '2') << "badge 50 is not the symbol /2";
  RecordingCanvas canvas;
  EXPECT_FALSE(DrawProgramIcon(canvas, kPrimaryIconBase + '2', {0, 0}, 16)) << "symbols are not drawn here";
}

}  // namespace
}  // namespace korvane
