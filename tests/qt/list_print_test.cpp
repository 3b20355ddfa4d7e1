// Printing a list through QPrinter into a PDF file, and the clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "qt/list_qt_services.hpp"
#include "ui/lists_test_support.hpp"

namespace korvane {
namespace {

using testing_lists::RecordingListEffects;
using testing_lists::TextList;

int CountPdfPages(const QByteArray& pdf) {
  int pages = 0;
  for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1)) {
    if (!pdf.mid(at, 12).endsWith('s')) ++pages;  // "/Type /Pages" is the page tree
  }
  return pages;
}

TEST(ListPrintQt, AListOfTwoHundredLinesPrintsEveryPageToPdf) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("list.pdf");
  RecordingListEffects effects;
  ListSearch search;
  std::vector<std::string> texts;
  for (int i = 0; i < 200; ++i) texts.push_back("K" + std::to_string(i) + "\tline");
  TextList list(texts, effects, search);
  testing_lists::RecordingCanvas screen;
  // The line height (16) comes from the screen font.
  list.DoUpdate(screen, Rect{.top = 0, .left = 0, .bottom = 400, .right = 600});
  auto printer = MakePdfListPrinter(path, "Foo");
  ASSERT_GT(printer->pageHeight(), 500) << "an A4 or Letter page is about 800 units high";
  DateTimeRecord today;
  today.year = 2026;
  today.month = 12;
  today.day = 18;
  ASSERT_TRUE(list.PrintJob(*printer, today));
  const int pages = printer->pagesPrinted();
  EXPECT_TRUE(printer->Finish());
  const auto expected = PaginateList({printer->pageHeight(), 5, 15, 16}, 200);
  EXPECT_EQ(pages, static_cast<int>(expected.size()));
  EXPECT_GE(pages, 2);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_EQ(CountPdfPages(pdf), pages);
}

TEST(ListPrintQt, ClipboardTakesTheCopiedText) {
  QtListClipboard clipboard;
  clipboard.SetText("K1ABC\t  12\r\n");
  ASSERT_NE(QGuiApplication::clipboard(), nullptr);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("K1ABC\t  12\r\n"));
}

}  // namespace
}  // namespace korvane
