#include "ui/messages/auto_answer_dialog.hpp"

#include "core/messaging/message_text.hpp"

namespace korvane {

AutoAnswerDialogModel::AutoAnswerDialogModel(MessageComposerActions& actions) : actions_(actions) {
  const AutoAnswerSettings now = actions_.AutoAnswer();
  enabledAtOpening_ = now.enabled;
  enabled_ = now.enabled;
  text_ = std::string(CutUtf8(now.text, kAutoAnswerTextLength));
}

void AutoAnswerDialogModel::SetEnabled(bool on) {
  enabled_ = on;
  actions_.SetAutoAnswerSwitch(on);
}

void AutoAnswerDialogModel::SetText(std::string_view text) { text_ = std::string(CutUtf8(text, kAutoAnswerTextLength)); }

void AutoAnswerDialogModel::Accept() { actions_.SetAutoAnswerText(text_); }

void AutoAnswerDialogModel::Cancel() {
  enabled_ = enabledAtOpening_;
  actions_.SetAutoAnswerSwitch(enabledAtOpening_);
}

}  // namespace korvane
