#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/radiograms/radiogram_receive.hpp"
#include "core/radiograms/radiogram_send.hpp"
#include "core/radiograms/radiogram_store.hpp"
#include "messaging_rig.hpp"

namespace korvane {
namespace {

class RecordingRadiogramEffects final : public RadiogramEffects {
 public:
  void NoticeListRefresh(FourCharCode kind) override { notices.push_back(kind); }
  std::vector<FourCharCode> notices;
};

constexpr ClockSeconds kNow = 3'900'000'000u;

TEST(RadiogramLines, KindsByTheSecondCharacter) {
  struct Row {
    const char* name;
    std::string_view text;
    RadiogramLineKind kind;
  };
  const Row rows[] = {
      {"header", "N#\\12\\R", RadiogramLineKind::Header},
      {"text line 1", "N1\\HELLO", RadiogramLineKind::NumberedText},
      {"text line 9", "N9\\HELLO", RadiogramLineKind::NumberedText},
      {"next text line", "NT\\HELLO", RadiogramLineKind::NextText},
      {"address", "NA\\JOHN", RadiogramLineKind::Address},
      {"telephone", "NP\\555", RadiogramLineKind::Telephone},
      {"receipt", "NR\\a\\b", RadiogramLineKind::Receipt},
      {"signature", "NS\\W1AW", RadiogramLineKind::Signature},
      {"line 0 is no text line", "N0\\HELLO", RadiogramLineKind::Other},
      {"lower case is another kind", "Nt\\HELLO", RadiogramLineKind::Other},
      {"too short", "N", RadiogramLineKind::Other},
  };
  for (const Row& row : rows) EXPECT_EQ(RadiogramLineKindOf(row.text), row.kind) << row.name;
}

struct Receiver {
  int Line(std::string_view text, std::string_view number, std::string_view source = "KB1ABC",
           std::string_view addressee = "N0CALL") {
    return ReceiveRadiogramLine(store, effects, source, addressee, text, number, kNow);
  }
  RadiogramRecord& at(int index) { return store.records.at(static_cast<std::size_t>(index)); }
  RadiogramStore store;
  RecordingRadiogramEffects effects;
};

TEST(RadiogramReception, LinesOfOneSenderBuildOneRadiogram) {
  Receiver r;
  const int index = r.Line("N#\\12\\P\\HXG\\W1AW\\4\\NEWINGTON CT\\1830\\DEC 18", "AB1");
  EXPECT_EQ(r.Line("NA\\JOHN SMITH\\12 MAIN ST\\ANYTOWN NY\\\\555 1212", "AB2"), index);
  EXPECT_EQ(r.Line("NT\\HAPPY HOLIDAYS TO ALL", "AB3"), index);
  EXPECT_EQ(r.Line("NS\\W1AW", "AB5"), index);
  EXPECT_EQ(r.Line("NT\\OTHER RADIOGRAM", "CD1"), index + 1) << "another identifier";
  EXPECT_EQ(r.Line("NT\\FROM ELSEWHERE", "AB1", "W2XYZ"), index + 2) << "another sender";
  EXPECT_EQ(r.effects.notices, std::vector<FourCharCode>(3, kRadiogramListKind)) << "one notice per new record";

  const RadiogramRecord& g = r.at(index);
  EXPECT_EQ(g.identifier, "AB");
  EXPECT_EQ(g.sender, "KB1ABC");
  EXPECT_EQ(g.addressee, "N0CALL");
  EXPECT_EQ(g.time, kNow);
  EXPECT_EQ(g.number, "12");
  EXPECT_EQ(g.precedence, "P");
  EXPECT_EQ(g.handling, "HXG");
  EXPECT_EQ(g.stationOfOrigin, "W1AW");
  EXPECT_EQ(g.check, "4");
  EXPECT_EQ(g.placeOfOrigin, "NEWINGTON CT");
  EXPECT_EQ(g.timeFiled, "1830");
  EXPECT_EQ(g.dateFiled, "DEC 18");
  EXPECT_EQ(g.address, "JOHN SMITH\r12 MAIN ST\rANYTOWN NY\r");
  EXPECT_EQ(g.telephone, "555 1212") << "what follows the fourth backslash";
  EXPECT_EQ(g.text[0], "HAPPY HOLIDAYS TO ALL");
  EXPECT_EQ(g.assembledText, "HAPPY HOLIDAYS TO ALL ");
  EXPECT_EQ(g.actualCheck, 4);
  EXPECT_EQ(g.signature, "W1AW");
  EXPECT_TRUE(g.complete);
}

TEST(RadiogramReception, AMissingLineIsMarkedBetweenTheOthers) {
  Receiver r;
  const int index = r.Line("N1\\FIRST LINE", "AB1");
  r.Line("N3\\THIRD LINE", "AB3");
  EXPECT_EQ(r.at(index).assembledText, "FIRST LINE  <Line 2 missing> THIRD LINE ");
  EXPECT_EQ(r.at(index).actualCheck, 4);
  r.Line("N2\\SECOND", "AB2");
  EXPECT_EQ(r.at(index).assembledText, "FIRST LINE SECOND THIRD LINE ");
}

TEST(RadiogramReception, FieldsAreCutToTheirSizes) {
  Receiver r;
  const std::string long40(40, 'O');
  const int index = r.Line("N#\\123456789\\PRIORITY\\HXAHXBHXC\\" + long40 + "\\123456789\\PLACE\\" + long40 +
                               "\\" + long40,
                           "AB1");
  const RadiogramRecord& g = r.at(index);
  EXPECT_EQ(g.number, "1234567");
  EXPECT_EQ(g.precedence, "PRIORIT");
  EXPECT_EQ(g.handling, "HXAHXBH");
  EXPECT_EQ(g.stationOfOrigin.str(), std::string(31, 'O'));
  EXPECT_EQ(g.check, "1234567");
  EXPECT_EQ(g.timeFiled.str(), std::string(15, 'O'));
  EXPECT_EQ(g.dateFiled.str(), std::string(15, 'O'));
  r.Line("NP\\" + std::string(100, '5'), "AB2");
  EXPECT_EQ(g.telephone.str(), std::string(63, '5'));
}

TEST(RadiogramReception, TheAssembledTextNeverOverrunsAndKeepsWholeMarkers) {
  const std::string line(127, 'W');
  Receiver fits;
  int index = -1;
  for (char n = '1'; n <= '9'; ++n) {
    if (n == '8') continue;  // a gap near the end
    index = fits.Line(std::string("N") + n + "\\" + line, std::string("AB") + n);
  }
  const RadiogramRecord& g = fits.at(index);
  EXPECT_EQ(g.assembledText.size(), FixedText<1024>::kCapacity) << "cut at its size";
  EXPECT_EQ(g.assembledText.view().substr(7 * 128, 18), " <Line 8 missing> ") << "a marker that fits is kept whole";
  EXPECT_EQ(g.actualCheck, 8);

  Receiver full;
  for (int i = 0; i < 8; ++i) index = full.Line("NT\\" + line, "AB" + std::to_string(i));
  full.Line("N9\\" + line, "AB9");
  const RadiogramRecord& h = full.at(index);
  EXPECT_EQ(h.assembledText.size(), FixedText<1024>::kCapacity);
  EXPECT_EQ(h.assembledText.view().find("<Line"), std::string_view::npos) << "no half marker past the cut";
}

TEST(RadiogramReception, TenTextLinesAreKeptAndTheStoreHoldsAHundred) {
  Receiver r;
  int index = -1;
  for (int i = 0; i < 12; ++i) index = r.Line("NT\\L" + std::to_string(i), "AB" + std::to_string(i));
  EXPECT_EQ(r.at(index).text[9], "L9");
  EXPECT_EQ(r.at(index).actualCheck, 10) << "the 11th and 12th lines are ignored";

  Receiver full;
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(full.Line("NT\\X", "AB1", "K" + std::to_string(i)), i);
  }
  EXPECT_EQ(full.Line("NT\\X", "AB1", "K100"), -1) << "dropped";
  EXPECT_EQ(full.store.records.size(), kRadiogramCapacity);
}

TEST(RadiogramReception, ReceiptAndOtherLines) {
  Receiver r;
  const int index = r.Line("NR\\W1AW\\1830\\DEC 18\\DELIVERED\\extra", "AB9");
  EXPECT_EQ(r.at(index).receipt[0], "W1AW");
  EXPECT_EQ(r.at(index).receipt[3], "DELIVERED");
  EXPECT_TRUE(r.at(index).complete);
  r.Line("NX\\SOMETHING", "AB8");
  EXPECT_EQ(r.at(index).other, "SOMETHING");
  EXPECT_EQ(r.Line("NT\\SHORT", "AB"), index + 1) << "a two-character number gives an empty identifier";
  EXPECT_TRUE(r.at(index + 1).identifier.empty());
}

TEST(RadiogramSending, TextPieces) {
  struct Row {
    const char* name;
    std::string_view text;
    std::vector<std::string> pieces;
  };
  const Row rows[] = {
      {"fourteen words", "one two three four five six seven eight nine ten eleven twelve thirteen fourteen",
       {"one two three four five", "six seven eight nine ten", "eleven twelve thirteen fourteen"}},
      {"a final one-character word", "I will be there on time A", {"I will be there on", "time A"}},
      {"a single character", "X", {"X"}},
      {"a long word", std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ"),
       {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCD", "EFGHIJ"}},
      {"empty", "", {}},
  };
  for (const Row& row : rows) EXPECT_EQ(RadiogramTextPieces(row.text), row.pieces) << row.name;
  EXPECT_EQ(NormaliseRadiogramText("  HELLO\r\n\tWORLD   AGAIN  "), " HELLO WORLD AGAIN");
}

struct SendRig {
  SendRig() {
    RadiogramDefaults defaults;
    defaults.ownCallsign = "N0CALL";
    defaults.ownCity = "ANYTOWN";
    defaults.ownState = "NY";
    defaults.ownCounty = "KINGS";
    defaults.now = kNow;
    radiogram = NewRadiogram(store, defaults);
    radiogram.addressee = "KB1ABC";
  }
  std::vector<std::pair<std::string, std::string>> Transcript(std::size_t from = 0) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (std::size_t i = from; i < m.used(); ++i) {
      const MessageRecord& record = m.record(static_cast<int>(i));
      lines.emplace_back(record.number.str(), record.text.str());
    }
    return lines;
  }
  fakes::MessagingRig m;
  RadiogramStore store;
  RadiogramRecord radiogram;
};

TEST(RadiogramSending, NewRadiogramDefaultsAndTheOwnNumbers) {
  SendRig s;
  EXPECT_EQ(s.radiogram.sender, "N0CALL");
  EXPECT_EQ(s.radiogram.signature, "N0CALL");
  EXPECT_EQ(s.radiogram.placeOfOrigin, "ANYTOWN, NY (KINGS)");
  EXPECT_EQ(s.radiogram.number, "01");
  EXPECT_EQ(s.radiogram.identifier, "01");
  EXPECT_EQ(s.radiogram.precedence, "R");
  EXPECT_FALSE(s.radiogram.dateFiled.empty());
  s.store.nextOwnNumber = 99;
  EXPECT_EQ(NewRadiogram(s.store, {}).number, "99");
  EXPECT_EQ(NewRadiogram(s.store, {}).number, "01") << "99 wraps to 1";
}

TEST(RadiogramSending, AFullTranscript) {
  SendRig s;
  s.m.HearOwnAndKb1abc();
  const std::size_t before = s.m.used();
  s.radiogram.handling = "HXG";
  s.radiogram.stationOfOrigin = "N0CALL";
  s.radiogram.timeFiled = "1830";
  s.radiogram.dateFiled = "DEC 18";
  s.radiogram.address = "JOHN SMITH\r12 MAIN ST\rANYTOWN NY";
  s.radiogram.telephone = "555 1212";
  s.radiogram.assembledText =
      "one two three four five six\r\nseven eight  nine ten eleven twelve thirteen fourteen ";
  ASSERT_EQ(SendRadiogram(s.m.rig.context, s.radiogram), RadiogramSendOutcome::Sent);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"01A", "N#\\01\\R\\HXG\\N0CALL\\14\\ANYTOWN, NY (KINGS)\\1830\\DEC 18"},
      {"01B", "NA\\JOHN SMITH\\12 MAIN ST\\ANYTOWN NY\\"},
      {"01C", "NP\\555 1212"},
      {"01D", "NT\\one two three four five"},
      {"01E", "NT\\six seven eight nine ten"},
      {"01F", "NT\\eleven twelve thirteen fourteen"},
      {"01G", "NS\\N0CALL"},
  };
  EXPECT_EQ(s.Transcript(before), expected);
  EXPECT_EQ(s.radiogram.check, "14");
  EXPECT_EQ(s.m.sends.records.size(), 1u) << "the lines are held: only the header went out";
  EXPECT_EQ(s.m.record(static_cast<int>(before)).addressee, "KB1ABC");
  EXPECT_TRUE(s.m.record(static_cast<int>(before) + 1).held);
}

TEST(RadiogramSending, AFinalOneCharacterWordGoesOutAndTheCheckAgrees) {
  SendRig s;
  s.radiogram.assembledText = "MEET AT NOON ON PIER 4";
  ASSERT_EQ(SendRadiogram(s.m.rig.context, s.radiogram), RadiogramSendOutcome::Sent);
  const auto lines = s.Transcript();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2].second, "NT\\MEET AT NOON ON PIER");
  EXPECT_EQ(lines[3].second, "NT\\4");
  EXPECT_EQ(s.radiogram.check, "6");
  std::uint16_t sentWords = 0;
  for (const auto& [number, text] : lines) {
    if (text.starts_with("NT\\")) sentWords = static_cast<std::uint16_t>(sentWords + CountRadiogramWords(text.substr(3)));
  }
  EXPECT_EQ(std::to_string(sentWords), s.radiogram.check.str());
}

TEST(RadiogramSending, MoreThanTenTextLinesAreRefusedAndNoLinePassesZ) {
  SendRig s;
  std::string text;
  for (int i = 0; i < 55; ++i) text += "w" + std::to_string(i) + " ";
  s.radiogram.assembledText = text;
  EXPECT_EQ(BuildRadiogramLines(s.radiogram).textLines, 11u);
  EXPECT_EQ(SendRadiogram(s.m.rig.context, s.radiogram), RadiogramSendOutcome::TooManyTextLines);
  EXPECT_EQ(s.m.used(), 0u) << "nothing was sent";
  EXPECT_EQ(RadiogramLineNumber("01", 0), "01A");
  EXPECT_EQ(RadiogramLineNumber("01", 25), "01Z");
  EXPECT_EQ(RadiogramLineNumber("01", 40), "01Z") << "never past Z";
}

TEST(RadiogramStore, StoreReplacesTheSameRadiogramElseAppends) {
  RadiogramStore store;
  RecordingRadiogramEffects effects;
  RadiogramRecord a;
  a.sender = "N0CALL";
  a.addressee = "KB1ABC";
  a.identifier = "01";
  a.number = "01";
  EXPECT_EQ(StoreRadiogram(store, a, effects), 0);
  a.destination = "ANYTOWN";
  EXPECT_EQ(StoreRadiogram(store, a, effects), 0);
  EXPECT_EQ(store.records[0].destination, "ANYTOWN");
  a.number = "02";
  EXPECT_EQ(StoreRadiogram(store, a, effects), 1);
  EXPECT_EQ(effects.notices.size(), 3u);
  store.records.resize(kRadiogramCapacity);
  a.number = "03";
  EXPECT_EQ(StoreRadiogram(store, a, effects), -1);
}

}  // namespace
}  // namespace korvane
