// The KISS TCP link's reconnection: after a failed connect or a lost
// connection it tries again after 1 s, then 2, 4, ... up to 60 s between
// tries; a connection that is made starts again at 1 s. It tells the
// operator in the status strip.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

inline constexpr std::chrono::seconds kKissFirstRetry{1};
inline constexpr std::chrono::seconds kKissLongestRetry{60};

class KissReconnectDelay {
 public:
  // The wait before the next try; each call doubles the one after it.
  std::chrono::seconds Next();
  void Connected() { next_ = kKissFirstRetry; }

 private:
  std::chrono::seconds next_ = kKissFirstRetry;
};

// What the link tells the operator: "KISS TCP 127.0.0.1:8001 connected" and
// "KISS TCP 127.0.0.1:8001 not connected, retry in 4 s".
std::string KissConnectedText(std::string_view host, std::uint16_t port);
std::string KissRetryText(std::string_view host, std::uint16_t port, std::chrono::seconds delay);

// Where a KISS link's notices go (the active window's status strip).
class KissLinkNotices {
 public:
  virtual ~KissLinkNotices() = default;
  virtual void ShowLinkStatus(std::string_view text) = 0;
};

}  // namespace korvane
