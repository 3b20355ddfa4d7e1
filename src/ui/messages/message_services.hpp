// What the message list window and the message dialogs share for the whole
// run: the list services, the reception context through which the
// messaging entries send and change records, the ports and settings of the
// rest of the program, the Qt dialogs that the list and the menus open, and
// the composer's memory between dialogs.
//
// The application owns one MessageServices; the message list window holds
// a reference. Each part may be absent (tests, or a piece not wired): what
// needs it then beeps.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/cwindow.hpp"
#include "ui/lists/list_services.hpp"
#include "ui/messages/message_composer_actions.hpp"

namespace korvane {

// The composer's memory between dialogs: the remembered addressee and text,
// set by what opens the composer and cleared after every send, and the
// station it was opened for.
inline constexpr std::size_t kRememberedAddresseeBytes = 31;
struct ComposerMemory {
  std::string addressee;
  std::string text;
  int stationIndex = -1;
};

struct MessageServices {
  explicit MessageServices(ListServices& listServices) : lists(listServices) {}
  MessageServices(const MessageServices&) = delete;
  MessageServices& operator=(const MessageServices&) = delete;

  ListServices& lists;
  // The program's reception context: the messaging entries (send, cancel,
  // acknowledge by hand, restart, send now) work through it, and its
  // outgoing reports put their lines on the air.
  ReceptionContext* messaging = nullptr;
  MessageComposerActions* composer = nullptr;
  // The modal "New Message Dialog" over `memory`, and the modal
  // "Message Auto Answer" dialog.
  std::function<void()> runComposer;
  std::function<void()> runAutoAnswer;
  // The station selected in a map window (-1 when none): the composer's
  // addressee when it is opened from a map.
  std::function<int(const CWindow&)> selectedStationOfMap;

  ComposerMemory memory;

  MessageTable* table() const { return lists.reception != nullptr ? &lists.reception->messages : nullptr; }
  std::string_view ownCallsign() const {
    return lists.reception != nullptr ? std::string_view(lists.reception->settings.ownCallsign) : std::string_view();
  }
  void Beep() const { lists.windows.Beep(); }
};

}  // namespace korvane
