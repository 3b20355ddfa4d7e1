/*
 * Draws the small map symbol for a table and code character from filled shapes and a built-in
 * pixel font, without any image files. DrawSymbolIcon is the usual way in: it packs both
 * characters into a stamp key and hands the canvas a callback that does the drawing. That callback
 * picks a look from the primary or alternate list, paints the shape first, the glyph over it, and
 * last the overlay character when the table is a letter or digit. A code found in neither list
 * still gets an icon showing its own character. DrawBalloonPeak uses the same shape and glyph
 * helpers directly, without a stamp.
 */
#include "maps/symbol_icons.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace korvane {

namespace {

// DrawShape has one case for each value and no default, so a new value without its own case would
// paint no shape, only the glyph.
enum class Shape { Circle, Square, Diamond, House, Triangle, Car };

struct SymbolLook {
  char code;
  Shape shape;
  Rgb fill;
  // Must not be null. An empty string leaves the shape bare, and only the first two characters are
  // drawn.
  const char* glyph;
};

constexpr Rgb kRed{220, 30, 30};
constexpr Rgb kBlue{40, 70, 220};
constexpr Rgb kGreen{20, 150, 40};
constexpr Rgb kYellow{250, 220, 40};
constexpr Rgb kOrange{245, 140, 20};
constexpr Rgb kPurple{140, 50, 180};
constexpr Rgb kGrey{150, 150, 150};
constexpr Rgb kCyan{30, 180, 210};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// The primary table's common symbols.
constexpr SymbolLook kPrimary[] = {
    {'!', Shape::Circle, kBlue, "!"},      // police
    {'#', Shape::Diamond, kGreen, "D"},    // digipeater
    {'$', Shape::Square, kGrey, "$"},      // phone
    {'&', Shape::Diamond, kPurple, "G"},   // HF gateway
    {'\'', Shape::Triangle, kCyan, ""},    // small aircraft
    {'-', Shape::House, kBlue, ""},        // house
    {'.', Shape::Circle, kRed, "x"},       // unknown position
    {'/', Shape::Circle, kRed, ""},        // dot
    {';', Shape::Triangle, kGreen, ""},    // campground
    {'<', Shape::Car, kOrange, "m"},       // motorcycle
    {'=', Shape::Car, kGrey, "="},         // railroad engine
    {'>', Shape::Car, kRed, ""},           // car
    {'?', Shape::Square, kGrey, "?"},      // file server
    {'@', Shape::Circle, kPurple, "@"},    // hurricane prediction
    {'A', Shape::Square, kWhite, "+"},     // aid station
    {'E', Shape::Diamond, kYellow, "E"},   // eyeball
    {'H', Shape::Square, kBlue, "H"},      // hotel
    {'K', Shape::Square, kOrange, "K"},    // school
    {'O', Shape::Circle, kYellow, "O"},    // balloon
    {'R', Shape::Car, kCyan, "R"},         // recreational vehicle
    {'U', Shape::Car, kYellow, "U"},       // bus
    {'X', Shape::Triangle, kOrange, "X"},  // helicopter
    {'Y', Shape::Triangle, kBlue, "Y"},    // yacht
    {'[', Shape::Circle, kOrange, "i"},    // jogger
    {'^', Shape::Triangle, kRed, ""},      // large aircraft
    {'_', Shape::Circle, kBlue, "W"},      // weather station
    {'a', Shape::Car, kWhite, "+"},        // ambulance
    {'b', Shape::Circle, kGreen, "b"},     // bicycle
    {'f', Shape::Car, kRed, "F"},          // fire truck
    {'j', Shape::Car, kGreen, "j"},        // jeep
    {'k', Shape::Car, kBlue, "k"},         // truck
    {'l', Shape::Square, kGrey, "l"},      // area
    {'n', Shape::Diamond, kRed, "N"},      // node
    {'r', Shape::Diamond, kCyan, "r"},     // repeater
    {'s', Shape::Triangle, kBlue, "s"},    // ship
    {'u', Shape::Car, kGrey, "u"},         // truck (18 wheeler)
    {'v', Shape::Car, kPurple, "v"},       // van
    {'y', Shape::House, kGreen, "y"},      // house with yagi
};

// The alternate table's common symbols.
constexpr SymbolLook kAlternate[] = {
    {'#', Shape::Diamond, kGreen, "#"},   // digipeater, overlayable
    {'&', Shape::Diamond, kPurple, "&"},  // gateway
    {'-', Shape::House, kOrange, ""},     // house on other power
    {'>', Shape::Car, kBlue, ""},         // car, overlayable
    {'_', Shape::Circle, kGreen, "W"},    // weather site
    {'a', Shape::Diamond, kRed, "a"},     // ARES / RACES
    {'n', Shape::Triangle, kRed, "!"},    // red triangle
    {'u', Shape::Car, kOrange, "u"},      // truck
    {'\'', Shape::Triangle, kRed, "!"},   // crash site
};

// Linear search where the first match wins, so a second entry with the same code would never be
// reached. Null tells the caller to draw the fallback icon.
const SymbolLook* Find(const SymbolLook* table, std::size_t n, char code) {
  for (std::size_t i = 0; i < n; ++i) {
    if (table[i].code == code) return &table[i];
  }
  return nullptr;
}

// Picks black or white glyphs by a weighted brightness, green counting most, from 0 to 2550.
// kOrange gives 735 + 840 + 20 = 1595 and takes black; kCyan gives 90 + 1080 + 210 = 1380 and
// takes white.
Rgb TextOn(Rgb fill) {
  const int light = fill.red * 3 + fill.green * 6 + fill.blue;
  return light > 1400 ? kBlack : kWhite;
}

// A 3 x 5 pixel font for the characters on icons, drawn as filled runs:
// far cheaper than shaping text for thousands of icons, and the same size
// on every platform.
struct PixelGlyph {
  char c;
  // Rows run from top to bottom. Each must hold three characters, because the drawing loop reads
  // three columns without looking for the end; '1' is a painted pixel.
  const char* rows[5];
};

// Letters are stored as capitals only, since the lookup folds case. The '?' entry has to stay: it
// stands in for every character without a glyph.
constexpr PixelGlyph kPixelFont[] = {
    {'0', {"111", "101", "101", "101", "111"}}, {'1', {"010", "110", "010", "010", "111"}},
    {'2', {"111", "001", "111", "100", "111"}}, {'3', {"111", "001", "011", "001", "111"}},
    {'4', {"101", "101", "111", "001", "001"}}, {'5', {"111", "100", "111", "001", "111"}},
    {'6', {"111", "100", "111", "101", "111"}}, {'7', {"111", "001", "010", "010", "010"}},
    {'8', {"111", "101", "111", "101", "111"}}, {'9', {"111", "101", "111", "001", "111"}},
    {'A', {"010", "101", "111", "101", "101"}}, {'B', {"110", "101", "110", "101", "110"}},
    {'C', {"011", "100", "100", "100", "011"}}, {'D', {"110", "101", "101", "101", "110"}},
    {'E', {"111", "100", "110", "100", "111"}}, {'F', {"111", "100", "110", "100", "100"}},
    {'G', {"011", "100", "101", "101", "011"}}, {'H', {"101", "101", "111", "101", "101"}},
    {'I', {"111", "010", "010", "010", "111"}}, {'J', {"001", "001", "001", "101", "010"}},
    {'K', {"101", "110", "100", "110", "101"}}, {'L', {"100", "100", "100", "100", "111"}},
    {'M', {"101", "111", "111", "101", "101"}}, {'N', {"110", "101", "101", "101", "101"}},
    {'O', {"010", "101", "101", "101", "010"}}, {'P', {"110", "101", "110", "100", "100"}},
    {'Q', {"010", "101", "101", "110", "011"}}, {'R', {"110", "101", "110", "101", "101"}},
    {'S', {"011", "100", "010", "001", "110"}}, {'T', {"111", "010", "010", "010", "010"}},
    {'U', {"101", "101", "101", "101", "111"}}, {'V', {"101", "101", "101", "101", "010"}},
    {'W', {"101", "101", "111", "111", "101"}}, {'X', {"101", "101", "010", "101", "101"}},
    {'Y', {"101", "101", "010", "010", "010"}}, {'Z', {"111", "001", "010", "100", "111"}},
    {'!', {"010", "010", "010", "000", "010"}}, {'?', {"110", "001", "010", "000", "010"}},
    {'+', {"000", "010", "111", "010", "000"}}, {'=', {"000", "111", "000", "111", "000"}},
    {'#', {"101", "111", "101", "111", "101"}}, {'$', {"011", "110", "010", "011", "110"}},
    {'&', {"010", "101", "010", "101", "011"}}, {'@', {"111", "101", "111", "100", "011"}},
    {'^', {"010", "101", "000", "000", "000"}}, {'.', {"000", "000", "000", "000", "010"}},
    {'-', {"000", "000", "111", "000", "000"}}, {'/', {"001", "001", "010", "100", "100"}},
    {'*', {"101", "010", "111", "010", "101"}}, {'%', {"101", "001", "010", "100", "101"}},
};

const PixelGlyph* FindGlyph(char c) {
  // The cast keeps a negative char out of toupper, where it would be undefined behaviour. Folding
  // means a look's "x" or "m" is drawn as a capital.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const PixelGlyph& g : kPixelFont) {
    if (g.c == upper) return &g;
  }
  return nullptr;
}

// One character of `scale`-sized pixels with its top-left at `at`.
void DrawPixelChar(Canvas& canvas, char c, Point at, int scale) {
  const PixelGlyph* g = FindGlyph(c);
  // This second lookup is not checked again, so it relies on '?' being in the font.
  if (g == nullptr) g = FindGlyph('?');
  for (int row = 0; row < 5; ++row) {
    const char* bits = g->rows[row];
    int col = 0;
    while (col < 3) {
      if (bits[col] != '1') {
        ++col;
        continue;
      }
      // Neighbouring set pixels are joined into one rectangle, with `end` one past the run. At
      // scale 2 the row "110" becomes a single rectangle 4 wide and 2 high, while "101" needs two.
      int end = col;
      while (end < 3 && bits[end] == '1') ++end;
      canvas.PaintRect({.top = at.v + row * scale,
                        .left = at.h + col * scale,
                        .bottom = at.v + (row + 1) * scale,
                        .right = at.h + end * scale});
      col = end;
    }
  }
}

// Up to two characters centred in the 16-pixel square, 2-pixel scale.
void Centred(Canvas& canvas, std::string_view text, Point topLeft, int, Rgb colour) {
  // Returns before the colour is touched, so for a bare shape the foreground stays as DrawShape
  // left it, black.
  if (text.empty()) return;
  canvas.ForeColourRgb(colour);
  constexpr int kScale = 2;
  const int n = static_cast<int>(std::min<std::size_t>(text.size(), 2));
  // Each character is three columns wide with one blank column between two. One character is 6
  // pixels wide and starts 5 in from the left; two are 14 wide and start 1 in. The height is
  // always 10, so the top margin is 3.
  const int width = n * 3 * kScale + (n - 1) * kScale;
  int h = topLeft.h + (kSymbolSquare - width) / 2;
  const int v = topLeft.v + (kSymbolSquare - 5 * kScale) / 2;
  for (int i = 0; i < n; ++i) {
    DrawPixelChar(canvas, text[static_cast<std::size_t>(i)], {h, v}, kScale);
    // Three columns of glyph plus the blank one, 8 pixels at this scale.
    h += 4 * kScale;
  }
}

// Paints the fill first and the black outline after it, so the fill cannot cover the edge. `t` is
// the top-left of the symbol square, and the foreground is left black.
void DrawShape(Canvas& canvas, Shape shape, Rgb fill, Point t) {
  const Rect box{.top = t.v + 1, .left = t.h + 1, .bottom = t.v + kSymbolSquare - 1, .right = t.h + kSymbolSquare - 1};
  canvas.PenSize(1, 1);
  switch (shape) {
    case Shape::Circle:
      canvas.ForeColourRgb(fill);
      canvas.PaintOval(box);
      canvas.ForeColourRgb(kBlack);
      canvas.FrameOval(box);
      break;
    case Shape::Square:
      canvas.ForeColourRgb(fill);
      canvas.PaintRect(box);
      canvas.ForeColourRgb(kBlack);
      canvas.FrameRect(box);
      break;
    case Shape::Diamond: {
      // The right and bottom points lie at offset 16, one past the last pixel of the square, which
      // is why the stamp is made one pixel larger than the square.
      const std::vector<Point> d = {{t.h + 8, t.v}, {t.h + 16, t.v + 8}, {t.h + 8, t.v + 16}, {t.h, t.v + 8}};
      canvas.ForeColourRgb(fill);
      canvas.PaintPolygon(d);
      canvas.ForeColourRgb(kBlack);
      // Starting at the last corner and then drawing to every corner in turn closes the outline
      // without a separate final line. The house and triangle do the same.
      canvas.MoveTo(d[3].h, d[3].v);
      for (const Point& p : d) canvas.LineTo(p.h, p.v);
      break;
    }
    case Shape::House: {
      const std::vector<Point> h = {{t.h + 8, t.v + 1}, {t.h + 15, t.v + 7}, {t.h + 13, t.v + 7}, {t.h + 13, t.v + 15},
                                    {t.h + 3, t.v + 15}, {t.h + 3, t.v + 7}, {t.h + 1, t.v + 7}};
      canvas.ForeColourRgb(fill);
      canvas.PaintPolygon(h);
      canvas.ForeColourRgb(kBlack);
      canvas.MoveTo(h.back().h, h.back().v);
      for (const Point& p : h) canvas.LineTo(p.h, p.v);
      break;
    }
    case Shape::Triangle: {
      const std::vector<Point> tri = {{t.h + 8, t.v + 1}, {t.h + 15, t.v + 14}, {t.h + 1, t.v + 14}};
      canvas.ForeColourRgb(fill);
      canvas.PaintPolygon(tri);
      canvas.ForeColourRgb(kBlack);
      canvas.MoveTo(tri.back().h, tri.back().v);
      for (const Point& p : tri) canvas.LineTo(p.h, p.v);
      break;
    }
    case Shape::Car: {
      const Rect body{.top = t.v + 5, .left = t.h + 1, .bottom = t.v + 12, .right = t.h + 15};
      // The cabin reaches down to offset 6 and the body starts at 5, so the two fills overlap and
      // leave no gap.
      const Rect cabin{.top = t.v + 2, .left = t.h + 4, .bottom = t.v + 6, .right = t.h + 12};
      canvas.ForeColourRgb(fill);
      canvas.PaintRect(cabin);
      canvas.PaintRect(body);
      canvas.ForeColourRgb(kBlack);
      // Only the body is outlined. The wheels follow in the same black, after the body, so that
      // they show over its lower edge.
      canvas.FrameRect(body);
      canvas.PaintOval({.top = t.v + 11, .left = t.h + 3, .bottom = t.v + 15, .right = t.h + 7});
      canvas.PaintOval({.top = t.v + 11, .left = t.h + 9, .bottom = t.v + 15, .right = t.h + 13});
      break;
    }
  }
}

}  // namespace

// The usual table characters '/' and '\' are neither letters nor digits, so they get no overlay
// box. The cast keeps negative char values valid for isalnum.
bool IsOverlayTable(char table) { return std::isalnum(static_cast<unsigned char>(table)) != 0; }

// Any table other than '/' counts as alternate, overlay characters included. Going through
// unsigned char keeps codes above 127 positive where char is signed; '>' is 62, so in table '/' it
// gives kPrimaryIconBase + 62.
int MapSymbolIconNumber(char table, char code) {
  const int c = static_cast<unsigned char>(code);
  const int value = table == '/' ? kPrimaryIconBase + c : kAlternateIconBase + c;
  if (c < 0 || c > 255) return kAlternateIconBase;
  return value;
}

namespace {

void DrawSymbolIconShapes(Canvas& canvas, char table, char code, Point topLeft) {
  const bool primary = table == '/';
  // An overlay character selects the alternate list as well. Table '3' with code '>' finds the
  // blue car there and later gets a small 3 in its corner.
  const SymbolLook* look = primary ? Find(kPrimary, std::size(kPrimary), code)
                                   : Find(kAlternate, std::size(kAlternate), code);
  if (look != nullptr) {
    DrawShape(canvas, look->shape, look->fill, topLeft);
    Centred(canvas, look->glyph, topLeft, 9, TextOn(look->fill));
  } else {
    // Any other code: its character in a white circle (primary) or a green
    // square (alternate).
    const Rgb fill = primary ? kWhite : Rgb{200, 240, 200};
    DrawShape(canvas, primary ? Shape::Circle : Shape::Square, fill, topLeft);
    // Unprintable codes show '?'. A printable one without a pixel glyph, such as a comma, also
    // ends up as '?' inside DrawPixelChar.
    const char glyph[2] = {std::isprint(static_cast<unsigned char>(code)) ? code : '?', '\0'};
    Centred(canvas, std::string_view(glyph, 1), topLeft, 9, kBlack);
  }
  // Has to come after the shape and glyph, because the box covers their lower right part.
  if (IsOverlayTable(table)) {
    // The overlay character sits in a small white box in the lower right.
    const Rect box{.top = topLeft.v + 7, .left = topLeft.h + 8, .bottom = topLeft.v + 16, .right = topLeft.h + 16};
    canvas.ForeColourRgb(kWhite);
    canvas.PaintRect(box);
    canvas.ForeColourRgb(kBlack);
    canvas.FrameRect(box);
    // At scale 1 the character is 3 by 5 pixels, which fits the 8 by 9 box with a margin of 2 at
    // the top and left.
    DrawPixelChar(canvas, table, {box.left + 2, box.top + 2}, 1);
  }
}

// The stamp of a symbol: its table and code, one stamp each.
constexpr std::uint64_t kSymbolStampKind = 0x53594D00ull << 32;
// The shapes reach one pixel past the square (the diamond's right and
// bottom points).
constexpr int kSymbolStampSize = kSymbolSquare + 1;

}  // namespace

void DrawSymbolIcon(Canvas& canvas, char table, char code, Point topLeft) {
  const Rgb fore = canvas.foreColour();
  // The kind fills the upper 32 bits, the table bits 8 to 15 and the code bits 0 to 7, so
  // different pairs never share a key. Without the unsigned char casts a negative char would
  // sign-extend over the kind. Anything else that comes to affect the icon's look must go into the
  // key too.
  const std::uint64_t key = kSymbolStampKind | (static_cast<std::uint64_t>(static_cast<unsigned char>(table)) << 8) |
                            static_cast<unsigned char>(code);
  // The callback draws on the canvas and at the point it is given, not at `topLeft`, so the stamp
  // can be made somewhere other than its final place.
  canvas.DrawStamp(key, topLeft, kSymbolStampSize,
                   [table, code](Canvas& c, Point at) { DrawSymbolIconShapes(c, table, code, at); });
  // The shapes change the foreground colour, so the caller's colour is put back.
  canvas.ForeColourRgb(fore);
}

// Unlike DrawSymbolIcon, this does not restore the foreground: it is black afterwards, so callers
// must set their own colour before drawing more.
void DrawBalloonPeak(Canvas& canvas, Point t) {
  DrawShape(canvas, Shape::Triangle, kYellow, t);
  Centred(canvas, "^", t, 9, kBlack);
}

}  // namespace korvane
