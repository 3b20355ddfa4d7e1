#include "qt/aprs_is/qt_aprs_is_connection.hpp"

#include <QTimer>

#include "app/aprs_is/aprs_is_feed.hpp"

namespace korvane {

namespace {
constexpr qint64 kSliceBytes = 64 * 1024;
}

QtAprsIsConnection::QtAprsIsConnection(QObject* parent) : QObject(parent), socket_(this) {
  connect(&socket_, &QTcpSocket::connected, this, [this] {
    if (!quiet_ && feed_ != nullptr) feed_->SocketConnected();
  });
  connect(&socket_, &QTcpSocket::readyRead, this, &QtAprsIsConnection::ReadSlice);
  connect(&socket_, &QTcpSocket::disconnected, this, &QtAprsIsConnection::Lost);
  connect(&socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) { Lost(); });
}

QtAprsIsConnection::~QtAprsIsConnection() {
  feed_ = nullptr;
  quiet_ = true;
  socket_.abort();
}

void QtAprsIsConnection::Connect(const std::string& host, std::uint16_t port) {
  Disconnect();
  socket_.connectToHost(QString::fromStdString(host), port);
}

void QtAprsIsConnection::Write(std::string_view bytes) {
  if (socket_.state() != QAbstractSocket::ConnectedState) return;
  socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void QtAprsIsConnection::Disconnect() {
  quiet_ = true;
  socket_.abort();
  quiet_ = false;
}

void QtAprsIsConnection::ReadSlice() {
  sliceScheduled_ = false;
  if (quiet_ || feed_ == nullptr) return;
  const QByteArray bytes = socket_.read(kSliceBytes);
  if (!bytes.isEmpty()) feed_->SocketReceived(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  // The rest waits for the next turn of the event loop, after the timers.
  if (socket_.bytesAvailable() > 0 && !sliceScheduled_) {
    sliceScheduled_ = true;
    QTimer::singleShot(0, this, &QtAprsIsConnection::ReadSlice);
  }
}

void QtAprsIsConnection::Lost() {
  if (quiet_ || feed_ == nullptr) return;
  // Lines still buffered were sent before the end: they are read first.
  while (socket_.bytesAvailable() > 0) {
    const QByteArray bytes = socket_.read(kSliceBytes);
    feed_->SocketReceived(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  }
  const QString reason = socket_.errorString();
  quiet_ = true;
  socket_.abort();
  quiet_ = false;
  feed_->SocketLost(reason.isEmpty() ? "Connection lost" : reason.toStdString());
}

}  // namespace korvane
