#include "qt/serial/serial_device_list.hpp"

#include <QSerialPortInfo>
#include <algorithm>

namespace korvane {

std::vector<std::string> ListSerialDevicePaths() {
  std::vector<std::string> paths;
  const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
  for (const QSerialPortInfo& info : ports) {
    const std::string path = info.systemLocation().toLocal8Bit().toStdString();
    if (!path.empty()) paths.push_back(path);
  }
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

}  // namespace korvane
