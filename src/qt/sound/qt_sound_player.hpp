// The sound player on Qt Multimedia: one QSoundEffect voice, so that a new
// sound cuts off the one still playing. Without an audio device the player
// stays silent; nothing it does can stop the program.
#pragma once

#include <QObject>
#include <QSoundEffect>

#include <string>

#include "app/sound/sound_player.hpp"

namespace korvane {

class QtSoundPlayer final : public QObject, public SoundPlayer {
  Q_OBJECT

 public:
  explicit QtSoundPlayer(QObject* parent = nullptr);

  PlayResult PlayFile(const std::string& hostPath) override;
  void StopPlaying() override;
  void Beep() override;

  // The file of the sound started last (empty before the first).
  const std::string& currentFile() const { return currentFile_; }
  // Whether the host offered an audio output when the player was made.
  bool hasAudioOutput() const { return hasAudioOutput_; }

 private:
  void StatusChanged();

  QSoundEffect* voice_;  // owned through the QObject parent
  std::string currentFile_;
  bool hasAudioOutput_ = false;
};

}  // namespace korvane
