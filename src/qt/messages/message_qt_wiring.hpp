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

// The station lists' actions with the composer added: "Send APRS message
// to station" opens the composer for the station; everything else goes to
// the actions that were there before.
class ComposerStationActions final : public StationListActions {
 public:
  ComposerStationActions(MessageServices& services, StationListActions* others)
      : services_(services), others_(others) {}
  bool OpenMessageComposer(int stationIndex) override;
  bool OpenMapCentredOnStation(int stationIndex) override;
  bool ShowStationOnMap(int stationIndex) override;
  bool OpenTextWindow(std::string_view title, std::string_view text) override;
  bool OpenWeatherChart(int stationIndex) override;
  void SetNavigationTarget(int stationIndex) override;
  int navigationTarget() const override;
  void StationDeleted(int stationIndex) override;

 private:
  MessageServices& services_;
  StationListActions* others_;
};

// What the message commands share for the run.
struct MessageWindowsWiring {
  MessageWindowsWiring(ApplicationState& state, ApplicationShell& shell);
  ShellComposerActions actions;
  MessageServices services;
  ComposerStationActions stationActions;
};

// Registers the three commands and the window configuration's opening of
// the message list, and gives the station lists and the map windows' selected
// station to the composer. The registered commands own the shared wiring,
// so it lives as long as the command table; `dialogParent` is borrowed.
std::shared_ptr<MessageWindowsWiring> InstallMessageWindows(ApplicationState& state, ApplicationShell& shell,
                                                            QWidget* dialogParent);

}  // namespace korvane
