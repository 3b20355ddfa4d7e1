// The APRS-IS client's socket: a QTcpSocket on the event loop. Received
// bytes go to the feed in slices of at most 64 KiB, each slice a separate
// event, so that a full feed never holds up the timers and the windows.
#pragma once

#include <QObject>
#include <QTcpSocket>

#include "devices/aprs_is/aprs_is_client.hpp"

namespace korvane {

class AprsIsFeed;

class QtAprsIsConnection final : public QObject, public AprsIsConnection {
  Q_OBJECT
 public:
  explicit QtAprsIsConnection(QObject* parent = nullptr);
  ~QtAprsIsConnection() override;
  // The feed the events go to; null drops them.
  void SetFeed(AprsIsFeed* feed) { feed_ = feed; }

  void Connect(const std::string& host, std::uint16_t port) override;
  void Write(std::string_view bytes) override;
  void Disconnect() override;

 private:
  void ReadSlice();
  void Lost();

  QTcpSocket socket_;
  AprsIsFeed* feed_ = nullptr;
  bool quiet_ = false;          // inside Disconnect: the socket's own signals are not reported
  bool sliceScheduled_ = false;
};

}  // namespace korvane
