#include "core/radiograms/radiogram_send.hpp"

#include <algorithm>

#include "core/messaging/own_messages.hpp"

namespace korvane {

namespace {

constexpr std::size_t kAddressLines = 6;
constexpr std::size_t kAddressLineLength = 63;
constexpr std::size_t kSentAddressLines = 4;

bool IsControl(char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; }

std::vector<std::string> AddressLines(std::string_view address) {
  std::vector<std::string> lines;
  while (lines.size() < kAddressLines) {
    const std::size_t cr = address.find('\r');
    const std::string_view line = address.substr(0, cr);
    lines.emplace_back(line.substr(0, std::min(line.size(), kAddressLineLength)));
    if (cr == std::string_view::npos) break;
    address.remove_prefix(cr + 1);
  }
  return lines;
}

}  // namespace

std::string NormaliseRadiogramText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (IsControl(c)) c = ' ';
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out.push_back(c);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::vector<std::string> RadiogramTextPieces(std::string_view normalisedText) {
  std::vector<std::string> pieces;
  std::string piece;
  std::size_t spaces = 0;
  for (const char c : normalisedText) {
    if (c == ' ') {
      if (piece.empty()) continue;  // a space enters a piece only after its first character
      if (++spaces == kTextPieceWords) {
        pieces.push_back(piece);
        piece.clear();
        spaces = 0;
        continue;
      }
    }
    piece.push_back(c);
    if (piece.size() > kTextPieceLength) {
      pieces.push_back(piece);
      piece.clear();
      spaces = 0;
    }
  }
  // The last piece goes out even when it is a single character, so the
  // check agrees with the words sent.
  while (!piece.empty() && piece.back() == ' ') piece.pop_back();
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

RadiogramLines BuildRadiogramLines(const RadiogramRecord& radiogram) {
  RadiogramLines lines;
  const std::string text = NormaliseRadiogramText(radiogram.assembledText);
  lines.check = std::to_string(CountRadiogramWords(text));
  const auto s = [](const auto& field) { return std::string(field.view()); };
  lines.texts.push_back("N#\\" + s(radiogram.number) + "\\" + s(radiogram.precedence) + "\\" + s(radiogram.handling) +
                        "\\" + s(radiogram.stationOfOrigin) + "\\" + lines.check + "\\" + s(radiogram.placeOfOrigin) +
                        "\\" + s(radiogram.timeFiled) + "\\" + s(radiogram.dateFiled));
  std::vector<std::string> address = AddressLines(radiogram.address);
  address.resize(std::max(address.size(), kSentAddressLines));
  lines.texts.push_back("NA\\" + address[0] + "\\" + address[1] + "\\" + address[2] + "\\" + address[3]);
  if (!radiogram.telephone.empty()) lines.texts.push_back("NP\\" + s(radiogram.telephone));
  for (const std::string& piece : RadiogramTextPieces(text)) {
    lines.texts.push_back("NT\\" + piece);
    ++lines.textLines;
  }
  lines.texts.push_back("NS\\" + s(radiogram.signature));
  return lines;
}

std::string RadiogramLineNumber(std::string_view identifier, std::size_t index) {
  std::string number(identifier);
  number.push_back(static_cast<char>('A' + std::min(index, kMaxRadiogramLines - 1)));
  return number;
}

RadiogramSendOutcome SendRadiogram(ReceptionContext& context, RadiogramRecord& radiogram) {
  const RadiogramLines lines = BuildRadiogramLines(radiogram);
  if (lines.textLines > kRadiogramTextLines) return RadiogramSendOutcome::TooManyTextLines;
  if (lines.texts.size() > kMaxRadiogramLines) return RadiogramSendOutcome::TooManyLines;
  radiogram.check = lines.check;
  bool any = false;
  for (std::size_t i = 0; i < lines.texts.size(); ++i) {
    const std::string number = RadiogramLineNumber(radiogram.identifier, i);
    OutgoingMessage message;
    message.addressee = radiogram.addressee;
    message.text = lines.texts[i];
    message.portCode = port_code::kAllPorts;
    message.stationIndex = -1;
    message.expiryTime = 0;
    message.number = std::string_view(number);
    message.hold = MessageHold::BehindPending;
    if (SendMessage(context, message) >= 0) any = true;
  }
  return any ? RadiogramSendOutcome::Sent : RadiogramSendOutcome::NothingSent;
}

}  // namespace korvane
