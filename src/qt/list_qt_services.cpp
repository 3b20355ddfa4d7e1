/*
 * Connects the list windows to Qt's clipboard, input dialog and printing. A printed page is first
 * drawn into an image, through a canvas handed out by NewPage, and that image is scaled onto the
 * printer when the next page starts or Finish runs. InstallQtListServices fills in the callbacks;
 * its printer callback builds a QtListPrinter only after the user accepts the print dialog.
 */
#include "qt/list_qt_services.hpp"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QImage>
#include <QInputDialog>
#include <QPainter>
#include <QPageLayout>
#include <QPrintDialog>
#include <QDir>
#include <QPrinter>
#include <QStandardPaths>

#include "qt/qt_canvas.hpp"
#include "qt/qt_text.hpp"
#include "ui/lists/list_window.hpp"
#include "ui/lists/list_print_layout.hpp"

namespace korvane {

namespace {

// Pixels per print unit (1/72 inch) of a page image: 4 gives 288 dots an inch.
constexpr int kPrintImageScale = 4;

}  // namespace

void QtListClipboard::SetText(std::string_view text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(TextFromBytes(text));
}

// Members are destroyed in reverse order, so the canvas goes before the image it paints on and the
// painter before its printer.
struct QtListPrinter::Impl {
  std::unique_ptr<QPrinter> printer;
  QPainter painter;
  QImage page;
  std::unique_ptr<QtCanvas> canvas;
  bool started = false;
  bool failed = false;

  void PlacePage() {
    // No canvas means no page is waiting, so a page is placed only once.
    if (!canvas) return;
    canvas.reset();  // ends the canvas's painter on the image
    painter.drawImage(QRect(QPoint(0, 0), painter.viewport().size()), page);
  }
};

QtListPrinter::QtListPrinter(std::unique_ptr<QPrinter> printer) : impl_(std::make_unique<Impl>()) {
  impl_->printer = std::move(printer);
  // The printable area, without the margins.
  const QSizeF mm = impl_->printer->pageLayout().paintRect(QPageLayout::Millimeter).size();
  width_ = PrintUnitsFromMillimetres(mm.width());
  height_ = PrintUnitsFromMillimetres(mm.height());
}

QtListPrinter::~QtListPrinter() { Finish(); }

// Returns a canvas that stays owned here and is gone after the next NewPage or Finish. A failure
// is remembered, so later calls return null too.
Canvas* QtListPrinter::NewPage() {
  Impl& p = *impl_;
  if (p.failed) return nullptr;
  if (!p.started) {
    if (!p.painter.begin(p.printer.get())) {
      p.failed = true;
      return nullptr;
    }
    p.started = true;
  } else {
    // The finished image goes onto the current printer page before newPage moves on.
    p.PlacePage();
    if (!p.printer->newPage()) {
      p.failed = true;
      return nullptr;
    }
  }
  // Drawn in units at kPrintImageScale pixels a unit (the painter works in
  // units through the image's pixel ratio), then scaled onto the page.
  p.page = QImage(width_ * kPrintImageScale, height_ * kPrintImageScale, QImage::Format_RGB32);
  p.page.setDevicePixelRatio(kPrintImageScale);
  p.page.fill(Qt::white);
  p.canvas = std::make_unique<QtCanvas>(p.page);
  ++pages_;
  return p.canvas.get();
}

bool QtListPrinter::Finish() {
  Impl& p = *impl_;
  // The destructor calls Finish again; with started cleared, the second call only reports the
  // outcome. A job without pages never begins painting and returns true.
  if (p.started) {
    p.PlacePage();
    p.painter.end();
    p.started = false;
  }
  return !p.failed;
}

std::unique_ptr<QtListPrinter> MakePdfListPrinter(const QString& path, std::string_view document) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  printer->setDocName(TextFromBytes(document));
  return std::make_unique<QtListPrinter>(std::move(printer));
}

void InstallQtListServices(ListServices& services, QtListClipboard& clipboard, QWidget* parent) {
  services.clipboard = &clipboard;
  // The parent is captured as a plain pointer and must outlive these callbacks.
  services.askFindText = [parent](std::string_view previous) -> std::optional<std::string> {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, QStringLiteral("Find"), QStringLiteral("Find"), QLineEdit::Normal,
                              TextFromBytes(previous), &ok);
    // Cancel is told apart from an accepted empty text.
    if (!ok) return std::nullopt;
    return BytesFromText(text, kSearchTextLength);
  };
  services.makePrinter = [parent](std::string_view document) -> std::unique_ptr<ListPrinter> {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(TextFromBytes(document));
    // Printed to a file, the job goes into the documents folder by default.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    printer->setOutputFileName(QDir(folder).filePath(TextFromBytes(PrintFileName(document))));
    QPrintDialog dialog(printer.get(), parent);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    // This constructor reads the page size from the printer, so the dialog's choices must be in
    // place first.
    return std::make_unique<QtListPrinter>(std::move(printer));
  };
  services.today = [] {
    const QDate d = QDate::currentDate();
    DateTimeRecord r;
    r.year = static_cast<std::int16_t>(d.year());
    r.month = static_cast<std::int16_t>(d.month());
    r.day = static_cast<std::int16_t>(d.day());
    return r;
  };
}

}  // namespace korvane
