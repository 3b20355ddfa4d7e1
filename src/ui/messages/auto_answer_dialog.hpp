// The logic of the "Message Auto Answer" dialog: two radio buttons that
// switch the auto-answer at once, and its text, stored by OK. Cancel puts
// the switch back as it was when the dialog opened and keeps the old text.
#pragma once

#include <string>
#include <string_view>

#include "ui/messages/message_composer_actions.hpp"

namespace korvane {

inline constexpr std::string_view kAutoAnswerDialogTitle = "Message Auto Answer";

// The dialog's items (their numbers are the widgets' object names).
namespace auto_answer_item {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kEnabled = 3;
inline constexpr int kDisabled = 4;
inline constexpr int kText = 5;
}  // namespace auto_answer_item

inline constexpr std::string_view kAutoAnswerEnabledLabel = "Auto Answer enabled";
inline constexpr std::string_view kAutoAnswerDisabledLabel = "Auto Answer disabled";

class AutoAnswerDialogModel {
 public:
  explicit AutoAnswerDialogModel(MessageComposerActions& actions);

  bool enabled() const { return enabled_; }
  const std::string& text() const { return text_; }

  // A radio button: the switch changes at once.
  void SetEnabled(bool on);
  // The text field: at most 59 bytes, cut at a whole character.
  void SetText(std::string_view text);
  void Accept();
  void Cancel();

 private:
  MessageComposerActions& actions_;
  bool enabledAtOpening_;
  bool enabled_;
  std::string text_;
};

}  // namespace korvane
