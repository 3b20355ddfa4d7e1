// "Open...", "Simulate..." and "Simulate Live GPS..." through the command table.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/logging_fakes.hpp"
#include "app/replay/replay_commands.hpp"
#include "platform/text_file.hpp"

namespace korvane {
namespace {

class ReplayCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    ReplayCommandHooks hooks;
    hooks.chooseFile = [this](OpenDialogPurpose purpose) {
      purposes.push_back(purpose);
      return chosen;
    };
    hooks.openOther = [this](OpenAction action, const std::string& path) {
      others.push_back({action, path});
    };
    RegisterReplayCommands(table, simulation, targets, beeper, std::move(hooks));
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (root / name).string();
    EXPECT_EQ(WriteWholeFile(path, bytes), file_error::kNone);
    return path;
  }

  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("korvane-replay-cmd-" + std::to_string(::getpid()));
  testing::RecordingReplayTargets targets;
  testing::CountingBeeper beeper;
  Simulation simulation{targets, beeper};
  MenuCommandTable table;
  std::string chosen;
  std::vector<OpenDialogPurpose> purposes;
  std::vector<std::pair<OpenAction, std::string>> others;
};

TEST_F(ReplayCommandsTest, SimulateStartsTheChosenFileAndCancelStartsNothing) {
  EXPECT_TRUE(table.Dispatch(1008));  // cancelled
  EXPECT_FALSE(simulation.running());
  chosen = Write("sim.txt", "K1ABC>APRS:>one\r\n");
  EXPECT_TRUE(table.Dispatch(1008));
  EXPECT_TRUE(simulation.running());
  simulation.OnSecondEvent({});
  EXPECT_EQ(targets.monitored.size(), 1u);
  EXPECT_EQ(purposes, (std::vector<OpenDialogPurpose>{OpenDialogPurpose::Simulation,
                                                      OpenDialogPurpose::Simulation}));
}

TEST_F(ReplayCommandsTest, OpenImportsLogsAndHandsConfigurationsAndMapsOn) {
  chosen = Write("heard.log", "K1ABC>APRS:>one\r\n");
  EXPECT_TRUE(table.Dispatch(1002));
  EXPECT_EQ(targets.monitored.size(), 1u);
  EXPECT_EQ(beeper.beeps, 1);
  chosen = Write("Korvane.CFG", "");
  EXPECT_TRUE(table.Dispatch(1002));
  chosen = Write("Home.map", "");
  EXPECT_TRUE(table.Dispatch(1002));
  chosen = Write("notes.doc", "K1ABC>APRS:>ignored\r\n");
  EXPECT_TRUE(table.Dispatch(1002));
  ASSERT_EQ(others.size(), 2u);
  EXPECT_EQ(others[0], (std::pair<OpenAction, std::string>{OpenAction::LoadWindowConfiguration,
                                                            (root / "Korvane.CFG").string()}));
  EXPECT_EQ(others[1].first, OpenAction::OpenMapFile);
  EXPECT_EQ(targets.monitored.size(), 1u);
  EXPECT_EQ(purposes.back(), OpenDialogPurpose::Open);
}

TEST_F(ReplayCommandsTest, SimulateLiveGpsIsOfferedAndDoesNothing) {
  EXPECT_TRUE(table.IsEnabled(1009));
  EXPECT_TRUE(table.Dispatch(1009));
  EXPECT_TRUE(purposes.empty());
  EXPECT_FALSE(simulation.running());
}

}  // namespace
}  // namespace korvane
