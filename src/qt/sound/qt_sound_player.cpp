#include "qt/sound/qt_sound_player.hpp"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>

#include "app/sound/wave_file.hpp"
#include "platform/text_file.hpp"

namespace korvane {

QtSoundPlayer::QtSoundPlayer(QObject* parent) : QObject(parent) {
  hasAudioOutput_ = !QMediaDevices::audioOutputs().isEmpty();
}

QtSoundPlayer::~QtSoundPlayer() { StopPlaying(); }

PlayResult QtSoundPlayer::PlayFile(const std::string& hostPath) {
  std::string bytes;
  if (ReadWholeFile(hostPath, bytes) != file_error::kNone) return PlayResult::Failed;
  const std::optional<WaveSound> sound = ReadWaveFile(bytes);
  if (!sound) return PlayResult::Failed;

  StopPlaying();  // the new sound replaces the one still playing
  currentFile_ = hostPath;
  if (!hasAudioOutput_) return PlayResult::Started;  // silent, as if played

  QAudioFormat format;
  format.setSampleRate(static_cast<int>(sound->sampleRate));
  format.setChannelCount(sound->channels);
  format.setSampleFormat(sound->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull() || !device.isFormatSupported(format)) return PlayResult::Failed;

  samples_ = QByteArray(sound->samples.data(), static_cast<qsizetype>(sound->samples.size()));
  buffer_.setData(samples_);
  buffer_.open(QIODevice::ReadOnly);
  sink_ = std::make_unique<QAudioSink>(device, format);
  sink_->start(&buffer_);  // returns at once; the sink pulls the samples
  return sink_->error() == QAudio::NoError ? PlayResult::Started : PlayResult::Failed;
}

void QtSoundPlayer::StopPlaying() {
  if (sink_) {
    sink_->stop();
    sink_.reset();
  }
  buffer_.close();
}

void QtSoundPlayer::Beep() { QApplication::beep(); }

}  // namespace korvane
