// The list window behaviour over a list of texts: drawing, mouse, keys,
// find and find again, copy, save as text and HTML, printing.
#include <gtest/gtest.h>

#include <deque>

#include "ui/lists_test_support.hpp"
#include "ui/lists/list_text_export.hpp"

namespace korvane {
namespace {

using testing_lists::RecordingCanvas;
using testing_lists::RecordingListEffects;
using testing_lists::TextList;

class ListViewTest : public ::testing::Test {
 protected:
  ListViewTest()
      : list({"K1ABC\tone", "W2XYZ\ttwo", "K1DEF\tthree", "N3QQQ\tfour", "K1GHI\tfive"}, effects, search) {
    Draw();
  }
  void Draw(Rect port = {.top = 0, .left = 0, .bottom = 300, .right = 400}) {
    canvas = RecordingCanvas{};
    list.DoUpdate(canvas, port);
  }
  // Screen line i: header 20, then 16-pixel lines from 21.
  Point OnLine(int i) const { return {50, 20 + 1 + i * 16 + 5}; }
  RecordingListEffects effects;
  ListSearch search;
  TextList list;
  RecordingCanvas canvas;
};

TEST_F(ListViewTest, LayoutFromTheFont) {
  EXPECT_EQ(list.lines().lineHeight(), 16) << "ascent + descent + leading + 3";
  EXPECT_EQ(list.lines().visibleLines(), (300 - 20 - 18) / 16);
  const auto* first = canvas.FindText("K1ABC\tone");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->at.v, 21 + 16 - 3);
  EXPECT_TRUE(canvas.HasText("Call"));
  EXPECT_EQ(canvas.FindText("Text")->at.h, 68 + 4) << "a title is drawn 4 pixels right of its edge";
  EXPECT_EQ(canvas.FindText("Call")->face & kFaceUnderline, kFaceUnderline) << "the sort column is underlined";
}

TEST_F(ListViewTest, SelectedLinesAreInverted) {
  list.DoContentClick(OnLine(1), kModNone);
  Draw();
  ASSERT_EQ(canvas.inverted.size(), 1u);
  EXPECT_EQ(canvas.inverted[0].top, 21 + 16);
  EXPECT_EQ(canvas.inverted[0].height(), 16);
}

TEST_F(ListViewTest, DoubleClickOpensWithTheSelectedCount) {
  list.DoContentClick(OnLine(0), kModNone);
  list.DoContentClick(OnLine(2), kModShift | kModDoubleClick);
  ASSERT_EQ(list.opened.size(), 1u);
  EXPECT_EQ(list.opened[0].record, 2);
  EXPECT_EQ(list.opened[0].selected, 3);
  list.DoKeyDown({13, kModNone});
  ASSERT_EQ(list.opened.size(), 2u);
  EXPECT_EQ(list.opened[1].record, 0) << "Enter opens the first selected line";
}

TEST_F(ListViewTest, ColumnDragThroughTheMouse) {
  list.DoContentClick({68, 10}, kModNone);  // on the edge between Call and Text
  ASSERT_TRUE(list.columns().dragging());
  list.DoMouseMoved({120, 10});
  list.DoMouseUp({120, 10});
  EXPECT_EQ(list.columns().edge(1), 120);
  EXPECT_EQ(list.columns().edge(2), 220);
  ASSERT_EQ(effects.storedLayouts.size(), 1u);
  EXPECT_EQ(effects.storedLayouts[0], list.columns().SavedLayout());

  list.DoContentClick({120, 10}, kModNone);
  list.DoMouseUp({15, 10});
  EXPECT_EQ(effects.beeps, 1) << "within 10 pixels of the previous edge";
  EXPECT_EQ(list.columns().edge(1), 120);
}

TEST_F(ListViewTest, ClickOnATitleSorts) {
  list.DoContentClick({100, 10}, kModNone);
  EXPECT_EQ(list.sorts, (std::vector<int>{1}));
  EXPECT_EQ(list.columns().sortColumn(), 1);
}

TEST_F(ListViewTest, ControlSIsNotUp) {
  list.DoContentClick(OnLine(2), kModNone);
  EXPECT_FALSE(list.DoKeyDown({19, kModControl})) << "goes on to the window's Control-S";
  EXPECT_EQ(list.lines().currentLine(), 2);
  EXPECT_TRUE(list.DoKeyDown({19, kModNavigationKey}));
  EXPECT_EQ(list.lines().currentLine(), 1);
}

TEST_F(ListViewTest, QueryKeyShowsTheCounts) {
  list.SelectAll();
  list.DoKeyDown({'?', kModShift});
  ASSERT_EQ(effects.status.size(), 1u);
  EXPECT_EQ(effects.status[0], "Selected lines = 5 total = 5");
}

TEST_F(ListViewTest, FindThenFindAgainWrapsToTheTop) {
  list.Find("K1");
  EXPECT_EQ(list.lines().currentLine(), 0);
  list.FindAgain();
  EXPECT_EQ(list.lines().currentLine(), 2);
  list.FindAgain();
  EXPECT_EQ(list.lines().currentLine(), 4);
  list.FindAgain();
  EXPECT_EQ(list.lines().currentLine(), 0) << "past the last match the search starts at the top";
  EXPECT_EQ(list.lines().SelectedCount(), 1);
  EXPECT_EQ(effects.beeps, 0);
  list.Find("ZZZ");
  EXPECT_EQ(effects.beeps, 1);
  EXPECT_EQ(search.text, "ZZZ") << "the search text is shared";
}

TEST_F(ListViewTest, FindScrollsTheFoundLineIntoView) {
  std::vector<std::string> many(200, "W9AAA\tx");
  many[150] = "K7ZZZ\tfound";
  TextList big(many, effects, search);
  RecordingCanvas c;
  big.DoUpdate(c, {.top = 0, .left = 0, .bottom = 300, .right = 400});
  big.Find("K7");
  EXPECT_EQ(big.lines().currentLine(), 150);
  EXPECT_EQ(big.lines().topLine(), 147);
  EXPECT_TRUE(big.lines().IsSelected(150));
}

TEST_F(ListViewTest, FindOnAListWithoutFindAlerts) {
  list.SetFindable(false);
  list.Find("K1");
  ASSERT_EQ(effects.alerts.size(), 1u);
  EXPECT_EQ(effects.alerts[0], "Sorry Find is not supported for this window");
}

TEST_F(ListViewTest, CopyOfTheSelectionInListOrder) {
  list.Copy();
  EXPECT_EQ(effects.clipboardWrites, 0) << "copy with no selected line does nothing";
  list.DoContentClick(OnLine(3), kModNone);
  list.DoContentClick(OnLine(1), kModControl);
  list.Copy();
  EXPECT_EQ(effects.clipboard, "W2XYZ\ttwo\r\nN3QQQ\tfour\r\n");
  list.SelectAll();
  list.Copy();
  EXPECT_EQ(effects.clipboard, "K1ABC\tone\r\nW2XYZ\ttwo\r\nK1DEF\tthree\r\nN3QQQ\tfour\r\nK1GHI\tfive\r\n");
}

TEST(ListCopy, AFullBufferStopsTheCopyAndBeeps) {
  RecordingListEffects effects;
  ListSearch search;
  TextList list({std::string(1200, 'a'), std::string(700, 'b'), "c"}, effects, search);
  list.SelectAll();
  list.Copy();
  EXPECT_EQ(effects.beeps, 1);
  // 3 * 256 + 1024 = 1792 bytes: the first line (1202) fits, the second would not.
  EXPECT_EQ(effects.clipboard, std::string(1200, 'a') + "\r\n");
}

TEST_F(ListViewTest, EndAndHomeKeys) {
  list.DoKeyDown({15, kModNavigationKey});
  EXPECT_EQ(list.lines().topLine(), 3);
  list.DoKeyDown({16, kModNavigationKey});
  EXPECT_EQ(list.lines().topLine(), 0);
  RecordingListEffects e;
  TextList one({"only"}, e, search);
  one.DoKeyDown({15, kModNavigationKey});
  EXPECT_EQ(one.lines().topLine(), 0);
  TextList none({}, e, search);
  none.DoKeyDown({15, kModNavigationKey});
  EXPECT_EQ(none.lines().topLine(), 0);
}

TEST_F(ListViewTest, HorizontalScrollByColumns) {
  list.HScroll(HScrollCode::PageRight, 0);
  EXPECT_EQ(list.hOffset(), 8);
  list.HScroll(HScrollCode::PageRight, 0);
  EXPECT_EQ(list.hOffset(), 68);
  list.HScroll(HScrollCode::Right, 0);
  EXPECT_EQ(list.hOffset(), 80);
  list.HScroll(HScrollCode::PageLeft, 0);
  EXPECT_EQ(list.hOffset(), 68);
  list.HScroll(HScrollCode::Start, 0);
  list.HScroll(HScrollCode::Left, 0);
  EXPECT_EQ(list.hOffset(), 0) << "never below 0";
  list.HScroll(HScrollCode::End, 0);
  EXPECT_EQ(list.hOffset(), 100);
}

TEST_F(ListViewTest, SaveAsTextReducesTo7Bits) {
  list.texts[1] = "W2XYZ\t\xC1\xBC";
  StringTextSink sink;
  ASSERT_EQ(list.WriteText(sink), file_error::kNone);
  EXPECT_EQ(sink.text, "K1ABC\tone\r\nW2XYZ\tA<\r\nK1DEF\tthree\r\nN3QQQ\tfour\r\nK1GHI\tfive\r\n");
}

class FailingSink : public TextSink {
 public:
  explicit FailingSink(int okWrites) : left_(okWrites) {}
  FileError Write(std::string_view bytes) override {
    if (left_-- <= 0) return file_error::kWrite;
    text += bytes;
    return file_error::kNone;
  }
  std::string text;

 private:
  int left_;
};

TEST_F(ListViewTest, SaveStopsAtTheFirstWriteError) {
  FailingSink sink(2);
  EXPECT_EQ(list.WriteText(sink), file_error::kWrite);
  EXPECT_EQ(sink.text, "K1ABC\tone\r\nW2XYZ\ttwo\r\n");
}

// Received text reaches the HTML file as text: markup characters, also the
// ones the 7-bit reduction makes (0xBC becomes "<"), are escaped.
TEST(ListHtml, StatusTextWithScriptAndByteBCIsEscaped) {
  RecordingListEffects effects;
  ListSearch search;
  TextList list({"K1ABC\t<script>alert(\"x\")</script> & \xBCiframe\xBE"}, effects, search);
  StringTextSink sink;
  ASSERT_EQ(list.WriteHtml(sink), file_error::kNone);
  EXPECT_EQ(sink.text,
            "<HTML>\r\n<P>\r\n<TABLE>\r\n"
            "<TR>\r\n<TD>\r\nK1ABC\r\n</TD>\r\n"
            "<TD>\r\n&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; &lt;iframe&gt;\r\n</TD>\r\n"
            "</TR>\r\n\r\n"
            "</TABLE>\r\n<HR>\r\n</HTML>\r\n");
  EXPECT_EQ(sink.text.find("<script"), std::string::npos);
  EXPECT_EQ(sink.text.find("<iframe"), std::string::npos);
}

TEST(ListHtml, OnlyTheFirstTwentyFieldsBecomeCells) {
  std::string line;
  for (int i = 0; i < 25; ++i) line += "f" + std::to_string(i) + (i < 24 ? "\t" : "");
  StringTextSink sink;
  ASSERT_EQ(WriteListHtml(1, [&](std::int32_t) { return line; }, sink), file_error::kNone);
  std::size_t cells = 0;
  for (std::size_t p = sink.text.find("<TD>"); p != std::string::npos; p = sink.text.find("<TD>", p + 1)) ++cells;
  EXPECT_EQ(cells, 20u);
  EXPECT_NE(sink.text.find("f19"), std::string::npos);
  EXPECT_EQ(sink.text.find("f20"), std::string::npos);
}

class RecordingPrinter : public ListPrinter {
 public:
  RecordingPrinter(int w, int h) : w_(w), h_(h) {}
  int pageWidth() const override { return w_; }
  int pageHeight() const override { return h_; }
  Canvas* NewPage() override {
    pages.emplace_back();
    return &pages.back();
  }
  std::deque<RecordingCanvas> pages;

 private:
  int w_, h_;
};

TEST(ListPrint, PagesCarryTitleNumberDateAndTheirLines) {
  RecordingListEffects effects;
  ListSearch search;
  std::vector<std::string> texts;
  for (int i = 0; i < 100; ++i) texts.push_back("line " + std::to_string(i));
  TextList list(texts, effects, search);
  RecordingCanvas screen;
  list.DoUpdate(screen, {.top = 0, .left = 0, .bottom = 300, .right = 400});
  RecordingPrinter printer(540, 400);
  DateTimeRecord today;
  today.year = 2026;
  today.month = 12;
  today.day = 8;
  ASSERT_TRUE(list.PrintJob(printer, today));
  // Page body from 22 + 5 (strip) + 15 (titles) = 42 on page 1; lines of 16
  // while the line's bottom stays within 400 - 16.
  const auto pages = PaginateList({400, 5, 15, 16}, 100);
  ASSERT_EQ(printer.pages.size(), pages.size());
  EXPECT_EQ(pages[0].lineCount, (384 - 42) / 16);
  std::int32_t total = 0;
  for (const auto& p : pages) total += p.lineCount;
  EXPECT_EQ(total, 100);
  const RecordingCanvas& first = printer.pages.front();
  ASSERT_NE(first.FindText("Texts"), nullptr);
  EXPECT_EQ(first.FindText("Texts")->face, kFaceBold);
  EXPECT_EQ(first.FindText("Texts")->size, 12);
  ASSERT_NE(first.FindText("12/08/2026"), nullptr);
  EXPECT_EQ(first.FindText("12/08/2026")->at.h, 15);
  EXPECT_EQ(first.FindText("1")->at.h, 540 - 25);
  EXPECT_TRUE(first.HasText("line 0"));
  EXPECT_TRUE(printer.pages.back().HasText("line 99"));
  EXPECT_TRUE(printer.pages.back().HasText(std::to_string(pages.size())));
}

TEST(ListPrint, PaginationRules) {
  EXPECT_EQ(PrintUnitsFromMillimetres(297.0), 841);
  const auto empty = PaginateList({400, 0, 0, 16}, 0);
  ASSERT_EQ(empty.size(), 1u) << "an empty list prints one page";
  EXPECT_EQ(empty[0].lineCount, 0);
  const auto tiny = PaginateList({30, 0, 0, 4}, 3);
  EXPECT_EQ(tiny.size(), 3u) << "at least one line a page, at least 10 units a line";
  const auto second = PaginateList({400, 100, 15, 16}, 40);
  ASSERT_GE(second.size(), 2u);
  EXPECT_TRUE(second[0].withHeaderStrip);
  EXPECT_FALSE(second[1].withHeaderStrip);
  EXPECT_EQ(second[1].bodyTop, kPrintPageHeaderHeight + 15);
}

}  // namespace
}  // namespace korvane
