#include "devices/gps/nmea_sentence_type.hpp"

#include <array>

namespace korvane {

namespace {

constexpr std::size_t kCommaAt = 6;

struct TypeName {
  std::string_view letters;  // characters 3 to 5
  NmeaSentenceType type;
};

constexpr std::array kTypes = {
    TypeName{"GGA", NmeaSentenceType::Gga}, TypeName{"GLL", NmeaSentenceType::Gll},
    TypeName{"RMC", NmeaSentenceType::Rmc}, TypeName{"RMA", NmeaSentenceType::Rma},
    TypeName{"VTG", NmeaSentenceType::Vtg}, TypeName{"HDM", NmeaSentenceType::Hdm},
    TypeName{"GDA", NmeaSentenceType::GeographicPosition}, TypeName{"GDF", NmeaSentenceType::GeographicPosition},
    TypeName{"GDP", NmeaSentenceType::GeographicPosition}, TypeName{"GLA", NmeaSentenceType::GeographicPosition},
    TypeName{"GLF", NmeaSentenceType::GeographicPosition}, TypeName{"GLP", NmeaSentenceType::GeographicPosition},
    TypeName{"GOA", NmeaSentenceType::GeographicPosition}, TypeName{"GOF", NmeaSentenceType::GeographicPosition},
    TypeName{"GOP", NmeaSentenceType::GeographicPosition}, TypeName{"GXA", NmeaSentenceType::GeographicPosition},
    TypeName{"GXF", NmeaSentenceType::GeographicPosition}, TypeName{"GXP", NmeaSentenceType::GeographicPosition},
    TypeName{"BEC", NmeaSentenceType::Bec}, TypeName{"ZDA", NmeaSentenceType::Zda},
    TypeName{"BWC", NmeaSentenceType::Bwc}, TypeName{"BWR", NmeaSentenceType::Bwr},
    TypeName{"RMB", NmeaSentenceType::Rmb}, TypeName{"APA", NmeaSentenceType::Apa},
    TypeName{"APB", NmeaSentenceType::Apb}, TypeName{"GSA", NmeaSentenceType::Gsa},
    TypeName{"GSV", NmeaSentenceType::Gsv},
};

}  // namespace

bool IsNmeaSentence(std::string_view line) {
  return line.size() > kCommaAt && line.front() == '$' && line[kCommaAt] == ',';
}

bool IsAstralAnnouncement(std::string_view line) {
  return line == "ASTRAL" || line == "\nASTRAL";
}

NmeaSentenceType SentenceTypeOf(std::string_view sentence) {
  if (!IsNmeaSentence(sentence)) return NmeaSentenceType::Unlisted;
  if (sentence[1] == 'P') {
    return sentence.substr(1, 5) == "PMGLB" ? NmeaSentenceType::Pmglb : NmeaSentenceType::OtherProprietary;
  }
  const std::string_view letters = sentence.substr(3, 3);
  for (const TypeName& entry : kTypes) {
    if (entry.letters == letters) return entry.type;
  }
  return NmeaSentenceType::Unlisted;
}

}  // namespace korvane
