#include "core/not_decoded.hpp"

namespace korvane {

std::string_view NotDecodedName(NotDecodedReason reason) {
  switch (reason) {
    case NotDecodedReason::None: return "";
    case NotDecodedReason::NoPacket: return "no packet";
    case NotDecodedReason::InvalidCallsign: return "invalid callsign";
    case NotDecodedReason::StationTableFull: return "station table full";
    case NotDecodedReason::UndecodedClass: return "undecoded destination class";
    case NotDecodedReason::DiscardedType: return "discarded data type";
    case NotDecodedReason::TooShort: return "too short";
    case NotDecodedReason::ByteOutOfRange: return "byte out of range";
    case NotDecodedReason::ImpossiblePosition: return "impossible position";
    case NotDecodedReason::NoPositionForm: return "no position form";
    case NotDecodedReason::RefusedObjectTakeover: return "refused object takeover";
    case NotDecodedReason::RejectedObjectName: return "rejected object name";
    case NotDecodedReason::InvalidAddress: return "invalid address";
  }
  return "";
}

}  // namespace korvane
