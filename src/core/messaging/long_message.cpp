#include "core/messaging/long_message.hpp"

#include "core/messaging/message_kinds.hpp"
#include "core/messaging/message_text.hpp"
#include "core/station.hpp"
#include "core/station_table.hpp"

namespace korvane {

namespace {

char CharAt(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

char NextBulletinChar(char c) {
  if (c >= '1' && c <= '8') return static_cast<char>(c + 1);
  if (c == '9' || c == '0') return '1';
  if ((c >= 'A' && c <= 'Y') || (c >= 'a' && c <= 'y')) return static_cast<char>(c + 1);
  if (c == 'Z' || c == 'z') return 'A';
  return c;
}

bool IsBulletinOrAnnouncement(std::string_view addressee) {
  return IsBulletinAddressee(addressee) || IsAnnouncementAddressee(addressee);
}

}  // namespace

std::vector<std::string> SplitLongMessage(std::string_view text, PieceLimits limits) {
  std::vector<std::string> pieces;
  std::string piece;
  const auto close = [&pieces, &piece] {
    if (!piece.empty()) pieces.push_back(piece);
    piece.clear();
  };
  // The walk takes the terminating zero as its last character.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const char c = CharAt(text, i);
    const auto byte = static_cast<unsigned char>(c);
    const bool end = i == text.size();
    const bool softCut = c == ' ' && piece.size() > limits.soft;
    const bool hardCut = piece.size() > limits.hard;
    if (!end && !softCut && !hardCut) {
      piece += c;
      continue;
    }
    if (hardCut && !softCut && !end) {
      if (IsUtf8Lead(byte)) {
        // The sequence begins the next piece whole.
        close();
        piece += c;
        continue;
      }
      if (IsUtf8Continuation(byte)) {
        // Finish the sequence this piece holds the start of.
        piece += c;
        while (i + 1 < text.size() && IsUtf8Continuation(static_cast<unsigned char>(text[i + 1]))) piece += text[++i];
        close();
        continue;
      }
    }
    // The character at a cut stays with the piece it closes unless it is a
    // space (or the end).
    if (byte > ' ') piece += c;
    close();
  }
  return pieces;
}

std::string NextBulletinName(std::string_view addressee) {
  std::string next(addressee);
  if (IsBulletinOrAnnouncement(addressee)) next[3] = NextBulletinChar(addressee[3]);
  return next;
}

void SendLongMessage(ReceptionContext& context, const OutgoingMessage& message) {
  const StationTable& stations = context.state.stations;
  const int station = FindStation(stations, message.addressee);
  const PieceLimits limits =
      stations.ValidIndex(station) && stations[station].badgeCode == badge::kMicE ? kMicEPieceLimits : PieceLimits{};
  std::string addressee(message.addressee);
  const bool bulletin = IsBulletinOrAnnouncement(UpperCaseAscii(addressee));
  const std::vector<std::string> pieces = SplitLongMessage(message.text, limits);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0 && bulletin) addressee = NextBulletinName(addressee);
    OutgoingMessage piece = message;
    piece.addressee = addressee;
    piece.text = pieces[i];
    piece.number.reset();
    piece.hold = MessageHold::BehindPending;
    SendMessage(context, piece);
  }
  if (bulletin && !pieces.empty()) {
    MessageCounters& counters = context.state.messages.counters;
    const char next = NextBulletinChar(UpperCaseAscii(addressee)[3]);
    if (next >= '1' && next <= '9') {
      counters.bulletinCounter = next - '0';
    } else {
      counters.announcementCounter = next;
    }
  }
}

}  // namespace korvane
