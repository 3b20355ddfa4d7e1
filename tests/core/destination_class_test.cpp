// ClassifyDestination: class, software code and version suffix.
#include <gtest/gtest.h>

#include <string>

#include "core/destination_class.hpp"

namespace korvane {
namespace {

// One row of the table: the first two strings after the name go in, the remaining three values are
// expected back. The name becomes part of the test's own name, so it has to be unique in the table
// and made of letters and digits.
struct DestinationCase {
  const char* name;
  std::string destination;
  std::string information;
  // 0 stands for a destination that neither its own text nor the information field could place in
  // a class.
  int destinationClass;
  // Codes shorter than four characters are written with trailing blanks, such as "WIN ".
  const char* softwareCode;  // nullptr: none
  std::string suffix;
};

class ClassifyDestinationTable : public ::testing::TestWithParam<DestinationCase> {};

TEST_P(ClassifyDestinationTable, Classifies) {
  const DestinationCase& c = GetParam();
  const DestinationInfo info = ClassifyDestination(c.destination, c.information);
  EXPECT_EQ(info.destinationClass, c.destinationClass);
  // The null pointer is turned into kNone here, so FourCC is never called with it.
  EXPECT_EQ(info.softwareCode, c.softwareCode ? FourCC(c.softwareCode) : software_code::kNone);
  EXPECT_EQ(info.versionSuffix.str(), c.suffix);
}

// The suffix is kept for "KVX227" (227) but dropped for "APRS12". S32U6T becomes class 146 through
// the first information byte alone: with "!" or "]" in front, XYZ shows what remains, 0 or 159.
// EM29QE has a grave accent in front and still gives 159, so the locator form wins over Mic-E. The
// literals after \x1C and \x1D are split because a hex escape takes every hex digit that follows,
// and "abc" would be swallowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassifyDestinationTable,
    ::testing::Values(
        DestinationCase{"OwnWindows", "KVNDW", "!", 128, "WIN ", ""},
        DestinationCase{"OwnMac", "KVNDM1", "!", 128, "MAC ", ""},
        DestinationCase{"OwnUnix", "KVNDX", "!", 128, "XWIN", ""},
        DestinationCase{"AprsA", "APRSA1", "!", 128, "StAt", ""},
        DestinationCase{"Aprs", "APRS", "`", 128, "DOS ", ""},
        DestinationCase{"AprsWithDigits", "APRS12", "!", 128, "DOS ", ""},
        DestinationCase{"Windows227", "KVX227", "!", 128, "WIN ", "227"},
        DestinationCase{"Kenwood", "APK003", "!", 128, "KENW", "003"},
        DestinationCase{"Palm", "APP", "!", 128, "PALM", ""},
        DestinationCase{"WinCe", "APC1", "!", 128, "WNCE", "1"},
        DestinationCase{"AprsTest", "APRT", "!", 157, nullptr, ""},
        DestinationCase{"Game", "GAME", "!", 128, "GAME", ""},
        DestinationCase{"GpsSymbol", "GPSC12", "!", 128, "GPS ", "C12"},
        DestinationCase{"GpsPlain", "GPS", "!", 128, "GPS ", ""},
        DestinationCase{"SymSymbol", "SYMBB", "!", 128, "SYM ", "BB"},
        DestinationCase{"Beacon", "BEACON", "x", 129, nullptr, ""},
        DestinationCase{"Id", "ID", "x", 131, nullptr, ""},
        DestinationCase{"DfNet", "DFNET", "x", 132, nullptr, ""},
        DestinationCase{"Time", "TIME", "x", 133, nullptr, ""},
        DestinationCase{"Mail", "MAIL", "x", 134, nullptr, ""},
        DestinationCase{"Qst", "QST", "x", 135, nullptr, ""},
        DestinationCase{"Dgps", "DGPS", "x", 140, nullptr, ""},
        DestinationCase{"Java", "JAVA", "x", 160, nullptr, ""},
        DestinationCase{"Wide", "WIDE2", "x", 128, nullptr, ""},  // fourth "E", key WIDE
        DestinationCase{"CqWithDigit", "CQ", "x", 128, nullptr, ""},
        DestinationCase{"FourthDigitIsBlank", "ZIP1", "x", 128, nullptr, ""},
        DestinationCase{"ThirdDigitStays", "WX1", "x", 0, nullptr, ""},
        DestinationCase{"UnknownAp", "APZ123", "!", 128, "UNKN", "123"},
        DestinationCase{"ApDigitThird", "AP1234", "!", 128, "UNKN", "1234"},
        DestinationCase{"ApZeroThird", "AP0123", "!", 128, "StAt", "0123"},
        DestinationCase{"SuffixAtMostSix", "APZ1234567", "!", 128, "UNKN", "123456"},
        DestinationCase{"Locator", "EM29QE", "`x", 159, nullptr, ""},
        DestinationCase{"MicEGrave", "S32U6T", "`abc", 146, nullptr, ""},
        DestinationCase{"MicEApostrophe", "S32U6T", "'abc", 146, nullptr, ""},
        DestinationCase{"MicEOldForm28", "S32U6T", "\x1C" "abc", 146, nullptr, ""},
        DestinationCase{"MicEOldForm29", "S32U6T", "\x1D" "abc", 146, nullptr, ""},
        DestinationCase{"BracketLocator", "XYZ", "]x", 159, nullptr, ""},
        DestinationCase{"NothingKnown", "XYZ", "!x", 0, nullptr, ""},
        DestinationCase{"EmptyInformation", "XYZ", "", 0, nullptr, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// This answer is not the whole decision to decode: the dispatch table expects a "!" position to be
// decoded for DFNET (132) and for XYZ (0) as well.
TEST(ClassifyDestination, DecodedClassesAreTheSixOfTheDispatcher) {
  for (int c : {128, 129, 131, 146, 159, 160}) EXPECT_TRUE(IsDecodedClass(c)) << c;
  for (int c : {0, 132, 133, 134, 135, 140, 157}) EXPECT_FALSE(IsDecodedClass(c)) << c;
}

}  // namespace
}  // namespace korvane
