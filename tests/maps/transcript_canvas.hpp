// A canvas that writes every drawing call as one line of text, so that tests
// can assert what was drawn and in which order.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/canvas.hpp"

namespace korvane::testing {

inline std::string HexColour(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
  return text;
}

class TranscriptCanvas : public Canvas {
 public:
  void MoveTo(int h, int v) override {
    pen_ = {h, v};
    Log("move " + P(h, v));
  }
  void LineTo(int h, int v) override {
    pen_ = {h, v};
    Log("line " + P(h, v) + " " + HexColour(foreColour_) + " w" + std::to_string(penWidth_));
  }
  Point PenPosition() const override { return pen_; }
  void PenSize(int width, int) override { penWidth_ = width; }
  void SetPenMode(PenMode mode) override { Log(mode == PenMode::Invert ? "pen invert" : "pen copy"); }
  void TextFont(std::string_view) override {}
  void TextSize(int pixels) override { textSize = pixels; }
  void TextFace(int) override {}
  void DrawText(std::string_view text) override {
    Log("text '" + std::string(text) + "' " + P(pen_.h, pen_.v) + " " + HexColour(foreColour_));
    pen_.h += TextWidth(text);
  }
  int TextWidth(std::string_view text) override { return 6 * static_cast<int>(text.size()); }
  FontMetrics GetFontMetrics() override { return {9, 3, 1}; }
  void FrameRect(const Rect& r) override { Log("frame " + R(r)); }
  void PaintRect(const Rect& r) override { Log("paint " + R(r) + " " + HexColour(foreColour_)); }
  void EraseRect(const Rect& r) override { Log("erase " + R(r)); }
  void InvertRect(const Rect& r) override { Log("invert " + R(r)); }
  void FrameOval(const Rect& r) override { Log("frameoval " + R(r) + " " + HexColour(foreColour_)); }
  void PaintOval(const Rect& r) override { Log("paintoval " + R(r) + " " + HexColour(foreColour_)); }
  void PaintPolygon(const std::vector<Point>& points) override {
    std::string s = "polygon";
    for (const Point& p : points) s += " " + P(p.h, p.v);
    Log(s + " " + HexColour(foreColour_));
  }
  void SetPixel(int h, int v) override { Log("pixel " + P(h, v)); }
  void ClipRect(const Rect& r) override { Log("clip " + R(r)); }
  void ClipNone() override { Log("clip none"); }
  void SetOrigin(int h, int v) override { Log("origin " + P(h, v)); }
  void DrawIcon(int number, Point at, int size) override {
    Log("icon " + std::to_string(number) + " " + P(at.h, at.v) + " " + std::to_string(size));
  }

  // The lines that begin with `prefix`.
  std::vector<std::string> With(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : log) {
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    }
    return out;
  }
  // Index of the first line beginning with `prefix`, or -1.
  int First(const std::string& prefix) const {
    for (std::size_t i = 0; i < log.size(); ++i) {
      if (log[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    }
    return -1;
  }

  std::vector<std::string> log;
  int textSize = 0;

 private:
  static std::string P(int h, int v) { return std::to_string(h) + "," + std::to_string(v); }
  static std::string R(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
  }
  void Log(std::string line) { log.push_back(std::move(line)); }
  Point pen_;
  int penWidth_ = 1;
};

}  // namespace korvane::testing
