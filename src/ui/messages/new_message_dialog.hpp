// The logic of the "New Message Dialog": the addressee, the text, the
// number to come, the three port boxes, the bulletin, announcement and
// weather-service shortcuts, and what OK hands to the messaging side.
//
// Texts are bytes. OK hands a text of up to 45 bytes to the messaging side's
// SendMessage as one message and a longer one to SendLongMessage, whose
// pieces hold at most 67 bytes and never end in part of a character.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/station.hpp"
#include "ui/messages/message_composer_actions.hpp"
#include "ui/messages/message_services.hpp"

namespace korvane {

inline constexpr std::string_view kNewMessageDialogTitle = "New Message Dialog";
inline constexpr int kNoStation = -1;

// The dialog's items (their numbers are the widgets' object names).
namespace new_message_item {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kTo = 3;
inline constexpr int kMsg = 4;
inline constexpr int kNumber = 5;
inline constexpr int kHf = 9;
inline constexpr int kVhf = 10;
inline constexpr int kTcpIp = 11;
inline constexpr int kBulletin = 13;
inline constexpr int kInfo = 14;
inline constexpr int kAnnouncement = 15;
inline constexpr int kMessageToNws = 16;
}  // namespace new_message_item

inline constexpr std::string_view kToLabel = "To:";
inline constexpr std::string_view kMsgLabel = "Msg:";
inline constexpr std::string_view kNumberLabel = "#";
inline constexpr std::string_view kHfBoxLabel = "HF (P1)";
inline constexpr std::string_view kVhfBoxLabel = "VHF (P2)";
inline constexpr std::string_view kTcpIpBoxLabel = "TCP/IP";
inline constexpr std::string_view kBulletinLabel = "Bulletin";
inline constexpr std::string_view kAnnouncementLabel = "Announcement";
inline constexpr std::string_view kMessageToNwsLabel = "Msg to NWS";

inline constexpr std::string_view kDontSendToYourself = "Don't send messages to yourself";
inline constexpr std::string_view kNoMessagesToObjects = "Can't send Messages to OBJECTS";
inline constexpr std::string_view kBulletinInfo = "Bulletins get sent every 20 min for 4 hours";
inline constexpr std::string_view kAnnouncementInfo = "Announcements get sent once an hour for 4 days";

// A text of up to this many bytes goes as one message.
inline constexpr std::size_t kSingleMessageBytes = 45;
// OK needs an addressee of 2 to 9 characters.
inline constexpr std::size_t kShortestAddressee = 2;
inline constexpr std::size_t kLongestAddressee = 9;
// "Msg to NWS": the own city is cut to this many characters.
inline constexpr std::size_t kNwsCityLength = 15;

// The message port flags of a Station record.
inline constexpr std::uint8_t kHfMessagePort = 16;
inline constexpr std::uint8_t kVhfMessagePort = 32;
inline constexpr std::uint8_t kTcpIpMessagePort = 64;

enum class PortBox { Hf = 0, Vhf = 1, TcpIp = 2 };
inline constexpr std::array<PortBox, 3> kPortBoxes = {PortBox::Hf, PortBox::Vhf, PortBox::TcpIp};

enum class ComposerFocus { Addressee, Text };
// What OK did: sent; refused with a beep (an "NWS-" addressee); nothing
// (OK is disabled).
enum class ComposerOutcome { Sent, Refused, NotReady };

class NewMessageDialogModel {
 public:
  // The opening: the boxes the open ports allow, the remembered addressee
  // and text, the number to come.
  NewMessageDialogModel(MessageServices& services, MessageComposerActions& actions);

  const std::string& addressee() const { return addressee_; }
  const std::string& text() const { return text_; }
  const std::string& info() const { return info_; }
  const std::string& number() const { return number_; }
  bool portChecked(PortBox box) const { return checked_[Index(box)]; }
  bool portEnabled(PortBox box) const { return enabled_[Index(box)]; }
  ComposerFocus focus() const { return focus_; }
  bool okEnabled() const;

  // The addressee was typed: upper-cased and checked, the boxes set from its station.
  void SetAddressee(std::string_view addressee);
  // The text was typed: a control character at its end (the Enter key) is
  // removed; at most 127 bytes, cut at a whole character.
  void SetText(std::string_view text);
  // A click on a port box toggles it (an enabled one).
  void TogglePort(PortBox box);
  void PressBulletin();
  void PressAnnouncement();
  void PressMessageToNws();
  ComposerOutcome Accept();

 private:
  static std::size_t Index(PortBox box) { return static_cast<std::size_t>(box); }
  void CheckAddressee();
  void CheckBoxesByPortCode(char code);
  const Station* StationAt(int index) const;
  const Station* StationNamed(std::string_view callsign) const;
  MessageCounters* Counters() const;
  static int FindOrAddAddressee(ReceptionContext& messaging, std::string_view addressee);

  MessageServices& services_;
  MessageComposerActions& actions_;
  MessagePorts ports_;
  std::string addressee_;
  std::string text_;
  std::string info_;
  std::string number_;
  std::array<bool, 3> checked_{};
  std::array<bool, 3> enabled_{};
  ComposerFocus focus_ = ComposerFocus::Addressee;
};

// The station the active window has selected: the station of a station
// information window, the current line of a station list, the selected
// station of a map window; -1 when none.
int SelectedStationOfActiveWindow(const MessageServices& services);

// Opens the composer for a station, or with -1 for the station the active
// window has selected (if any). With a station in use the remembered
// addressee becomes its callsign and the remembered text is cleared. Beeps
// when no composer is wired.
void OpenMessageComposer(MessageServices& services, int stationIndex);

// "New Message": the remembered addressee and text cleared, the composer opened.
void NewMessage(MessageServices& services);

}  // namespace korvane
