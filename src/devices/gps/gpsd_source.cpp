#include "devices/gps/gpsd_source.hpp"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "devices/line_assembler.hpp"

namespace korvane {

namespace {

constexpr std::size_t kReadBlock = 4096;

bool IsSentence(std::string_view line) { return !line.empty() && (line.front() == '$' || line.front() == '!'); }

}  // namespace

std::string GpsdStream::Take(std::string_view bytes) {
  std::string sentences;
  for (const char c : bytes) {
    if (c != '\n') {
      if (partial_.size() >= kLineBufferLimit) {
        overlong_ = true;
        partial_.clear();
      }
      partial_.push_back(c);
      continue;
    }
    std::string_view line(partial_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!overlong_ && IsSentence(line)) {
      sentences.append(line);
      sentences.push_back('\r');
    }
    partial_.clear();
    overlong_ = false;
  }
  return sentences;
}

GpsdDevice::~GpsdDevice() { Close(); }

ReaderStart GpsdDevice::StartReading(ByteReceiver& receiver) {
  receiver_ = &receiver;
  state_ = State::Idle;
  StartConnect();
  return ReaderStart::Started;
}

std::size_t GpsdDevice::Write(std::string_view bytes, std::chrono::milliseconds) { return bytes.size(); }

void GpsdDevice::Close() {
  Drop();
  state_ = State::Closed;
  receiver_ = nullptr;
}

void GpsdDevice::Drop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  stream_ = GpsdStream{};
  if (state_ != State::Closed) state_ = State::Idle;
}

void GpsdDevice::StartConnect() {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(settings_.port);
  if (::getaddrinfo(settings_.host.c_str(), port.c_str(), &hints, &found) != 0 || found == nullptr) return;
  fd_ = ::socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, found->ai_protocol);
  if (fd_ >= 0) {
    const int result = ::connect(fd_, found->ai_addr, found->ai_addrlen);
    if (result == 0 || errno == EINPROGRESS) {
      state_ = State::Connecting;
    } else {
      Drop();
    }
  }
  ::freeaddrinfo(found);
}

void GpsdDevice::Pump() {
  if (state_ == State::Closed) return;
  if (state_ == State::Idle) {
    StartConnect();
    return;  // the connect completes by the next pump
  }
  if (state_ == State::Connecting) {
    pollfd p{fd_, POLLOUT, 0};
    if (::poll(&p, 1, 0) <= 0) return;
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
      Drop();
      return;
    }
    const ssize_t sent = ::send(fd_, kGpsdWatchCommand.data(), kGpsdWatchCommand.size(), MSG_NOSIGNAL);
    if (sent != static_cast<ssize_t>(kGpsdWatchCommand.size())) {
      Drop();
      return;
    }
    state_ = State::Connected;
    ++connections_;
  }
  char block[kReadBlock];
  for (;;) {
    const ssize_t n = ::recv(fd_, block, sizeof block, 0);
    if (n > 0) {
      const std::string sentences = stream_.Take(std::string_view(block, static_cast<std::size_t>(n)));
      if (!sentences.empty() && receiver_ != nullptr) receiver_->TakeBytes(sentences);
      if (state_ != State::Connected) return;  // closed from inside the hand-off
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    Drop();  // gpsd went away: connect again at the next pump
    return;
  }
}

// What the port table holds: the device shared with the opener, so that
// the opener sees when the port table let it go.
class GpsdAwareOpener::Handle final : public SerialDevice {
 public:
  explicit Handle(std::shared_ptr<GpsdDevice> device) : device_(std::move(device)) {}
  ReaderStart StartReading(ByteReceiver& receiver) override { return device_->StartReading(receiver); }
  std::size_t Write(std::string_view bytes, std::chrono::milliseconds timeout) override {
    return device_->Write(bytes, timeout);
  }
  DtrResult SetDtr(DtrLine line) override { return device_->SetDtr(line); }
  void Close() override { device_->Close(); }

 private:
  std::shared_ptr<GpsdDevice> device_;
};

SerialOpenResult GpsdAwareOpener::Open(const std::string& path, const SerialLineSettings& settings) {
  if (path != kGpsdDevicePath) return serial_.Open(path, settings);
  auto device = std::make_shared<GpsdDevice>(gpsd_);
  open_ = device;
  return {std::make_unique<Handle>(std::move(device)), {}};
}

void GpsdAwareOpener::Pump() {
  if (const std::shared_ptr<GpsdDevice> device = open_.lock()) device->Pump();
}

}  // namespace korvane
