#include "core/destination_class.hpp"

namespace korvane {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char At(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

enum class Suffix : std::uint8_t { None, FromFourth };

struct KeyRow {
  FourCharCode key;
  int destinationClass;
  SoftwareCode code;
  Suffix suffix;
};

namespace dc = destination_class;
namespace sc = software_code;

constexpr KeyRow kKeys[] = {
    {FourCC("AIR "), dc::kAprs, sc::kNone, Suffix::None},     {FourCC("ALL "), dc::kAprs, sc::kNone, Suffix::None},
    {FourCC("CQ  "), dc::kAprs, sc::kNone, Suffix::None},     {FourCC("DRIL"), dc::kAprs, sc::kNone, Suffix::None},
    {FourCC("GATE"), dc::kAprs, sc::kNone, Suffix::None},     {FourCC("INET"), dc::kAprs, sc::kNone, Suffix::None},
    {FourCC("MIR "), dc::kAprs, sc::kNone, Suffix::None},     {FourCC("MIRE"), dc::kAprs, sc::kNone, Suffix::None},
    {FourCC("SKYW"), dc::kAprs, sc::kNone, Suffix::None},     {FourCC("SPCL"), dc::kAprs, sc::kNone, Suffix::None},
    {FourCC("WIDE"), dc::kAprs, sc::kNone, Suffix::None},     {FourCC("WX  "), dc::kAprs, sc::kNone, Suffix::None},
    {FourCC("ZIP "), dc::kAprs, sc::kNone, Suffix::None},     {FourCC("APC "), dc::kAprs, sc::kWinCe, Suffix::FromFourth},
    {FourCC("APJ "), dc::kAprs, sc::kJava, Suffix::FromFourth}, {FourCC("APK "), dc::kAprs, sc::kKenwood, Suffix::FromFourth},
    {FourCC("KVB "), dc::kAprs, sc::kMac, Suffix::FromFourth}, {FourCC("APP "), dc::kAprs, sc::kPalm, Suffix::FromFourth},
    {FourCC("APR "), dc::kAprs, sc::kDos, Suffix::FromFourth}, {FourCC("APRM"), dc::kAprs, sc::kDos, Suffix::FromFourth},
    {FourCC("APRX"), dc::kAprs, sc::kDos, Suffix::FromFourth}, {FourCC("APRT"), dc::kAprsTest, sc::kNone, Suffix::None},
    {FourCC("APS "), dc::kAprs, sc::kStAtlas, Suffix::FromFourth}, {FourCC("KVX "), dc::kAprs, sc::kWindows, Suffix::FromFourth},
    {FourCC("KVZ "), dc::kAprs, sc::kXWindows, Suffix::FromFourth}, {FourCC("GAME"), dc::kAprs, sc::kGame, Suffix::None},
    {FourCC("GPS "), dc::kAprs, sc::kGps, Suffix::FromFourth}, {FourCC("BEAC"), dc::kBeacon, sc::kNone, Suffix::None},
    {FourCC("ID  "), dc::kId, sc::kNone, Suffix::None},       {FourCC("DFNE"), dc::kDfNet, sc::kNone, Suffix::None},
    {FourCC("TIME"), dc::kTime, sc::kNone, Suffix::None},     {FourCC("MAIL"), dc::kMail, sc::kNone, Suffix::None},
    {FourCC("QST "), dc::kQst, sc::kNone, Suffix::None},      {FourCC("DGPS"), dc::kDgps, sc::kNone, Suffix::None},
    {FourCC("JAVA"), dc::kJava, sc::kNone, Suffix::None},
};

// The key: the first four characters; a three-character destination has a
// space fourth, a two-character one spaces third and fourth; a fourth
// character that sorts below "A" becomes a space.
FourCharCode DestinationKey(std::string_view destination) {
  char k[4] = {' ', ' ', ' ', ' '};
  for (std::size_t i = 0; i < 4 && i < destination.size(); ++i) k[i] = destination[i];
  if (static_cast<unsigned char>(k[3]) < 'A') k[3] = ' ';
  return (static_cast<FourCharCode>(static_cast<unsigned char>(k[0])) << 24) |
         (static_cast<FourCharCode>(static_cast<unsigned char>(k[1])) << 16) |
         (static_cast<FourCharCode>(static_cast<unsigned char>(k[2])) << 8) |
         static_cast<FourCharCode>(static_cast<unsigned char>(k[3]));
}

std::string_view From(std::string_view text, std::size_t start) {
  return start < text.size() ? text.substr(start) : std::string_view{};
}

}  // namespace

// «KVX227» gives class 128, 'WIN ' and suffix "227"; «APZ123» matches no
// key and gives 'UNKN' with suffix "123"; «EM29QE» is a locator (class 159).
DestinationInfo ClassifyDestination(std::string_view destination, std::string_view information) {
  DestinationInfo info;
  if (destination.starts_with("KVNDW")) {
    info.destinationClass = dc::kAprs;
    info.softwareCode = sc::kWindows;
    return info;
  }
  if (destination.starts_with("KVNDM")) {
    info.destinationClass = dc::kAprs;
    info.softwareCode = sc::kMac;
    return info;
  }
  if (destination.starts_with("KVNDX")) {
    info.destinationClass = dc::kAprs;
    info.softwareCode = sc::kXWindows;
    return info;
  }
  if (destination.starts_with("APRSA")) {
    info.destinationClass = dc::kAprs;
    info.softwareCode = sc::kStAtlas;
    return info;
  }
  if (destination.starts_with("APRS")) {
    info.destinationClass = dc::kAprs;
    info.softwareCode = sc::kDos;
    return info;
  }

  const FourCharCode key = DestinationKey(destination);
  for (const KeyRow& row : kKeys) {
    if (row.key != key) continue;
    info.destinationClass = row.destinationClass;
    info.softwareCode = row.code;
    if (row.suffix == Suffix::FromFourth) info.versionSuffix = From(destination, 3);
    return info;
  }

  if (IsAsciiLetter(At(destination, 0)) && IsAsciiLetter(At(destination, 1)) &&
      IsAsciiDigit(At(destination, 2)) && IsAsciiDigit(At(destination, 3)) &&
      IsAsciiLetter(At(destination, 4)) && IsAsciiLetter(At(destination, 5))) {
    info.destinationClass = dc::kLocator;
    return info;
  }
  if (destination.starts_with("AP")) {
    info.destinationClass = dc::kAprs;
    info.softwareCode = sc::kUnknown;
    const char third = At(destination, 2);
    if (third == '0') {
      info.softwareCode = sc::kStAtlas;
      info.versionSuffix = From(destination, 2);
    } else if (IsAsciiDigit(third)) {
      info.versionSuffix = From(destination, 2);
    } else {
      info.versionSuffix = From(destination, 3);
    }
    return info;
  }
  if (destination.starts_with("GPS")) {
    info.destinationClass = dc::kAprs;
    info.softwareCode = sc::kGps;
    info.versionSuffix = From(destination, 3);
    return info;
  }
  if (destination.starts_with("SYM")) {
    info.destinationClass = dc::kAprs;
    info.softwareCode = sc::kSymbol;
    info.versionSuffix = From(destination, 3);
    return info;
  }
  // The destination says nothing: the information field's first byte. The
  // older Mic-E form begins with 28 or 29.
  const char first = At(information, 0);
  if (first == 0x1C || first == 0x1D || first == '\'' || first == '`') {
    info.destinationClass = dc::kMicE;
  } else if (first == ']') {
    info.destinationClass = dc::kLocator;
  }
  return info;
}

bool IsDecodedClass(int destinationClass) {
  switch (destinationClass) {
    case dc::kAprs:
    case dc::kBeacon:
    case dc::kId:
    case dc::kMicE:
    case dc::kLocator:
    case dc::kJava:
      return true;
    default:
      return false;
  }
}

}  // namespace korvane
