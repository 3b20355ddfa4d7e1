// Recording fakes for the port table: serial devices whose behaviour a test
// chooses per path, the targets and the messages as one ordered transcript.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devices/port_messages.hpp"
#include "devices/port_targets.hpp"
#include "devices/serial_device.hpp"

namespace korvane::testing {

// What happened to one fake device; it outlives the device.
struct FakeDeviceRecord {
  std::string path;
  SerialLineSettings settings;
  std::string written;
  std::vector<DtrLine> dtr;
  bool closed = false;
  ByteReceiver* receiver = nullptr;
};

// How the device at a path behaves.
struct FakeDeviceBehaviour {
  bool openFails = false;
  bool readerFails = false;
  bool dtrUnsupported = false;
  bool writeTimesOut = false;
};

class FakeSerialDevice final : public SerialDevice {
 public:
  FakeSerialDevice(std::shared_ptr<FakeDeviceRecord> record, FakeDeviceBehaviour behaviour)
      : record_(std::move(record)), behaviour_(behaviour) {}
  ~FakeSerialDevice() override { Close(); }
  ReaderStart StartReading(ByteReceiver& receiver) override {
    if (behaviour_.readerFails) return ReaderStart::Failed;
    record_->receiver = &receiver;
    return ReaderStart::Started;
  }
  std::size_t Write(std::string_view bytes, std::chrono::milliseconds) override {
    if (behaviour_.writeTimesOut) return 0;
    record_->written.append(bytes);
    return bytes.size();
  }
  DtrResult SetDtr(DtrLine line) override {
    record_->dtr.push_back(line);
    return behaviour_.dtrUnsupported ? DtrResult::Unsupported : DtrResult::Set;
  }
  void Close() override {
    record_->closed = true;
    record_->receiver = nullptr;
  }

 private:
  std::shared_ptr<FakeDeviceRecord> record_;
  FakeDeviceBehaviour behaviour_;
};

class FakeSerialOpener final : public SerialDeviceOpener {
 public:
  SerialOpenResult Open(const std::string& path, const SerialLineSettings& settings) override {
    const FakeDeviceBehaviour behaviour = behaviours[path];
    auto record = std::make_shared<FakeDeviceRecord>();
    record->path = path;
    record->settings = settings;
    opened.push_back(record);
    if (behaviour.openFails) return {nullptr, "No such file or directory"};
    return {std::make_unique<FakeSerialDevice>(record, behaviour), {}};
  }
  // The last device opened on `path` (nullptr when none was).
  FakeDeviceRecord* Last(const std::string& path) const {
    for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
      if ((*it)->path == path) return it->get();
    }
    return nullptr;
  }

  std::map<std::string, FakeDeviceBehaviour> behaviours;
  std::vector<std::shared_ptr<FakeDeviceRecord>> opened;
};

// The targets as a transcript: "raw3:line", "aprs:line", "intake1:line",
// "nmealog:", "dflog:", "nmea:", "wx<type>:", "df:", "term<role>:bytes".
class RecordingPortTargets final : public PortTargets {
 public:
  HandOffSettings Settings() const override { return settings; }
  void TakeTncLine(std::string_view line, char portCode) override {
    Add(std::string("intake") + portCode, line);
    if (onTncLine) onTncLine(line);
  }
  void LogAprsLine(std::string_view line) override { Add("aprs", line); }
  void LogNmeaSentence(std::string_view sentence) override { Add("nmealog", sentence); }
  void LogDirectionFindingLine(std::string_view line) override { Add("dflog", line); }
  void ReadNmeaSentence(std::string_view sentence) override { Add("nmea", sentence); }
  void ReadWeatherData(std::int16_t type, std::string_view data) override {
    Add("wx" + std::to_string(type), data);
  }
  void ReadDirectionFinding(std::string_view line) override { Add("df", line); }
  void ShowRawLine(std::string_view line, int kind) override {
    Add("raw" + std::to_string(kind), line);
  }
  void TerminalBlock(PortRole role, std::string_view bytes) override {
    terminal.push_back("term" + std::to_string(static_cast<int>(role)) + ":" + std::string(bytes));
  }
  bool TerminalActive(PortRole role) const override { return role == activeTerminal; }

  void Add(const std::string& road, std::string_view text) {
    transcript.push_back(road + ":" + std::string(text));
  }

  HandOffSettings settings;
  PortRole activeTerminal = PortRole::None;
  std::function<void(std::string_view)> onTncLine;
  std::vector<std::string> transcript;
  std::vector<std::string> terminal;
};

class RecordingPortMessages final : public PortMessages {
 public:
  explicit RecordingPortMessages(std::vector<std::string>* sharedTranscript = nullptr)
      : transcript_(sharedTranscript != nullptr ? sharedTranscript : &own_) {}
  void Alert(std::string_view text) override {
    transcript_->push_back("alert:" + std::string(text));
  }
  void WarningBox(std::string_view text) override {
    transcript_->push_back("warning:" + std::string(text));
  }
  void NoticeBox(std::string_view text) override {
    transcript_->push_back("notice:" + std::string(text));
  }
  void ReportError(std::string_view message, std::string_view detail) override {
    transcript_->push_back("error:" + std::string(message) + ":" + std::string(detail));
  }
  const std::vector<std::string>& transcript() const { return *transcript_; }

 private:
  std::vector<std::string> own_;
  std::vector<std::string>* transcript_;
};

}  // namespace korvane::testing
