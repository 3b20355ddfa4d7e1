// Pseudo-terminal pairs and the TNC simulator for the serial tests.
//
// PtyPair makes a pair with posix_openpt: the master end for the simulator,
// the slave path for the port under test (raw, no echo). TncSimulator runs
// tests/support/tnc_simulator.py on the master end. PosixSerialDevice is a
// plain POSIX serial device for the device-level tests, pumped by the test
// instead of an event loop.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "devices/serial_device.hpp"

extern char** environ;

namespace korvane::testing {

class PtyPair {
 public:
  PtyPair() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    char name[128] = {};
    if (::ptsname_r(master_, name, sizeof name) != 0) return;
    slavePath_ = name;
    // Held open for the pair's life, so the master end never reads EIO
    // while the port under test is closed or not yet open.
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0) return;
    termios raw{};
    if (::tcgetattr(slave_, &raw) != 0) return;
    ::cfmakeraw(&raw);
    ok_ = ::tcsetattr(slave_, TCSANOW, &raw) == 0;
  }
  ~PtyPair() {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  bool ok() const { return ok_; }
  int masterFd() const { return master_; }
  const std::string& slavePath() const { return slavePath_; }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string slavePath_;
  bool ok_ = false;
};

inline std::string SimulatorScript() {
  return std::string(KORVANE_SOURCE_DIR) + "/tests/support/tnc_simulator.py";
}

// The simulator on an inherited master descriptor (it becomes its fd 3).
class TncSimulator {
 public:
  TncSimulator(int masterFd, const std::vector<std::string>& options) {
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, masterFd, 3);
    ::posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    ::posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> words = {"python3", SimulatorScript(), "--fd", "3"};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const int spawned = ::posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
      pid_ = -1;
      ::close(out[0]);
      return;
    }
    // The simulator says "READY" once it serves the terminal.
    std::string said;
    char c = 0;
    while (::read(out[0], &c, 1) == 1 && c != '\n') said.push_back(c);
    ::close(out[0]);
    ready_ = said == "READY";
  }
  ~TncSimulator() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  TncSimulator(const TncSimulator&) = delete;
  TncSimulator& operator=(const TncSimulator&) = delete;

  bool ready() const { return ready_; }

 private:
  pid_t pid_ = -1;
  bool ready_ = false;
};

inline std::string ReadWholeTestFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `step` until `done` holds or the limit passes (I/O with another
// process needs a bound, not a timing assertion). Returns whether it held.
inline bool WaitFor(const std::function<bool()>& done, const std::function<void()>& step,
                    std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// A serial device over a POSIX terminal descriptor, read when pumped.
class PosixSerialDevice final : public SerialDevice {
 public:
  explicit PosixSerialDevice(int fd) : fd_(fd) {}
  ~PosixSerialDevice() override { Close(); }

  ReaderStart StartReading(ByteReceiver& receiver) override {
    receiver_ = &receiver;
    return ReaderStart::Started;
  }
  std::size_t Write(std::string_view bytes, std::chrono::milliseconds timeout) override {
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::size_t done = 0;
    while (fd_ >= 0 && done < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
      } else if (std::chrono::steady_clock::now() > end) {
        return 0;
      } else {
        pollfd p{fd_, POLLOUT, 0};
        ::poll(&p, 1, 10);
      }
    }
    return done == bytes.size() ? done : 0;
  }
  DtrResult SetDtr(DtrLine line) override {
    int bits = TIOCM_DTR;
    const int ok = ::ioctl(fd_, line == DtrLine::On ? TIOCMBIS : TIOCMBIC, &bits);
    return ok == 0 ? DtrResult::Set : DtrResult::Unsupported;
  }
  void Close() override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    receiver_ = nullptr;
  }
  // Delivers what is waiting, in blocks of at most 2048 bytes.
  void Pump() {
    char block[2048];
    while (fd_ >= 0 && receiver_ != nullptr) {
      const ssize_t n = ::read(fd_, block, sizeof block);
      if (n <= 0) return;
      receiver_->TakeBytes(std::string_view(block, static_cast<std::size_t>(n)));
    }
  }

 private:
  int fd_;
  ByteReceiver* receiver_ = nullptr;
};

class PosixSerialDeviceOpener final : public SerialDeviceOpener {
 public:
  SerialOpenResult Open(const std::string& path, const SerialLineSettings&) override {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return {nullptr, "cannot open"};
    termios raw{};
    if (::tcgetattr(fd, &raw) != 0) {
      ::close(fd);
      return {nullptr, "not a terminal"};
    }
    ::cfmakeraw(&raw);
    ::tcsetattr(fd, TCSANOW, &raw);
    auto device = std::make_unique<PosixSerialDevice>(fd);
    last_ = device.get();
    return {std::move(device), {}};
  }
  // The device most recently opened (owned by the port table).
  PosixSerialDevice* last() const { return last_; }

 private:
  PosixSerialDevice* last_ = nullptr;
};

}  // namespace korvane::testing
