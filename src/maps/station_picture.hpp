// What one station looks like on a map window, as a fingerprint of the
// drawing calls that draw it.
//
// A map window remembers the fingerprint of every station it has drawn. When
// a station changes, the window draws it into a PictureCanvas without
// drawing anything: an unchanged fingerprint needs nothing, a station never
// drawn before is drawn on top at once, and a changed one (it moved, turned,
// changed its symbol or its labels) needs the whole map redrawn, since its
// old symbol, label and course line cannot be taken off a picture.
#pragma once

#include <cstdint>

#include "platform/canvas.hpp"

namespace korvane {

enum class PictureForwarding { MeasureOnly, DrawToo };

class PictureCanvas final : public Canvas {
 public:
  // Text is measured on `target` (so labels are placed as they are drawn);
  // with DrawToo every drawing call also goes to it.
  PictureCanvas(Canvas& target, PictureForwarding forwarding);

  // Starts a new fingerprint (pen and colour state are kept).
  void Restart();
  std::uint64_t fingerprint() const { return hash_; }
  // Whether anything visible was drawn since the last Restart.
  bool drewAnything() const { return drew_; }

  void MoveTo(int h, int v) override;
  void LineTo(int h, int v) override;
  Point PenPosition() const override { return pen_; }
  void PenSize(int width, int height) override;
  void SetPenMode(PenMode mode) override;
  void TextFont(std::string_view family) override;
  void TextSize(int pixels) override;
  void TextFace(int face) override;
  void DrawText(std::string_view text) override;
  int TextWidth(std::string_view text) override { return target_.TextWidth(text); }
  int CharWidth(char c) override { return target_.CharWidth(c); }
  FontMetrics GetFontMetrics() override { return target_.GetFontMetrics(); }
  void ForeColourRgb(Rgb colour) override;
  void BackColourRgb(Rgb colour) override;
  void FrameRect(const Rect& r) override;
  void PaintRect(const Rect& r) override;
  void EraseRect(const Rect& r) override;
  void InvertRect(const Rect& r) override;
  void FrameOval(const Rect& r) override;
  void PaintOval(const Rect& r) override;
  void PaintPolygon(const std::vector<Point>& points) override;
  void SetPixel(int h, int v) override;
  void ClipRect(const Rect& r) override;
  void ClipNone() override;
  void SetOrigin(int h, int v) override;
  void DrawIcon(int number, Point at, int size) override;

 private:
  void Mix(std::uint64_t value);
  void MixRect(int op, const Rect& r);
  void Drawn();  // a visible mark: the state it was drawn in counts too
  bool drawing() const { return forwarding_ == PictureForwarding::DrawToo; }

  Canvas& target_;
  PictureForwarding forwarding_;
  std::uint64_t hash_ = 0;
  bool drew_ = false;
  Point pen_;
  int penWidth_ = 1;
  int penHeight_ = 1;
  int penMode_ = 0;
  int textSize_ = 0;
  int textFace_ = 0;
};

}  // namespace korvane
