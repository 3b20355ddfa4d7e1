#include "qt/serial/qt_serial_device.hpp"

#include <QDeadlineTimer>
#include <QSerialPort>
#include <QTimer>

namespace korvane {

struct QtSerialDevice::Link {
  std::unique_ptr<QSerialPort> port;
  std::string path;
  ErrorLogSink* errors = nullptr;
  ByteReceiver* receiver = nullptr;
  int reading = 0;           // nesting of the read notification
  bool writing = false;      // inside a write's wait
  bool readPending = false;  // a notification came during a write
  bool closed = false;
};

namespace {

using Link = QtSerialDevice::Link;

// A port closed from inside its own notification is deleted once the
// event loop is back (QSerialPort is still inside its signal then); one
// closed from outside goes at once.
void ReleaseAfterNotification(Link& link) {
  if (link.closed && link.reading == 0 && link.port) link.port.release()->deleteLater();
}

// The read notification: hands every waiting byte to the receiver. A write
// waits for its bytes inside QSerialPort, which may deliver a notification
// there; the bytes are then read right after the write, never inside it, so
// line building is not re-entered from a reply being written.
void ReadWaiting(const std::shared_ptr<Link>& link) {
  if (link->closed || link->receiver == nullptr || !link->port) return;
  if (link->writing) {
    link->readPending = true;
    return;
  }
  ++link->reading;
  while (!link->closed && link->port->bytesAvailable() > 0) {
    const QByteArray block = link->port->read(kSerialReadBlock);
    if (block.isEmpty()) break;
    link->receiver->TakeBytes(
        std::string_view(block.constData(), static_cast<std::size_t>(block.size())));
  }
  --link->reading;
  ReleaseAfterNotification(*link);
}

QSerialPort::Parity QtParity(Parity parity) {
  switch (parity) {
    case Parity::Odd:
      return QSerialPort::OddParity;
    case Parity::Even:
      return QSerialPort::EvenParity;
    case Parity::None:
      break;
  }
  return QSerialPort::NoParity;
}

QSerialPort::StopBits QtStopBits(StopBits stopBits) {
  switch (stopBits) {
    case StopBits::OneAndHalf:
      return QSerialPort::OneAndHalfStop;
    case StopBits::Two:
      return QSerialPort::TwoStop;
    case StopBits::One:
      break;
  }
  return QSerialPort::OneStop;
}

std::string Text(const QString& text) {
  return text.toLocal8Bit().toStdString();
}

}  // namespace

QtSerialDevice::QtSerialDevice(std::unique_ptr<QSerialPort> port, std::string path,
                               ErrorLogSink* errors)
    : link_(std::make_shared<Link>()) {
  link_->port = std::move(port);
  link_->path = std::move(path);
  link_->errors = errors;
}

QtSerialDevice::~QtSerialDevice() {
  Close();
}

ReaderStart QtSerialDevice::StartReading(ByteReceiver& receiver) {
  if (link_->closed || !link_->port || !link_->port->isOpen()) return ReaderStart::Failed;
  link_->receiver = &receiver;
  QSerialPort* port = link_->port.get();
  const std::shared_ptr<Link> link = link_;
  QObject::connect(port, &QSerialPort::readyRead, port, [link] { ReadWaiting(link); });
  QObject::connect(
      port, &QSerialPort::errorOccurred, port, [link](QSerialPort::SerialPortError error) {
        if (error != QSerialPort::ResourceError || link->closed || !link->port) return;
        // The device is gone: stop listening to it; the port stays as the
        // operator left it until closed from the menu.
        const std::string reason = Text(link->port->errorString());
        link->port->clearError();
        QObject::disconnect(link->port.get(), &QSerialPort::readyRead, nullptr, nullptr);
        if (link->errors != nullptr) {
          link->errors->AddErrorEntry(ErrorSeverity::Error, "Serial device lost", "QtSerialDevice",
                                      link->path + ": " + reason);
        }
      });
  // Bytes that arrived between the open and now.
  if (port->bytesAvailable() > 0) QTimer::singleShot(0, port, [link] { ReadWaiting(link); });
  return ReaderStart::Started;
}

std::size_t QtSerialDevice::Write(std::string_view bytes, std::chrono::milliseconds timeout) {
  Link& link = *link_;
  if (link.closed || !link.port || bytes.empty()) return 0;
  link.writing = true;
  QSerialPort& port = *link.port;
  const QDeadlineTimer deadline(timeout);
  bool written = port.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                 static_cast<qint64>(bytes.size());
  while (written && port.bytesToWrite() > 0) {
    const auto left = deadline.remainingTime();
    if (left == 0 || !port.waitForBytesWritten(static_cast<int>(left))) written = false;
  }
  link.writing = false;
  if (link.readPending) {
    link.readPending = false;
    const std::shared_ptr<Link> shared = link_;
    QTimer::singleShot(0, &port, [shared] { ReadWaiting(shared); });
  }
  return written ? bytes.size() : 0;
}

DtrResult QtSerialDevice::SetDtr(DtrLine line) {
  if (link_->closed || !link_->port) return DtrResult::Unsupported;
  if (link_->port->setDataTerminalReady(line == DtrLine::On)) return DtrResult::Set;
  link_->port->clearError();
  return DtrResult::Unsupported;
}

void QtSerialDevice::Close() {
  Link& link = *link_;
  if (link.closed) return;
  link.closed = true;
  link.receiver = nullptr;
  if (link.port) {
    QObject::disconnect(link.port.get(), nullptr, nullptr, nullptr);
    link.port->close();
  }
  if (link.reading == 0) link.port.reset();
}

SerialOpenResult QtSerialDeviceOpener::Open(const std::string& path,
                                            const SerialLineSettings& settings) {
  auto port = std::make_unique<QSerialPort>();
  port->setPortName(QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())));
  if (!port->open(QIODevice::ReadWrite)) return {nullptr, Text(port->errorString())};
  const bool configured = port->setBaudRate(settings.speed) &&
                          port->setDataBits(QSerialPort::Data8) &&
                          port->setParity(QtParity(settings.parity)) &&
                          port->setStopBits(QtStopBits(settings.stopBits)) &&
                          port->setFlowControl(QSerialPort::NoFlowControl);
  if (!configured) {
    std::string reason = Text(port->errorString());
    port->close();
    return {nullptr, std::move(reason)};
  }
  return {std::make_unique<QtSerialDevice>(std::move(port), path, errors_), {}};
}

}  // namespace korvane
