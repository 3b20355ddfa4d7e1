#include "ui/program_icons.hpp"

#include <string_view>
#include <vector>

#include "core/station.hpp"

namespace korvane {

namespace {

constexpr Rgb kInk{0, 0, 0};
constexpr Rgb kPaper{255, 255, 255};
constexpr Rgb kRed{200, 30, 30};
constexpr Rgb kBlue{30, 70, 200};
constexpr Rgb kGreen{30, 140, 60};
constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kYellow{240, 200, 40};
constexpr Rgb kBrown{140, 90, 40};

// Drawing on a 16-unit grid scaled to the icon's size.
class Pen {
 public:
  Pen(Canvas& canvas, Point at, int size) : c_(canvas), at_(at), size_(size) {}
  int X(int u) const { return at_.h + u * size_ / 16; }
  int Y(int u) const { return at_.v + u * size_ / 16; }
  Rect R(int left, int top, int right, int bottom) const {
    return {.top = Y(top), .left = X(left), .bottom = Y(bottom), .right = X(right)};
  }
  void Fill(Rgb colour, int l, int t, int r, int b) {
    c_.ForeColourRgb(colour);
    c_.PaintRect(R(l, t, r, b));
  }
  void Frame(Rgb colour, int l, int t, int r, int b) {
    c_.ForeColourRgb(colour);
    c_.FrameRect(R(l, t, r, b));
  }
  void Disc(Rgb colour, int l, int t, int r, int b) {
    c_.ForeColourRgb(colour);
    c_.PaintOval(R(l, t, r, b));
  }
  void Ring(Rgb colour, int l, int t, int r, int b) {
    c_.ForeColourRgb(colour);
    c_.FrameOval(R(l, t, r, b));
  }
  void Line(Rgb colour, int h1, int v1, int h2, int v2) {
    c_.ForeColourRgb(colour);
    c_.MoveTo(X(h1), Y(v1));
    c_.LineTo(X(h2), Y(v2));
  }
  void Shape(Rgb colour, std::initializer_list<Point> units) {
    std::vector<Point> points;
    for (const Point& u : units) points.push_back({X(u.h), Y(u.v)});
    c_.ForeColourRgb(colour);
    c_.PaintPolygon(points);
  }
  // A short text centred in the square (two or three letters at most).
  void Letters(Rgb colour, std::string_view text) {
    c_.TextSize(size_ >= 32 ? 13 : 8);
    c_.TextFace(kFaceBold);
    const FontMetrics m = c_.GetFontMetrics();
    c_.ForeColourRgb(colour);
    c_.MoveTo(at_.h + (size_ - c_.TextWidth(text)) / 2, at_.v + (size_ + m.ascent - m.descent) / 2);
    c_.DrawText(text);
    c_.TextFace(kFacePlain);
  }

 private:
  Canvas& c_;
  Point at_;
  int size_;
};

// A radio wave of a port: a mast with two arcs, in the port's colour.
void PortPicture(Pen& p, Rgb colour, std::string_view letters) {
  p.Fill(kPaper, 0, 0, 16, 16);
  p.Line(colour, 4, 14, 4, 5);
  p.Ring(colour, 1, 2, 8, 9);
  p.Letters(colour, letters);
}

}  // namespace

bool DrawProgramIcon(Canvas& canvas, int number, Point at, int size) {
  const Rgb saved = canvas.foreColour();
  Pen p(canvas, at, size);
  bool drawn = true;
  switch (number) {
    case kHfPortIcon: PortPicture(p, kRed, "HF"); break;
    case kVhfPortIcon: PortPicture(p, kBlue, "VHF"); break;
    case kTcpIpPortIcon:
      // Three linked nodes.
      p.Fill(kPaper, 0, 0, 16, 16);
      p.Line(kGreen, 3, 12, 8, 4);
      p.Line(kGreen, 8, 4, 13, 12);
      p.Line(kGreen, 3, 12, 13, 12);
      p.Disc(kGreen, 6, 2, 10, 6);
      p.Disc(kGreen, 1, 10, 5, 14);
      p.Disc(kGreen, 11, 10, 15, 14);
      break;
    case kMapButtonIcon:
      // A folded map with a red position.
      p.Shape(Rgb{200, 225, 245}, {{1, 3}, {6, 1}, {10, 3}, {15, 1}, {15, 13}, {10, 15}, {6, 13}, {1, 15}});
      p.Line(kGrey, 6, 1, 6, 13);
      p.Line(kGrey, 10, 3, 10, 15);
      p.Disc(kRed, 7, 6, 11, 10);
      break;
    case kMessageButtonIcon:
      // An envelope.
      p.Fill(kPaper, 1, 4, 15, 13);
      p.Frame(kInk, 1, 4, 15, 13);
      p.Line(kInk, 1, 4, 8, 9);
      p.Line(kInk, 8, 9, 15, 4);
      break;
    default: {
      if (number < kBadgeIconBase || number > kBadgeIconBase + 127) {
        drawn = false;
        break;
      }
      const int badge = number - kBadgeIconBase;
      switch (badge) {
        case badge::kUnknownSoftware:
          p.Disc(kGrey, 1, 1, 15, 15);
          p.Letters(kPaper, "?");
          break;
        case badge::kJava:
          // A cup with steam.
          p.Fill(kBrown, 3, 7, 12, 14);
          p.Ring(kBrown, 10, 8, 15, 12);
          p.Line(kGrey, 6, 2, 6, 5);
          p.Line(kGrey, 9, 2, 9, 5);
          break;
        case badge::kWinCe:
        case badge::kPalm:
          // A handheld with its screen.
          p.Fill(kGrey, 4, 1, 12, 15);
          p.Fill(Rgb{190, 230, 190}, 5, 2, 11, 9);
          p.Disc(kInk, 7, 11, 9, 13);
          break;
        case badge::kNmeaNoFix:
          // A satellite, struck through.
          p.Fill(kBlue, 6, 6, 10, 10);
          p.Fill(kGrey, 1, 7, 6, 9);
          p.Fill(kGrey, 10, 7, 15, 9);
          p.Line(kRed, 2, 14, 14, 2);
          break;
        case badge::kDeletedObjectFrom:
        case badge::kDeletedObjectTo:
          p.Line(kRed, 2, 2, 14, 14);
          p.Line(kRed, 2, 14, 14, 2);
          p.Line(kRed, 3, 2, 14, 13);
          p.Line(kRed, 2, 13, 13, 2);
          break;
        case badge::kDirectionFinding:
          // A bearing: a dot and an arrow away from it.
          p.Disc(kGreen, 1, 11, 5, 15);
          p.Line(kGreen, 3, 13, 14, 2);
          p.Shape(kGreen, {{14, 2}, {9, 3}, {13, 7}});
          break;
        case badge::kTelemetry:
          // A bar graph.
          p.Fill(kBlue, 2, 9, 5, 15);
          p.Fill(kBlue, 6, 5, 9, 15);
          p.Fill(kBlue, 10, 2, 13, 15);
          p.Line(kInk, 1, 15, 15, 15);
          break;
        case badge::kGps:
          // Cross hairs.
          p.Ring(kBlue, 2, 2, 14, 14);
          p.Line(kBlue, 8, 0, 8, 16);
          p.Line(kBlue, 0, 8, 16, 8);
          break;
        case badge::kMicE:
          // A microphone on its stand.
          p.Disc(kInk, 5, 1, 11, 10);
          p.Line(kInk, 8, 10, 8, 14);
          p.Line(kInk, 4, 14, 12, 14);
          break;
        case badge::kStAtlas:
          // A globe.
          p.Disc(Rgb{120, 180, 230}, 1, 1, 15, 15);
          p.Ring(kInk, 5, 1, 11, 15);
          p.Line(kInk, 1, 8, 15, 8);
          break;
        case badge::kGame:
          // A die.
          p.Fill(kPaper, 2, 2, 14, 14);
          p.Frame(kInk, 2, 2, 14, 14);
          p.Disc(kInk, 4, 4, 7, 7);
          p.Disc(kInk, 9, 9, 12, 12);
          break;
        case badge::kObject:
          // A flag on its pole.
          p.Line(kInk, 3, 1, 3, 15);
          p.Shape(kRed, {{3, 2}, {14, 5}, {3, 8}});
          break;
        case badge::kMac:
          // A computer with its screen.
          p.Fill(Rgb{220, 220, 210}, 2, 1, 14, 13);
          p.Fill(Rgb{90, 140, 200}, 4, 3, 12, 9);
          p.Fill(kGrey, 4, 13, 12, 15);
          break;
        case badge::kWindows:
          // Four panes.
          p.Fill(kRed, 1, 1, 8, 8);
          p.Fill(kGreen, 8, 1, 15, 8);
          p.Fill(kBlue, 1, 8, 8, 15);
          p.Fill(kYellow, 8, 8, 15, 15);
          break;
        case badge::kXWindows:
          p.Fill(kPaper, 0, 0, 16, 16);
          p.Letters(kInk, "X");
          break;
        default:
          // Any other badge: a plain tag, never a symbol.
          p.Shape(kYellow, {{1, 8}, {6, 3}, {15, 3}, {15, 13}, {6, 13}});
          p.Fill(kYellow, 6, 3, 15, 13);
          p.Line(kInk, 1, 8, 6, 3);
          p.Line(kInk, 1, 8, 6, 13);
          p.Ring(kInk, 4, 7, 6, 9);
          break;
      }
      break;
    }
  }
  canvas.ForeColourRgb(saved);
  return drawn;
}

}  // namespace korvane
