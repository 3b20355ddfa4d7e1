/*
 * Joins the text face, the KISS framing and the AX.25 decoder over one byte stream. Written text
 * goes through face_, which returns KISS bytes to send, hold or drop. Received bytes go through
 * reader_ and MonitoredLineOfFrame to receiver_ as lines. SetStream must come before StartReading,
 * and everConnected_ decides whether output is held or written directly.
 */
#include "devices/kiss/kiss_device.hpp"

namespace korvane {

namespace {

constexpr std::chrono::milliseconds kParameterWriteTimeout{2000};

void AddParameter(std::string& frames, std::uint8_t radioPort, KissCommand command,
                  const std::optional<std::uint8_t>& value) {
  // An unset value sends nothing, whereas a value of 0 is set and is sent.
  if (!value) return;
  const char byte = static_cast<char>(*value);
  frames += KissFrameBytes(radioPort, command, std::string_view(&byte, 1));
}

}  // namespace

std::string KissParameterFrames(std::uint8_t radioPort, const KissParameters& parameters) {
  std::string frames;
  AddParameter(frames, radioPort, KissCommand::TxDelay, parameters.txDelay);
  AddParameter(frames, radioPort, KissCommand::Persistence, parameters.persistence);
  AddParameter(frames, radioPort, KissCommand::SlotTime, parameters.slotTime);
  return frames;
}

KissDevice::KissDevice(KissLinkSettings settings, KissLinkNotices* notices)
    : settings_(std::move(settings)), notices_(notices), face_(settings_.radioPort) {}

KissDevice::~KissDevice() { Close(); }

ReaderStart KissDevice::StartReading(ByteReceiver& receiver) {
  if (stream_ == nullptr) return ReaderStart::Failed;
  // The receiver is stored before the stream starts, since TakeStreamBytes needs it as soon as
  // bytes arrive. A failed start clears it again.
  receiver_ = &receiver;
  if (stream_->StartReading(streamReceiver_) != ReaderStart::Started) {
    receiver_ = nullptr;
    return ReaderStart::Failed;
  }
  // A serial TNC is there at once; a TCP stream says when it connects.
  if (settings_.kind != TncLinkKind::KissTcp) StreamConnected();
  return ReaderStart::Started;
}

std::size_t KissDevice::Write(std::string_view bytes, std::chrono::milliseconds timeout) {
  std::string out = face_.Take(bytes);
  // Empty output means the face only took in text or a command, which counts as fully written.
  if (out.empty() || stream_ == nullptr) return bytes.size();
  if (!everConnected_) {
    // Each entry is the whole output of one call. Once the list is full, further output is dropped
    // but still reported as taken.
    if (held_.size() < kKissHeldFrames) held_.push_back(std::move(out));
    return bytes.size();
  }
  // A partial write is reported as 0, because the count of KISS bytes sent does not map back to
  // the caller's text.
  return stream_->Write(out, timeout) == out.size() ? bytes.size() : 0;
}

DtrResult KissDevice::SetDtr(DtrLine line) {
  return stream_ != nullptr ? stream_->SetDtr(line) : DtrResult::Unsupported;
}

void KissDevice::Close() {
  receiver_ = nullptr;
  if (stream_ != nullptr) {
    // The member is emptied before the stream closes, so a call back into this device during Close
    // finds no stream, and a second Close does nothing.
    std::unique_ptr<SerialDevice> stream = std::move(stream_);
    stream->Close();
  }
}

void KissDevice::StreamConnected() {
  everConnected_ = true;
  if (stream_ == nullptr) return;
  // Parameters precede the held frames in a single write, so the TNC receives its timing before
  // anything to transmit. On later connects held_ is empty and only the parameters go out.
  std::string frames = KissParameterFrames(settings_.radioPort, settings_.parameters);
  for (const std::string& frame : held_) frames += frame;
  held_.clear();
  if (!frames.empty()) (void)stream_->Write(frames, kParameterWriteTimeout);
}

void KissDevice::StreamStatus(std::string_view text) {
  if (notices_ != nullptr) notices_->ShowLinkStatus(text);
}

void KissDevice::TakeStreamBytes(std::string_view bytes) {
  for (const KissFrame& frame : reader_.Take(bytes)) {
    if (frame.command != static_cast<std::uint8_t>(KissCommand::Data)) {
      ++counts_.otherCommands;
      continue;
    }
    // The mask matches the one in KissFrameBytes: a setting of 18 sends on port 2 and also listens
    // on port 2.
    if (frame.port != (settings_.radioPort & 0x0F)) {
      ++counts_.otherRadioPorts;
      continue;
    }
    const Ax25LineResult result = MonitoredLineOfFrame(frame.data);
    if (result.refusal != Ax25Refusal::None) {
      ++counts_.refused[static_cast<std::size_t>(result.refusal)];
      continue;
    }
    // Closed from inside the hand-off: the rest of the block is dropped.
    if (receiver_ == nullptr) return;
    ++counts_.lines;
    receiver_->TakeBytes(result.line + '\r');
  }
}

}  // namespace korvane
