// The settings prompts when a TNC port is opened.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/settings/settings_defaults.hpp"
#include "app/settings/tnc_open_prompts.hpp"

namespace korvane {
namespace {

class ScriptedPrompts final : public SettingsPrompts {
 public:
  void Alert(std::string_view text) override { transcript.push_back("alert: " + std::string(text)); }
  std::optional<std::string> AskText(std::string_view prompt) override {
    transcript.push_back("ask: " + std::string(prompt));
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> a = answers.front();
    answers.pop_front();
    return a;
  }
  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> transcript;
};

TEST(TncOpenPrompts, NewInstallationIsToldToSetThePositionAndAskedForTheCall) {
  SettingsRecord s = DefaultSettings();
  ScriptedPrompts prompts;
  prompts.answers = {std::string("k1abc-9")};
  const TncOpenCheck check = CheckSettingsBeforeTncOpen(s, prompts);
  EXPECT_EQ(check.open, TncOpen::Allowed);
  EXPECT_TRUE(check.callSignChanged);
  EXPECT_EQ(s.callSign, "K1ABC-9");
  EXPECT_EQ(prompts.transcript, (std::vector<std::string>{"alert: Please set your Lat/Lon in SETTINGS/Station",
                                                          "ask: Enter your callsign"}));
}

TEST(TncOpenPrompts, WithoutAUsableCallThePortStaysClosed) {
  SettingsRecord s = DefaultSettings();
  s.ownLatitude = {42, 0, 0, 0, 'N'};
  ScriptedPrompts prompts;
  prompts.answers = {std::string("n0call")};
  const TncOpenCheck check = CheckSettingsBeforeTncOpen(s, prompts);
  EXPECT_EQ(check.open, TncOpen::Refused);
  EXPECT_EQ(s.callSign, "N0CALL");
  EXPECT_EQ(prompts.transcript,
            (std::vector<std::string>{"ask: Enter your callsign", "alert: Please enter valid call sign"}));

  ScriptedPrompts cancelled;
  EXPECT_EQ(CheckSettingsBeforeTncOpen(s, cancelled).open, TncOpen::Refused);
}

TEST(TncOpenPrompts, SetPositionAndUsableCallOpenQuietly) {
  SettingsRecord s = DefaultSettings();
  s.callSign = "W1AW";
  s.ownLongitude = {71, 0, 0, 0, 'W'};
  ScriptedPrompts prompts;
  const TncOpenCheck check = CheckSettingsBeforeTncOpen(s, prompts);
  EXPECT_EQ(check.open, TncOpen::Allowed);
  EXPECT_FALSE(check.callSignChanged);
  EXPECT_TRUE(prompts.transcript.empty());
}

}  // namespace
}  // namespace korvane
