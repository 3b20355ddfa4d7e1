// The sound player on Qt Multimedia: the wave file is read by the program's
// own reader and its samples are played through one QAudioSink, so that a new
// sound cuts off the one still playing. Without an audio device the player
// stays silent; nothing it does can stop or hang the program.
#pragma once

#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QObject>

#include <memory>
#include <string>

#include "app/sound/sound_player.hpp"

namespace korvane {

class QtSoundPlayer final : public QObject, public SoundPlayer {
  Q_OBJECT

 public:
  explicit QtSoundPlayer(QObject* parent = nullptr);
  ~QtSoundPlayer() override;

  PlayResult PlayFile(const std::string& hostPath) override;
  void StopPlaying() override;
  void Beep() override;

  // The file of the sound started last (empty before the first).
  const std::string& currentFile() const { return currentFile_; }
  // Whether the host offered an audio output when the player was made.
  bool hasAudioOutput() const { return hasAudioOutput_; }

 private:
  std::unique_ptr<QAudioSink> sink_;
  QBuffer buffer_;
  QByteArray samples_;
  std::string currentFile_;
  bool hasAudioOutput_ = false;
};

}  // namespace korvane
