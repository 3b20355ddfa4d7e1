// The Qt side of the list windows: the clipboard, the "Find" dialog and the
// printer (QPrinter, or a PDF file for tests and "print to file").
#pragma once

#include <memory>
#include <string_view>

#include <QString>

#include "ui/lists/list_services.hpp"
#include "ui/lists/list_view.hpp"

class QPrinter;
class QWidget;

namespace korvane {

class QtListClipboard final : public ListClipboard {
 public:
  void SetText(std::string_view text) override;
};

// A ListPrinter over a QPrinter. Each page is drawn through a QtCanvas in
// units of 1/72 inch (the page size comes from the device's millimetres)
// and placed on the printer's page when the next page starts or the job ends.
class QtListPrinter final : public ListPrinter {
 public:
  explicit QtListPrinter(std::unique_ptr<QPrinter> printer);
  ~QtListPrinter() override;

  int pageWidth() const override { return width_; }
  int pageHeight() const override { return height_; }
  Canvas* NewPage() override;
  // Places the last page and ends the job; returns false when the printer failed.
  bool Finish();
  int pagesPrinted() const { return pages_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int width_ = 0;
  int height_ = 0;
  int pages_ = 0;
};

// A printer writing a PDF file named `document` at `path`.
std::unique_ptr<QtListPrinter> MakePdfListPrinter(const QString& path, std::string_view document);

// Fills the Qt services of `services`: the clipboard, the Find dialog
// (a text of at most 255 characters, shown with the previous one) and a
// printer chosen in the system print dialog, all parented to `parent`.
// The clipboard object is the caller's and must outlive the services.
void InstallQtListServices(ListServices& services, QtListClipboard& clipboard, QWidget* parent);

}  // namespace korvane
