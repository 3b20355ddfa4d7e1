#include "qt/program_icon.hpp"

#include <QString>

namespace korvane {

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/korvane/korvane-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace korvane
