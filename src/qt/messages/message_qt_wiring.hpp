// The message windows and dialogs in the running program: the "New
// Message", "Message List" and "Clear Messages" commands, the message list
// in a window configuration, the composer's and the auto-answer dialog's
// Qt faces, and what they read of the ports and the settings record.
#pragma once

#include <memory>

#include "ui/messages/message_composer_actions.hpp"
#include "ui/messages/message_services.hpp"

class QWidget;

namespace korvane {

struct ApplicationState;
class ApplicationShell;

// The ports of the transmit side (once on the air) and the settings record.
class ShellComposerActions final : public MessageComposerActions {
 public:
  ShellComposerActions(ApplicationState& state, ApplicationShell& shell) : state_(state), shell_(shell) {}
  MessagePorts Ports() const override;
  ComposerSettings Settings() const override;
  AutoAnswerSettings AutoAnswer() const override;
  void SetAutoAnswerSwitch(bool on) override;
  void SetAutoAnswerText(std::string_view text) override;

 private:
  ApplicationState& state_;
  ApplicationShell& shell_;
};

// What the message commands share for the run.
struct MessageWindowsWiring {
  MessageWindowsWiring(ApplicationState& state, ApplicationShell& shell);
  ShellComposerActions actions;
  MessageServices services;
};

// Registers the three commands and the window configuration's opening of
// the message list. The registered commands own the shared wiring, so it
// lives as long as the command table; `dialogParent` is borrowed.
std::shared_ptr<MessageWindowsWiring> InstallMessageWindows(ApplicationState& state, ApplicationShell& shell,
                                                            QWidget* dialogParent);

}  // namespace korvane
