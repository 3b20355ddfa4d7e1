/*
 * Moves bytes between a TCP socket and a receiver without blocking the event loop. StartReading
 * creates the socket and the retry timer and begins connecting; from then on the socket's signals
 * drive the work, and errors and disconnects lead through the timer back to Connect. The state
 * lives in a shared Link that the signal handlers hold weakly and lock while they run, so a
 * callback may close or destroy the stream without pulling that state from under them.
 */
#include "qt/kiss/qt_kiss_tcp_stream.hpp"

#include <QTcpSocket>
#include <QTimer>

#include "devices/kiss/kiss_reconnect.hpp"

namespace korvane {

namespace {

// The receiver gets at most this many bytes per call: 10000 waiting bytes arrive as 4096, 4096 and
// 1808.
constexpr qint64 kKissReadBlock = 4096;

}  // namespace

struct QtKissTcpStream::Link {
  Link(std::string h, std::uint16_t p, KissStreamEvents& e) : host(std::move(h)), port(p), events(e) {}
  std::string host;
  std::uint16_t port;
  KissStreamEvents& events;
  std::unique_ptr<QTcpSocket> socket;
  std::unique_ptr<QTimer> retry;
  KissReconnectDelay delay;
  ByteReceiver* receiver = nullptr;
  int notifying = 0;  // nesting of the socket's notifications
  bool closed = false;
};

namespace {

using Link = QtKissTcpStream::Link;

// Socket and timer closed from inside one of their notifications are
// deleted once the event loop is back; closed from outside they go at once.
void ReleaseAfterNotification(Link& link) {
  // Both objects go through deleteLater even when the count is zero; the count only decides when
  // the Link gives up its pointers.
  if (!link.closed || link.notifying != 0) return;
  if (link.socket) link.socket.release()->deleteLater();
  if (link.retry) link.retry.release()->deleteLater();
}

void Connect(Link& link) {
  if (link.closed || !link.socket) return;
  // Puts the socket back in the unconnected state that connectToHost expects.
  link.socket->abort();
  link.socket->connectToHost(QString::fromStdString(link.host), link.port);
}

// A failed connect or a lost connection: one retry is scheduled however
// many notifications report it.
void ScheduleRetry(Link& link) {
  if (link.closed || !link.retry || link.retry->isActive()) return;
  const std::chrono::seconds wait = link.delay.Next();
  // StreamStatus may close the stream; the caller's raised count keeps the timer in place for the
  // start below, and Connect does nothing once closed.
  link.events.StreamStatus(KissRetryText(link.host, link.port, wait));
  link.retry->start(std::chrono::duration_cast<std::chrono::milliseconds>(wait));
}

void ReadWaiting(const std::shared_ptr<Link>& link) {
  if (link->closed || link->receiver == nullptr || !link->socket) return;
  ++link->notifying;
  // TakeBytes may close the stream, so closed is checked again before each read.
  while (!link->closed && link->socket->bytesAvailable() > 0) {
    const QByteArray block = link->socket->read(kKissReadBlock);
    if (block.isEmpty()) break;
    link->receiver->TakeBytes(std::string_view(block.constData(), static_cast<std::size_t>(block.size())));
  }
  --link->notifying;
  ReleaseAfterNotification(*link);
}

}  // namespace

QtKissTcpStream::QtKissTcpStream(std::string host, std::uint16_t port, KissStreamEvents& events)
    : link_(std::make_shared<Link>(std::move(host), port, events)) {}

QtKissTcpStream::~QtKissTcpStream() { Close(); }

ReaderStart QtKissTcpStream::StartReading(ByteReceiver& receiver) {
  Link& link = *link_;
  // Refuses a second start as well as a start after Close. The receiver is kept by address and
  // must live until Close.
  if (link.closed || link.socket) return ReaderStart::Failed;
  link.receiver = &receiver;
  link.socket = std::make_unique<QTcpSocket>();
  link.retry = std::make_unique<QTimer>();
  link.retry->setSingleShot(true);
  const std::weak_ptr<Link> weak = link_;
  QObject::connect(link.socket.get(), &QTcpSocket::readyRead, [weak] {
    if (const auto l = weak.lock()) ReadWaiting(l);
  });
  QObject::connect(link.socket.get(), &QTcpSocket::connected, [weak] {
    const auto l = weak.lock();
    if (!l || l->closed) return;
    ++l->notifying;
    l->delay.Connected();
    l->events.StreamStatus(KissConnectedText(l->host, l->port));
    if (!l->closed) l->events.StreamConnected();
    --l->notifying;
    ReleaseAfterNotification(*l);
  });
  const auto lost = [weak] {
    const auto l = weak.lock();
    if (!l || l->closed) return;
    ++l->notifying;
    ScheduleRetry(*l);
    --l->notifying;
    ReleaseAfterNotification(*l);
  };
  QObject::connect(link.socket.get(), &QTcpSocket::errorOccurred, lost);
  QObject::connect(link.socket.get(), &QTcpSocket::disconnected, lost);
  QObject::connect(link.retry.get(), &QTimer::timeout, [weak] {
    if (const auto l = weak.lock()) Connect(*l);
  });
  Connect(link);
  return ReaderStart::Started;
}

// The timeout is ignored: bytes go into the socket's buffer and flush sends what it can at once.
// The result counts bytes accepted for sending, not bytes delivered, and is 0 on an error.
std::size_t QtKissTcpStream::Write(std::string_view bytes, std::chrono::milliseconds) {
  Link& link = *link_;
  if (link.closed || !link.socket || link.socket->state() != QAbstractSocket::ConnectedState) return 0;
  const qint64 written = link.socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
  link.socket->flush();
  return written < 0 ? 0 : static_cast<std::size_t>(written);
}

// May be called repeatedly and from inside a callback; in that case the outermost handler releases
// the socket and timer when its count returns to 0.
void QtKissTcpStream::Close() {
  Link& link = *link_;
  if (link.closed) return;
  link.closed = true;
  link.receiver = nullptr;
  if (link.retry) link.retry->stop();
  if (link.socket) {
    // Signals are cut first so that abort cannot call back into the handlers.
    QObject::disconnect(link.socket.get(), nullptr, nullptr, nullptr);
    link.socket->abort();
  }
  ReleaseAfterNotification(link);
}

std::unique_ptr<SerialDevice> QtKissTcpConnector::ConnectKissTcp(const std::string& host, std::uint16_t port,
                                                                 KissStreamEvents& events) {
  return std::make_unique<QtKissTcpStream>(host, port, events);
}

}  // namespace korvane
