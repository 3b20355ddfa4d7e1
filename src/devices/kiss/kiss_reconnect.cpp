/*
 * Works out the growing wait between connection attempts and words the notices about them.
 */
#include "devices/kiss/kiss_reconnect.hpp"

#include <algorithm>

namespace korvane {

std::chrono::seconds KissReconnectDelay::Next() {
  const std::chrono::seconds delay = next_;
  // The cap applies after doubling: 32 becomes 64 and is cut to 60, giving waits of 1, 2, 4, 8,
  // 16, 32, 60, 60.
  next_ = std::min(next_ * 2, kKissLongestRetry);
  return delay;
}

std::string KissConnectedText(std::string_view host, std::uint16_t port) {
  return "KISS TCP " + std::string(host) + ":" + std::to_string(port) + " connected";
}

std::string KissRetryText(std::string_view host, std::uint16_t port, std::chrono::seconds delay) {
  return "KISS TCP " + std::string(host) + ":" + std::to_string(port) + " not connected, retry in " +
         std::to_string(delay.count()) + " s";
}

}  // namespace korvane
