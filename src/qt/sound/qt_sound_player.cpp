#include "qt/sound/qt_sound_player.hpp"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QUrl>

namespace korvane {

QtSoundPlayer::QtSoundPlayer(QObject* parent) : QObject(parent) {
  // Without an audio output the voice is made all the same: it loads and
  // "plays" its files silently, so the program runs on unchanged.
  hasAudioOutput_ = !QMediaDevices::audioOutputs().isEmpty();
  voice_ = new QSoundEffect(QMediaDevices::defaultAudioOutput(), this);
  connect(voice_, &QSoundEffect::statusChanged, this, &QtSoundPlayer::StatusChanged);
}

PlayResult QtSoundPlayer::PlayFile(const std::string& hostPath) {
  const QString path = QString::fromStdString(hostPath);
  const QFileInfo info(path);
  if (!info.isFile() || !info.isReadable()) return PlayResult::Failed;
  currentFile_ = hostPath;
  voice_->stop();  // the new sound replaces the one still playing
  voice_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
  voice_->play();  // plays as soon as the file is loaded; returns at once
  return PlayResult::Started;
}

void QtSoundPlayer::StopPlaying() { voice_->stop(); }

void QtSoundPlayer::Beep() { QApplication::beep(); }

// A file that turns out not to be playable is reported after PlayFile has
// returned; the default beep takes its place then.
void QtSoundPlayer::StatusChanged() {
  if (voice_->status() == QSoundEffect::Error) Beep();
}

}  // namespace korvane
