#include "core/queries.hpp"

#include <charconv>
#include <cmath>

#include "core/decoder_handoffs.hpp"
#include "core/field_numbers.hpp"
#include "core/objects.hpp"
#include "core/position_text.hpp"

namespace korvane {

namespace {

constexpr std::size_t kKeyLength = 4;
constexpr std::size_t kShortestStatusSent = 9;
constexpr char kProgramName[] = "Korvane";
constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 2;
constexpr int kVersionPatch = 7;
constexpr char kCompiledDate[] = "Apr  2 1999";

double DecimalAt(std::string_view field, std::size_t pos) {
  if (pos >= field.size()) return 0.0;
  double value = 0.0;
  const char* first = field.data() + pos;
  const char* last = field.data() + field.size();
  if (first < last && *first == '+') ++first;  // from_chars takes no plus sign
  std::from_chars(first, last, value);
  return value;
}

void SendOwnObjects(ReceptionState& state, OutgoingReports& outgoing, char portCode) {
  const StationTable& table = state.stations;
  for (int i = 0; i < static_cast<int>(table.usedCount()); ++i) {
    const Station& s = table[i];
    if (s.inUse() && s.objectState == kOwnObjectState) outgoing.SendOwnObject(i, portCode);
  }
}

}  // namespace

GeneralQuery ParseGeneralQuery(std::string_view field) {
  GeneralQuery q;
  if (field.starts_with("?WX?")) {
    q.key = "WX  ";
  } else {
    q.key = std::string(field.substr(field.empty() ? 0 : 1, kKeyLength));
  }
  if (CharAt(field, 12) == ',' && CharAt(field, 20) == ',') {
    const double latitude = DecimalAt(field, 6);
    const double longitude = DecimalAt(field, 13);
    // A centre that is no place on the earth (990005 degrees, 1e300) is no
    // area: it could not be converted to a point.
    if (std::fabs(latitude) <= 90.0 && std::fabs(longitude) <= 180.0) {
      q.area = QueryArea{latitude, longitude, ReadLongNumberAt(field, 21)};
    }
  }
  return q;
}

std::string PathReplyText(std::string_view headerText) {
  std::string text = "PATH= ";
  for (char c : headerText) {
    if (static_cast<unsigned char>(c) >= 32) text += c;
  }
  return text;
}

std::string VersionReplyText() {
  return std::string(kProgramName) + " V" + std::to_string(kVersionMajor) + "." +
         std::to_string(kVersionMinor) + "." + std::to_string(kVersionPatch) + " Compiled " +
         kCompiledDate;
}

MessageQueryResult AnswerMessageQuery(ReceptionState& state, OutgoingReports& outgoing,
                                      std::string_view source, std::string_view headerText,
                                      std::string_view text, char portCode) {
  if (text.starts_with("?APRS")) {
    SetRequestFlags(state.positionNow, portCode);
    switch (CharAt(text, 5)) {
      case '?':
        if (state.settings.ownStatusText.size() >= kShortestStatusSent) outgoing.SendOwnStatus(portCode);
        SendOwnObjects(state, outgoing, portCode);
        break;
      case 'O':
        SendOwnObjects(state, outgoing, portCode);
        break;
      case 'P':
        break;  // the position-now flags are set already
      case 'S':
        outgoing.SendOwnStatus(portCode);
        break;
      case 'T':
        outgoing.SendMessage(source, PathReplyText(headerText), portCode);
        break;
      default:
        break;  // "D", "H", "M" and the rest: nothing more
    }
    return MessageQueryResult::Answered;
  }
  if (text.starts_with("?PING?")) {
    outgoing.SendMessage(source, PathReplyText(headerText), portCode);
    return MessageQueryResult::Answered;
  }
  if (text.starts_with("?VER?")) {
    outgoing.SendMessage(source, VersionReplyText(), portCode);
    return MessageQueryResult::Answered;
  }
  return MessageQueryResult::NotAQuery;
}

// «?APRS?», «?APRS?34.000,-117.00,200», «?WX?»
void AnswerQuery(PacketContext& packet) {
  const GeneralQuery query = ParseGeneralQuery(packet.information);
  // Only a query heard from a port may make the station transmit: a line
  // replayed from a log or read from the start-up file is history.
  const bool heard = packet.fromPort == FromPort::TncPort;
  const bool own = packet.ownPacket == OwnPacket::Yes;
  ReceptionState& state = packet.state();

  bool inside = false;
  if (query.area) {
    const InternalPoint centre = PointFromDegrees(query.area->latitude, query.area->longitude);
    const InternalPoint me = packet.settings().ownPosition;
    const std::int32_t miles = DistanceMiles(me.x, me.y, centre.x, centre.y).miles;
    packet.effects().MarkQueriedArea(centre, query.area->radiusMiles);
    inside = query.area->radiusMiles > 0 && miles < query.area->radiusMiles;
  }

  if (query.key == "APRS") {
    if (query.area) {
      if (inside && heard) {
        if (!own) SetRequestFlags(state.positionNow, packet.portCode);
        packet.effects().PlaySoundEvent(sound_event::kSelectiveQuery);
      }
    } else if (heard && !own) {
      SetRequestFlags(state.positionNow, packet.portCode);
    }
  } else if (query.key == "WX  ") {
    if (heard && !own) SetRequestFlags(state.weatherNow, packet.portCode);
  }
}

}  // namespace korvane
