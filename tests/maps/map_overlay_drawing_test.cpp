#include "maps/map_overlay_drawing.hpp"

#include <gtest/gtest.h>

#include "maps/map_palette.hpp"
#include "maps/transcript_canvas.hpp"

namespace korvane {
namespace {

using testing::HexColour;
using testing::TranscriptCanvas;

MapView TestView() {
  MapView view;
  view.SetContent({.top = 0, .left = 0, .bottom = 100, .right = 100});
  view.SetEdges(1000000, 1010000, 1000000, 1010000);  // 100 units a pixel
  return view;
}

InternalPoint At(int h, int v) { return {1000000 + h * 100, 1000000 + v * 100}; }

TEST(OverlayDrawing, NothingWhenTheStartIsNotVisible) {
  const MapView view = TestView();
  TranscriptCanvas canvas;
  EXPECT_FALSE(DrawMapLine(canvas, view, At(-5000, 0), At(10, 10)));
  EXPECT_FALSE(DrawMapText(canvas, view, At(0, 9000), "x", TextAlign::Left));
  EXPECT_TRUE(canvas.log.empty());
  EXPECT_TRUE(DrawMapLine(canvas, view, At(10, 10), At(-5000, 10), {2, 3}));
  EXPECT_EQ(canvas.With("line").back(), "line -5000,10 " + HexColour(TextPaletteColour(3)) + " w2");
}

TEST(OverlayDrawing, TextAlignmentAndLineStyles) {
  const MapView view = TestView();
  TranscriptCanvas canvas;
  DrawMapText(canvas, view, At(50, 50), "abcd", TextAlign::Centre);
  DrawMapText(canvas, view, At(50, 60), "abcd", TextAlign::Right);
  const auto texts = canvas.With("text");
  EXPECT_EQ(texts[0].substr(0, 17), "text 'abcd' 38,50");
  EXPECT_EQ(texts[1].substr(0, 17), "text 'abcd' 26,60");
  struct Case {
    int style;
    std::string expected;
  };
  for (const Case& c : {Case{5, " w2"}, Case{8, " w3"}, Case{-2, HexColour(TextPaletteColour(3)) + " w1"},
                        Case{-1, HexColour(TextPaletteColour(6)) + " w1"}, Case{0, " w1"}}) {
    TranscriptCanvas one;
    DrawMapLineBy(one, view, At(10, 10), {5, 0}, c.style);
    const std::string line = one.With("line")[0];
    EXPECT_EQ(line.substr(line.size() - c.expected.size()), c.expected) << c.style;
  }
}

TEST(OverlayDrawing, ShadowPassIsOnePixelRightAndDown) {
  const MapView view = TestView();
  TranscriptCanvas canvas;
  DrawVectorsShadow(canvas, view, {{0xFF, 2, 1000000 + 1000, 1000000 + 1000}, {5, 2, 1000000 + 2000, 1000000 + 2000}});
  EXPECT_EQ(canvas.With("move")[0], "move 11,11");
  EXPECT_EQ(canvas.With("line")[0], "line 21,21 " + HexColour(MapPaletteColour(5)) + " w3");
}

TEST(OverlayDrawing, AlertAreasFillByAlertTypeAndSkipFarPoints) {
  const MapView view = TestView();
  const std::vector<MapPoint> county = {{0xFF, 128, 1000000 + 1000, 1000000 + 1000},
                                        {1, 129, 1000000 + 5000, 1000000 + 1000},
                                        {1, 129, 1000000 + 400000, 1000000 + 1000},  // 3990 pixels out: skipped
                                        {1, 137, 1000000 + 5000, 1000000 + 5000}};
  TranscriptCanvas warning;
  DrawAlertArea(warning, view, county, 3);
  EXPECT_EQ(warning.With("polygon")[0].substr(warning.With("polygon")[0].size() - 7), "#ff8080");
  EXPECT_EQ(warning.With("move").size(), 1u);  // the far point did not lift the pen
  EXPECT_EQ(warning.With("line").size(), 2u);
  TranscriptCanvas other;
  DrawAlertArea(other, view, county, 9);
  EXPECT_EQ(other.With("polygon")[0].substr(other.With("polygon")[0].size() - 7), "#ff8000");
  EXPECT_EQ(AlertFillColour(0, 141), (Rgb{0xc0, 0xff, 0x00}));
  EXPECT_EQ(AlertFillColour(0, 150), (Rgb{0xcf, 0xcf, 0xcf}));
}

}  // namespace
}  // namespace korvane
