// The Qt sound player offscreen, with or without an audio device: it must
// play, replace and stop sounds without blocking or crashing.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/sound/sound_events.hpp"
#include "qt/sound/qt_sound_player.hpp"

namespace korvane {
namespace {

std::string ShippedSound(const char* name) {
  return std::string(KORVANE_SOURCE_DIR) + "/data/Sounds/" + name;
}

TEST(QtSoundPlayer, PlaysAndReplacesSoundsWithOrWithoutAnAudioDevice) {
  QtSoundPlayer player;
  EXPECT_EQ(player.PlayFile(ShippedSound("Moved.wav")), PlayResult::Started);
  QCoreApplication::processEvents();
  EXPECT_EQ(player.PlayFile(ShippedSound("NewStat.wav")), PlayResult::Started);
  EXPECT_EQ(player.currentFile(), ShippedSound("NewStat.wav"));  // the second cut the first off
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  player.StopPlaying();
  player.StopPlaying();
  player.Beep();
  QCoreApplication::processEvents();
}

TEST(QtSoundPlayer, MissingOrUnreadableFilesFailAtOnce) {
  QtSoundPlayer player;
  EXPECT_EQ(player.PlayFile("/nonexistent/korvane/Sounds/Moved.wav"), PlayResult::Failed);
  EXPECT_EQ(player.PlayFile(std::string(KORVANE_SOURCE_DIR) + "/data/Sounds"), PlayResult::Failed);
  EXPECT_EQ(player.currentFile(), "");
}

TEST(QtSoundPlayer, ABrokenWaveFileNeverStopsTheProgram) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("Broken.wav");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("RIFF\x10\0\0\0WAVEjunk", 16);
  file.close();
  QtSoundPlayer player;
  // Not a wave file the player can read: it fails at once (the caller beeps instead).
  EXPECT_EQ(player.PlayFile(path.toStdString()), PlayResult::Failed);
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  player.StopPlaying();
  EXPECT_EQ(player.PlayFile(ShippedSound("Moved.wav")), PlayResult::Started);
}

class NoStatus final : public ActiveWindowStatus {
 public:
  void ShowActiveStatus(std::string_view, int, int) override {}
};

TEST(QtSoundPlayer, SoundEventsPlayThroughTheQtPlayer) {
  QtSoundPlayer player;
  NoStatus status;
  ProgramFolder folder(std::string(KORVANE_SOURCE_DIR) + "/data");
  SettingsRecord settings;
  settings.soundEnabled = 1;
  SoundEvents sounds(player, status, folder, settings);
  sounds.PlaySoundEvent(3000);
  sounds.PlaySoundEvent(8002);
  EXPECT_EQ(player.currentFile(), ShippedSound("Unknown.wav"));
  QCoreApplication::processEvents();
}

}  // namespace
}  // namespace korvane
