// The sound event's name goes to the active window's status strip, and
// nowhere when no window is active.
#include <gtest/gtest.h>

#include "app/sound/registry_active_status.hpp"
#include "support/fake_window_system.hpp"
#include "ui/cwindow.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

class StatusProbe final : public CWindow {
 public:
  explicit StatusProbe(WindowEnvironment& env)
      : CWindow(env, "probe", kKindList, kSubStationList, 600, 400, {}, WindowCascade::Off) {}
  void ShowStatus(std::string_view text, int area, int colour) override {
    shown.push_back({std::string(text), area, colour});
  }
  struct Shown {
    std::string text;
    int area;
    int colour;
    bool operator==(const Shown&) const = default;
  };
  std::vector<Shown> shown;
};

class ActiveStatusTest : public ::testing::Test {
 protected:
  ActiveStatusTest() { env.system = &system; }
  ~ActiveStatusTest() override { system.hosts.clear(); }
  testing::FakeWindowSystem system;
  WindowEnvironment env;
  RegistryActiveStatus status{env.registry};
};

TEST_F(ActiveStatusTest, NameGoesToTheActiveWindowInArea4InBlack) {
  status.ShowActiveStatus("nobody sees this", 4, 0);  // no window: nothing, no crash
  auto* probe = static_cast<StatusProbe*>(OpenWindow(std::make_unique<StatusProbe>(env)));
  ASSERT_NE(probe, nullptr);
  ASSERT_EQ(env.registry.active(), probe);
  status.ShowActiveStatus("New Message", kSoundStatusArea, kSoundStatusColour);
  EXPECT_EQ(probe->shown, (std::vector<StatusProbe::Shown>{{"New Message", 4, 0}}));
  env.registry.SetActive(nullptr);
  status.ShowActiveStatus("Unknown 8002", 4, 0);
  EXPECT_EQ(probe->shown.size(), 1u);
}

}  // namespace
}  // namespace korvane
