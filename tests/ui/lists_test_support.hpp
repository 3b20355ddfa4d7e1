// Fakes for the list tests: a canvas that records what is drawn, list
// effects that record what the list asks for, and a small list of texts.
#pragma once

#include <optional>

#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "ui/lists/list_effects.hpp"
#include "ui/lists/list_view.hpp"

namespace korvane::testing_lists {

// Every character is 7 pixels wide; ascent 10, descent 3, no leading, so a
// list line is 16 pixels high.
class RecordingCanvas : public Canvas {
 public:
  struct Text {
    std::string text;
    Point at;
    Rgb colour;
    int face = 0;
    int size = 0;
  };
  void MoveTo(int h, int v) override { pen_ = {h, v}; }
  void LineTo(int h, int v) override {
    lines.push_back({pen_, {h, v}});
    pen_ = {h, v};
  }
  Point PenPosition() const override { return pen_; }
  void PenSize(int, int) override {}
  void SetPenMode(PenMode) override {}
  void TextFont(std::string_view) override {}
  void TextSize(int pixels) override { size_ = pixels; }
  void TextFace(int face) override { face_ = face; }
  void DrawText(std::string_view text) override {
    texts.push_back({std::string(text), pen_, foreColour_, face_, size_});
    textClips.push_back(clip);
    pen_.h += TextWidth(text);
  }
  int TextWidth(std::string_view text) override { return 7 * static_cast<int>(text.size()); }
  FontMetrics GetFontMetrics() override { return {10, 3, 0}; }
  void FrameRect(const Rect&) override {}
  void PaintRect(const Rect& r) override { painted.push_back(r); }
  void EraseRect(const Rect&) override {}
  void InvertRect(const Rect& r) override { inverted.push_back(r); }
  void FrameOval(const Rect&) override {}
  void PaintOval(const Rect&) override {}
  void PaintPolygon(const std::vector<Point>&) override {}
  void SetPixel(int, int) override {}
  void ClipRect(const Rect& r) override { clip = r; }
  void ClipNone() override { clip.reset(); }
  // Texts are recorded in content coordinates (before the origin shift).
  void SetOrigin(int h, int v) override { origin = {h, v}; }
  void DrawIcon(int number, Point at, int) override { icons.push_back({number, at}); }

  struct Icon {
    int number;
    Point at;
  };
  std::vector<Text> texts;
  std::vector<std::pair<Point, Point>> lines;
  std::vector<Rect> painted;
  std::vector<Rect> inverted;
  std::vector<Icon> icons;
  Point origin;
  std::optional<Rect> clip;          // the clip in force
  std::vector<std::optional<Rect>> textClips;  // the clip each text was drawn in

  bool HasText(std::string_view t) const {
    for (const auto& x : texts) {
      if (x.text == t) return true;
    }
    return false;
  }
  const Text* FindText(std::string_view t) const {
    for (const auto& x : texts) {
      if (x.text == t) return &x;
    }
    return nullptr;
  }

 private:
  Point pen_;
  int size_ = 0;
  int face_ = 0;
};

class RecordingListEffects : public ListEffects {
 public:
  void Beep() override { ++beeps; }
  void ShowStatus(std::string_view text) override { status.emplace_back(text); }
  void Alert(std::string_view text) override { alerts.emplace_back(text); }
  void SetClipboardText(std::string_view text) override {
    clipboard = std::string(text);
    ++clipboardWrites;
  }
  void InvalidateAll() override { ++invalidations; }
  void SetScrollBars(std::int32_t vMax, std::int32_t vPos, int hMax, int hPos) override {
    verticalMaximum = vMax;
    verticalPosition = vPos;
    horizontalMaximum = hMax;
    horizontalPosition = hPos;
  }
  void SetResizeCursor(bool on) override { resizeCursor = on; }
  void StoreColumnLayout(std::string_view bytes) override { storedLayouts.emplace_back(bytes); }

  int beeps = 0;
  std::vector<std::string> status;
  std::vector<std::string> alerts;
  std::string clipboard;
  int clipboardWrites = 0;
  int invalidations = 0;
  std::int32_t verticalMaximum = 0, verticalPosition = 0;
  int horizontalMaximum = 0, horizontalPosition = 0;
  bool resizeCursor = false;
  std::vector<std::string> storedLayouts;
};

// A list of texts: line i shows texts[record]; the columns are tab fields.
class TextList : public ListView {
 public:
  TextList(std::vector<std::string> lineTexts, ListEffects& effects, ListSearch& search,
           std::vector<std::string> titles = {"Call", "Text"}, std::vector<int> widths = {8, 60, 100})
      : ListView(ListSetup{"Texts", 0, std::move(titles), std::move(widths), Sortable::Yes}, effects, search),
        texts(std::move(lineTexts)) {
    SetFindable(true);
    SetCapacity(static_cast<std::int32_t>(texts.size()), ReportFailure::Yes);
  }
  void DrawLine(Canvas& canvas, std::int32_t record, std::int32_t, const Rect& band, DrawPurpose) override {
    canvas.MoveTo(band.left + 8, band.bottom - 3);
    canvas.DrawText(texts.at(static_cast<std::size_t>(record)));
  }
  std::string GetLineText(std::int32_t record, std::int32_t) override {
    return texts.at(static_cast<std::size_t>(record));
  }
  void OpenLine(std::int32_t record, std::int32_t, std::int32_t line, std::int32_t selected,
                unsigned modifiers) override {
    opened.push_back({record, line, selected, modifiers});
  }
  std::int32_t FindFrom(std::string_view text, std::int32_t start) override {
    for (std::int32_t i = std::max<std::int32_t>(start, 0); i < lines().lineCount(); ++i) {
      if (texts[static_cast<std::size_t>(lines().line(i).record)].find(text) != std::string::npos) return i;
    }
    return -1;
  }
  void SortBy(int column) override { sorts.push_back(column); }
  struct Opened {
    std::int32_t record, line, selected;
    unsigned modifiers;
  };
  std::vector<std::string> texts;
  std::vector<Opened> opened;
  std::vector<int> sorts;
};

}  // namespace korvane::testing_lists
