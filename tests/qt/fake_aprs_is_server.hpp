// A fake APRS-IS server on loopback for the feed's tests: it accepts
// connections on a free port, records what each client wrote, and sends
// or closes on the test's word.
#pragma once

#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <string>
#include <vector>

namespace korvane::testing {

class FakeAprsIsServer {
 public:
  FakeAprsIsServer() {
    listening_ = server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        auto client = std::make_unique<Client>();
        client->socket = socket;
        Client* raw = client.get();
        QObject::connect(socket, &QTcpSocket::readyRead, [raw] {
          const QByteArray bytes = raw->socket->readAll();
          raw->received.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        });
        QObject::connect(socket, &QTcpSocket::disconnected, [raw] { raw->gone = true; });
        clients_.push_back(std::move(client));
      }
    });
  }
  ~FakeAprsIsServer() {
    // The sockets go with the server, after the records their signals write to.
    for (const auto& client : clients_) QObject::disconnect(client->socket, nullptr, nullptr, nullptr);
  }
  FakeAprsIsServer(const FakeAprsIsServer&) = delete;
  FakeAprsIsServer& operator=(const FakeAprsIsServer&) = delete;

  bool listening() const { return listening_; }
  std::uint16_t port() const { return server_.serverPort(); }

  int connections() const { return static_cast<int>(clients_.size()); }
  // What the latest client wrote.
  std::string received() const { return clients_.empty() ? std::string() : clients_.back()->received; }
  std::string receivedBy(int client) const { return clients_.at(static_cast<std::size_t>(client))->received; }
  bool latestGone() const { return !clients_.empty() && clients_.back()->gone; }
  // Sends bytes to the latest client.
  void Send(std::string_view bytes) {
    if (clients_.empty()) return;
    clients_.back()->socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
    clients_.back()->socket->flush();
  }
  // Bytes not yet handed to the network by the latest client's socket.
  qint64 unsent() const { return clients_.empty() ? 0 : clients_.back()->socket->bytesToWrite(); }
  void CloseLatest() {
    if (!clients_.empty()) clients_.back()->socket->disconnectFromHost();
  }

 private:
  struct Client {
    QTcpSocket* socket = nullptr;  // owned by the server
    std::string received;
    bool gone = false;
  };
  QTcpServer server_;
  bool listening_ = false;
  std::vector<std::unique_ptr<Client>> clients_;
};

}  // namespace korvane::testing
