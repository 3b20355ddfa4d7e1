#include "devices/df/direction_finding_reader.hpp"

#include "platform/palette.hpp"

namespace korvane {

namespace {

void DrawLine(BearingLineTarget& target, std::int32_t x, std::int32_t y, PixelOffset offset, int pen) {
  const std::optional<Point> start = target.toPixel(x, y);
  if (!start) return;  // a start that the window does not show: no line
  target.canvas.PenSize(pen, pen);
  target.canvas.MoveTo(start->h, start->v);
  target.canvas.LineTo(start->h + offset.dx, start->v + offset.dy);
}

}  // namespace

std::optional<DirectionFindingLine> ReadDirectionFindingLine(DirectionFindingState& state, std::string_view text,
                                                             std::int32_t x, std::int32_t y, std::int16_t course,
                                                             BearingLineTarget* target) {
  std::optional<DirectionFindingLine> line = ParseDirectionFindingLine(text);
  if (!line) return std::nullopt;
  line->bearing = TrueBearing(line->bearing, course);
  const PixelOffset offset = BearingLineOffset(line->bearing);
  RememberedBearingLine& old = state.remembered;
  if (old.x == 0) old.x = x;
  if (old.y == 0) old.y = y;
  // A remembered line without an offset is none: there is nothing to remove.
  const bool oldLine = old.offset.dx != 0 || old.offset.dy != 0;

  if (target != nullptr) {
    Canvas& canvas = target->canvas;
    if (target->keepLines) {
      canvas.SetPenMode(PenMode::Copy);
      canvas.ForeColour(static_cast<int>(TextColour::Blue));
      if (oldLine) DrawLine(*target, old.x, old.y, old.offset, 1);
      canvas.ForeColour(static_cast<int>(TextColour::Red));
      DrawLine(*target, x, y, offset, 1);
    } else {
      // Drawn a second time in the inverting mode, the old line goes away.
      canvas.SetPenMode(PenMode::Invert);
      canvas.ForeColour(static_cast<int>(TextColour::Black));
      if (oldLine) DrawLine(*target, old.x, old.y, old.offset, BearingPenSize(state.lastQuality));
      DrawLine(*target, x, y, offset, BearingPenSize(line->quality));
    }
    canvas.PenSize(1, 1);
    canvas.SetPenMode(PenMode::Copy);
    canvas.ForeColour(static_cast<int>(TextColour::Black));
  }

  // Lines read with a course replace each other; lines without one stay.
  old = course > 0 ? RememberedBearingLine{x, y, offset} : RememberedBearingLine{};
  state.lastBearing = line->bearing;
  state.lastQuality = line->quality;
  return line;
}

}  // namespace korvane
