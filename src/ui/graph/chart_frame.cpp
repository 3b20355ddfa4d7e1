#include "ui/graph/chart_frame.hpp"

#include <cstdio>
#include <string>

#include "platform/date_text.hpp"

namespace korvane {

namespace {

void Label(Canvas& canvas, int x, int baseline, const std::string& text) {
  canvas.MoveTo(x, baseline);
  canvas.DrawText(text);
}

}  // namespace

void DrawChartFrame(Canvas& canvas, const Rect& r, std::string_view title, ChartScale scale, int divisions,
                    int fontSize) {
  canvas.ForeColourRgb(kBrushBlack);
  canvas.FrameRect(Rect{.top = r.top - 1, .left = r.left - 1, .bottom = r.bottom + 1, .right = r.right + 1});

  canvas.TextFace(kFaceItalic);
  canvas.TextSize(kChartTitleSize);
  canvas.TextBox(title, Rect{.top = r.bottom + kChartTitleTop,
                             .left = r.left,
                             .bottom = r.bottom + kChartTitleBottom,
                             .right = r.right});
  canvas.TextSize(fontSize);  // the labels stay italic

  const int w = r.width();
  const int baseline = r.bottom + kChartLabelBaseline;
  switch (scale) {
    case ChartScale::Hours:
      for (int i = 0; i <= 22; i += 2) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d", i);
        Label(canvas, r.left + i * (w / 24), baseline, text);
      }
      break;
    case ChartScale::WeekDays: {
      constexpr std::string_view kDays = "SMTWTFS";
      for (int i = 0; i < 7; ++i) {
        Label(canvas, r.left + i * (w / 7), baseline, std::string(1, kDays[static_cast<std::size_t>(i)]));
      }
      break;
    }
    case ChartScale::MonthDays:
      for (int i = 2; i <= 30; i += 2) Label(canvas, r.left + i * (w / 32), baseline, std::to_string(i));
      break;
    case ChartScale::Months:
      for (int i = 0; i < 12; ++i) Label(canvas, r.left + i * (w / 12), baseline, MonthShortName(i + 1));
      break;
    case ChartScale::Hundreds:
      for (int i = 0; i <= w / 100; ++i) Label(canvas, r.left + i * 100, baseline, std::to_string(100 * i));
      break;
    case ChartScale::SixtyFours:
      for (int i = 0; i <= w / 64; ++i) Label(canvas, r.left + i * 64, baseline, std::to_string(64 * i));
      break;
  }

  if (divisions > 0) {
    canvas.ForeColourRgb(kChartGridGrey);
    const int step = r.height() / divisions;
    for (int k = 1; k < divisions; ++k) {
      canvas.MoveTo(r.left + 1, r.bottom - k * step);
      canvas.LineTo(r.right - 2, r.bottom - k * step);
    }
    canvas.ForeColourRgb(kBrushBlack);
  }
  canvas.TextFace(kFacePlain);
}

}  // namespace korvane
