#include "qt/serial/qt_port_messages.hpp"

#include <QMessageBox>

namespace korvane {

namespace {
QString Text(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

void QtPortMessages::WarningBox(std::string_view text) {
  QMessageBox::warning(parent_, QStringLiteral("Korvane"), Text(text));
}

void QtPortMessages::NoticeBox(std::string_view text) {
  QMessageBox::information(parent_, QStringLiteral("Korvane"), Text(text));
}

void QtPortMessages::ReportError(std::string_view message, std::string_view detail) {
  if (errors_ != nullptr)
    errors_->AddErrorEntry(ErrorSeverity::Error, message, "PortTable::Open", detail);
}

}  // namespace korvane
