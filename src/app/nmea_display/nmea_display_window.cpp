/*
 * Draws each GPS sentence straight into the window as it arrives. Show opens the drawing and
 * passes the sentence to DrawSentence, which fills the text boxes and the sky plot and then calls
 * DrawNavigation, which in turn ends with DrawHeadingTape when there is a course to show. A box is
 * touched only when the sentence has something for it, so the screen itself holds the older
 * values. The one state kept between sentences is the last bearing and distance, which let a
 * sentence with a course but no position still steer.
 */
#include "app/nmea_display/nmea_display_window.hpp"

#include <cstdio>
#include <string>

#include "app/nmea_display/nmea_display_layout.hpp"
#include "core/coordinates.hpp"
#include "core/maidenhead.hpp"
#include "maps/station_plotting.hpp"
#include "platform/date_text.hpp"
#include "platform/palette.hpp"
#include "ui/lists/lists_menu_commands.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

constexpr int kBoxText = 12;
constexpr int kNavigationText = 14;

// A box's text, left-aligned on its bottom line; an empty text leaves the
// box as it was.
void BoxText(Canvas& canvas, NmeaBox box, std::string_view text, int size = kBoxText) {
  // NMEA sentences carry different fields, so a field missing from this one must not wipe what an
  // earlier one showed.
  if (text.empty()) return;
  const Rect r = NmeaBoxRect(box);
  const Rect inside{.top = r.top + 1, .left = r.left + 1, .bottom = r.bottom - 1, .right = r.right - 1};
  canvas.EraseRect(inside);
  canvas.ClipRect(inside);
  canvas.TextSize(size);
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  canvas.MoveTo(r.left + 3, r.bottom - 5);
  canvas.DrawText(text);
  canvas.ClipNone();
}

Point Centre(const Rect& r) { return {.h = (r.left + r.right) / 2, .v = (r.top + r.bottom) / 2}; }

}  // namespace

CNmeaDisplayWindow::CNmeaDisplayWindow(WindowEnvironment& environment, NmeaDisplayContext context)
    : CWindow(environment, "NMEA Heads Up Display", kKindGraph, kSubNmeaDisplay, kNmeaDisplayWidth,
              kNmeaDisplayHeight),
      context_(std::move(context)) {
  SetMenuItem(kCmdNmeaDisplay);
}

// Only the frames come back here. The texts, the plot and the tape return as later sentences bring
// their values.
void CNmeaDisplayWindow::DoUpdate(Canvas& canvas, const Rect& area) {
  canvas.EraseRect(area);
  canvas.PenSize(1, 1);
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  for (NmeaBox box : FramedNmeaBoxes()) canvas.FrameRect(NmeaBoxRect(box));
}

KeyHandling CNmeaDisplayWindow::DoKeyDown(int key) {
  // The beep and the Handled result come even when no callback is set. Other keys go on to the
  // base window.
  if (key == 'U' || key == 'u') {
    if (context_.sendInitialisation) context_.sendInitialisation();
    environment_.Beep();
    return KeyHandling::Handled;
  }
  return CWindow::DoKeyDown(key);
}

void CNmeaDisplayWindow::Show(const NmeaDisplayShow& show) {
  // A null canvas means that nothing can be drawn now. The sentence is then dropped, and
  // EndDrawing is called only after a successful BeginDrawing.
  if (Canvas* canvas = BeginDrawing("CNmeaDisplayWindow::Show", __LINE__)) {
    DrawSentence(*canvas, show);
    EndDrawing();
  }
}

void CNmeaDisplayWindow::DrawSentence(Canvas& canvas, const NmeaDisplayShow& show) {
  using D = DisplayItem;
  const NmeaDisplayRecord& r = show.record;
  // 1: the boxes of the record, the "DOP" label.
  BoxText(canvas, NmeaBox::Date, r.text(D::Date).view());
  BoxText(canvas, NmeaBox::Time, r.text(D::Time).view());
  BoxText(canvas, NmeaBox::Longitude, r.text(D::Longitude).view());
  BoxText(canvas, NmeaBox::EastWest, r.text(D::EastWest).view());
  BoxText(canvas, NmeaBox::Latitude, r.text(D::Latitude).view());
  BoxText(canvas, NmeaBox::NorthSouth, r.text(D::NorthSouth).view());
  BoxText(canvas, NmeaBox::Altitude, r.text(D::Altitude).view());
  BoxText(canvas, NmeaBox::AltitudeUnit, r.text(D::AltitudeUnit).view());
  BoxText(canvas, NmeaBox::SatellitesUsed, r.text(D::SatellitesUsed).view());
  BoxText(canvas, NmeaBox::Pdop, r.text(D::Pdop).view());
  BoxText(canvas, NmeaBox::Hdop, r.text(D::Hdop).view());
  BoxText(canvas, NmeaBox::Vdop, r.text(D::Vdop).view());
  BoxText(canvas, NmeaBox::DopLabel, "DOP");
  // 2: the grid square of the position.
  if (show.reading.position) {
    BoxText(canvas, NmeaBox::GridSquare, MaidenheadLocator(show.reading.position->x, show.reading.position->y));
  }
  // 3: the share of good fixes.
  const std::uint32_t sentences = context_.sentenceCount ? context_.sentenceCount() : 0;
  // Without a count, or before the first sentence, the box is left alone, which also avoids a
  // division by zero.
  if (sentences > 0) {
    const std::uint32_t fixes = context_.fixCount ? context_.fixCount() : 0;
    char text[40];
    std::snprintf(text, sizeof text, "Percent Good %ld%%",
                  static_cast<long>(static_cast<std::uint64_t>(fixes) * 100 / sentences));
    BoxText(canvas, NmeaBox::PercentGood, text);
  }
  // 4, 5: the sentence, the status icon.
  BoxText(canvas, NmeaBox::Sentence, show.sentence);
  if (show.reading.statusCode > 0) {
    const Rect icon = NmeaBoxRect(NmeaBox::StatusIcon);
    canvas.EraseRect(icon);  // one status at a time
    canvas.DrawIcon(show.reading.statusCode, {.h = icon.left, .v = icon.top}, icon.right - icon.left);
  }
  // 6: the sky plot and the signal bars.
  if (!r.text(D::GsvMessageNumber).empty()) {
    const Rect plot = NmeaBoxRect(NmeaBox::SkyPlot);
    const Point c = Centre(plot);
    canvas.PenSize(1, 1);
    canvas.ForeColour(static_cast<int>(TextColour::Blue));
    // The rings mark elevations 0, 15, 30, 45, 60 and 75 on the scale of SkyPlotPoint: 100 cos 30
    // is 86.6, so that ring is inset by about 14 pixels. A change of the plot's radius means new
    // insets.
    for (int inset : {0, 4, 14, 30, 50, 74}) {
      canvas.FrameOval(Rect{.top = plot.top + inset, .left = plot.left + inset, .bottom = plot.bottom - inset,
                            .right = plot.right - inset});
    }
    canvas.MoveTo(plot.left, c.v);
    canvas.LineTo(plot.right, c.v);
    canvas.MoveTo(c.h, plot.top);
    canvas.LineTo(c.h, plot.bottom);
    const bool labels = context_.rightButtonDown && context_.rightButtonDown();
    for (std::size_t n = 0; n < r.satellites().size(); ++n) {
      const SatelliteEntry& s = r.satellites()[n];
      if (s.empty()) continue;
      // The index in the satellite table, not the printed number, chooses the row, the bar and the
      // colour, so a satellite keeps its place when others come and go.
      const int satellite = static_cast<int>(n);
      const Rect row = SignalRow(satellite);
      canvas.TextSize(6);
      canvas.ForeColour(static_cast<int>(TextColour::Black));
      canvas.MoveTo(253, row.bottom);
      canvas.DrawText(s.number.view());
      canvas.ForeColour(static_cast<int>(TextColour::White));
      // The whole row is painted white first. A bar shorter than the last one would otherwise
      // leave the old red end standing.
      canvas.PaintRect(row);
      canvas.ForeColour(static_cast<int>(TextColour::Red));
      // A view need not end in a zero byte, which atoi and atof rely on, so the text is copied
      // into a string first. An empty ratio reads as 0 and gives no bar.
      canvas.PaintRect(SignalBar(satellite, std::atoi(std::string(s.signalToNoise.view()).c_str())));
      const Point at = SkyPlotPoint(c, std::atof(std::string(s.elevation.view()).c_str()),
                                    std::atof(std::string(s.azimuth.view()).c_str()));
      // The mark is a small circle 4 pixels across around the satellite's point, in the colour of
      // its table index.
      canvas.ForeColourRgb(HueRamp(SatelliteHueIndex(satellite)));
      canvas.FrameOval(Rect{.top = at.v - 2, .left = at.h - 2, .bottom = at.v + 2, .right = at.h + 2});
      if (labels) {
        canvas.MoveTo(at.h - 2, at.v);
        canvas.DrawText(s.number.view().substr(0, 2));
      }
    }
  }
  // 7, 8: the navigation panel.
  DrawNavigation(canvas, show);
  // DrawNavigation can return without drawing, which would leave the colour of the last satellite
  // set, so the pen and colour are put back here for whoever draws next.
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  canvas.PenSize(1, 1);
}

void CNmeaDisplayWindow::DrawNavigation(Canvas& canvas, const NmeaDisplayShow& show) {
  const NmeaReading& reading = show.reading;
  if (reading.position && context_.stations != nullptr) {
    // Without a callback the target is -1, which the range test below turns into station 1, as it
    // does for 0 and for an index past the table.
    int target = context_.navigationTarget ? context_.navigationTarget() : -1;
    const int capacity = static_cast<int>(context_.stations->capacity());
    if (target < 1 || target >= capacity) target = 1;
    if (context_.stations->ValidIndex(target)) {
      const Station& s = (*context_.stations)[target];
      // A free entry or a station without a position gives no new bearing, and the previous one
      // stays in use.
      if (s.status == StationStatus::InUse && s.hasPosition()) {
        const Distance d = DistanceMiles(reading.position->x, reading.position->y, s.longitude, s.latitude);
        lastBearing_ = BearingDegrees(reading.position->x, reading.position->y, s.longitude, s.latitude);
        // The exact distance is kept for the travel time, while the text below shows d.miles.
        lastDistance_ = d.exact;
        // Set once and not cleared again: from the first bearing on, each sentence with a course
        // can draw the error and the tape.
        haveBearing_ = true;
        char text[64];
        std::snprintf(text, sizeof text, "Dist to %s  %ld mi  %03d", std::string(s.callsign.view()).c_str(),
                      static_cast<long>(d.miles), lastBearing_);
        BoxText(canvas, NmeaBox::Distance, text, kNavigationText);
      }
    }
  }
  // A course without a position of its own uses the last bearing and distance.
  if (!reading.motion || !haveBearing_) return;
  const int course = reading.motion->course;
  const int speed = reading.motion->speedMph;
  const int error = AngleError(lastBearing_, course);
  char text[48];
  std::snprintf(text, sizeof text, "Angle Err %d", error);
  BoxText(canvas, NmeaBox::AngleError, text, kNavigationText);
  // At a standstill there is no travel time to give. The two time boxes then keep their last text,
  // while the tape below is still drawn.
  if (speed > 0) {
    BoxText(canvas, NmeaBox::TimeToGo, TimeToGoText(lastDistance_, speed), kNavigationText);
    if (context_.clock != nullptr) {
      // The arrival is the clock's present time plus the travel seconds, so it moves on while the
      // speed drops. Without a clock only the duration is shown.
      const ClockSeconds arrival = context_.clock->CurrentSeconds() +
                                   static_cast<ClockSeconds>(ArrivalSeconds(lastDistance_, speed));
      const DateTimeRecord t = SecondsToDate(arrival);
      std::snprintf(text, sizeof text, "ETA: %02d/%02d  %02d:%02d", t.month, t.day, t.hour, t.minute);
      BoxText(canvas, NmeaBox::Arrival, text, kNavigationText);
    }
  }
  DrawHeadingTape(canvas, course, error, speed);
}

// Draws from top to bottom over one shared horizontal scale: the middle line, the tape's centre
// and the zero of the steering bar all lie at l + 135. The pen size changes along the way and is
// set back to 1 at the end.
void CNmeaDisplayWindow::DrawHeadingTape(Canvas& canvas, int course, int angleError, int speed) {
  const Rect box = NmeaBoxRect(NmeaBox::HeadingTape);
  const int l = box.left, t = box.top, r = box.right;
  const Rect tape{.top = t, .left = l, .bottom = t + 61, .right = l + 270};
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  canvas.EraseRect(tape);
  canvas.PenSize(2, 2);
  canvas.FrameRect(tape);
  // The fixed line in the middle marks the course: 135 pixels are 45 degrees at 3 pixels each, the
  // same offset from which HeadingTapeTicks counts.
  canvas.MoveTo(l + 135, t);
  canvas.LineTo(l + 135, t + 60);
  for (const TapeTick& tick : HeadingTapeTicks(course)) {
    canvas.PenSize(tick.wide ? 2 : 1, tick.wide ? 2 : 1);
    canvas.MoveTo(l + tick.x, t + 59);
    // Ticks stand on the tape's lower edge and grow upwards, so the height is subtracted.
    canvas.LineTo(l + tick.x, t + 59 - tick.height);
    if (!tick.heading.empty()) {
      canvas.TextSize(12);
      canvas.MoveTo(l + tick.x - 12, t + 15);
      canvas.DrawText(tick.heading);
    }
    if (!tick.pointName.empty()) {
      canvas.TextSize(18);
      canvas.MoveTo(l + tick.x - 12, t + 35);
      canvas.DrawText(tick.pointName);
    }
  }
  // The steering bar: red from the middle, 3 pixels a degree, within 45.
  Rect bar{.top = t + 62, .left = l, .bottom = t + 86, .right = r};
  // The whole bar is erased and framed anew, since a smaller error paints less red than the last
  // one did.
  canvas.EraseRect(bar);
  canvas.PenSize(2, 2);
  canvas.FrameRect(bar);
  bar = Rect{.top = bar.top + 2, .left = bar.left + 2, .bottom = bar.bottom - 2, .right = bar.right - 2};
  // With the box from 4 to 274 the inner bar runs from 6 to 272, and its middle is 139, which is l
  // + 135.
  const int middle = (bar.left + bar.right) / 2;
  const int length = SteeringBarPixels(angleError);
  canvas.ForeColour(static_cast<int>(TextColour::Red));
  // A negative error grows to the left, so the ends swap to keep left below right: -20 degrees is
  // -60 pixels, painted from 79 to 139. An error of 0 paints nothing.
  canvas.PaintRect(Rect{.top = bar.top, .left = length < 0 ? middle + length : middle, .bottom = bar.bottom,
                        .right = length < 0 ? middle : middle + length});
  // Course and speed above the tape.
  canvas.ForeColour(static_cast<int>(TextColour::Black));
  canvas.EraseRect(Rect{.top = t - 40, .left = l, .bottom = t - 2, .right = r});
  // Large enough for the extreme case: an int of 11 characters, " mph" and the closing zero make
  // exactly 16.
  char text[16];
  std::snprintf(text, sizeof text, "%03d", ((course % 360) + 360) % 360);
  canvas.TextSize(24);
  // TextWidth takes no size, so the text size has to be set before it is asked. Half the width to
  // the left of the middle line centres the course over it.
  canvas.MoveTo(l + 135 - canvas.TextWidth(text) / 2, t - 6);
  canvas.DrawText(text);
  std::snprintf(text, sizeof text, "%3d%s", speed, " mph");
  canvas.TextSize(kBoxText);
  canvas.MoveTo(r - canvas.TextWidth(text), t - 6);
  canvas.DrawText(text);
  canvas.PenSize(1, 1);
}

}  // namespace korvane
