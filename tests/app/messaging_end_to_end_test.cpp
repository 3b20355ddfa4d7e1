// Two Korvane stations back to back, with no radio between them: what one
// writes to its TNC the other hears. A message is acknowledged, retried by
// the minute step when the acknowledgement is lost, and shown acknowledged;
// a reply carries the acknowledgement when the plain ones are lost; a queue
// of three goes across one message at a time.
#include <gtest/gtest.h>

#include "messaging_station.hpp"
#include "support/local_time.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

bool IsAck(std::string_view line) { return line.find(":ack") == 10; }

class MessagingEndToEnd : public ::testing::Test {
 protected:
  MessagingEndToEnd()
      : folder_(fs::temp_directory_path() /
                ("korvane-msg-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
        clock_(testing::LocalSeconds(2026, 12, 18, 14, 37)),
        a_(folder_, "K1KVN", clock_),
        b_(folder_, "W2KVN-7", clock_) {
    // Each has heard the other's status, so each has the other's station record.
    a_.Hear("W2KVN-7>APRS,WIDE1-1:>on the air");
    b_.Hear("K1KVN>APRS,WIDE1-1:>on the air");
  }
  ~MessagingEndToEnd() override { fs::remove_all(folder_); }

  fs::path folder_;
  ManualClock clock_;
  fakes::MessagingStation a_;
  fakes::MessagingStation b_;
};

TEST_F(MessagingEndToEnd, AMessageIsRetriedWhenItsAckIsLostAndShownAcknowledged) {
  const int sent = a_.Send("W2KVN-7", "Are you on the net tonight?");
  ASSERT_GE(sent, 0);
  const std::string number = a_.record(sent).number.str();
  ASSERT_EQ(a_.ports.writes, std::vector<std::string>{":W2KVN-7  :Are you on the net tonight?{" + number + "}\r"});

  // B stores it and acknowledges at once; that acknowledgement is lost.
  Deliver(a_, b_);
  ASSERT_EQ(b_.used(), 1u);
  EXPECT_EQ(b_.record(0).text, "Are you on the net tonight?");
  EXPECT_EQ(b_.record(0).sender, "K1KVN");
  EXPECT_EQ(Deliver(b_, a_, IsAck), std::vector<std::string>{});
  EXPECT_FALSE(a_.record(sent).acknowledged);

  // The next minute step retries it; B acknowledges the repeat at once.
  clock_.Advance(60);
  a_.onAir->MinuteStep(38);
  EXPECT_EQ(Deliver(a_, b_), std::vector<std::string>{":W2KVN-7  :Are you on the net tonight?{" + number + "}"});
  EXPECT_EQ(b_.used(), 1u) << "the repeat is the same message";
  EXPECT_EQ(b_.record(0).totalCount, 2);
  EXPECT_EQ(Deliver(b_, a_), std::vector<std::string>{":K1KVN    :ack" + number});

  const MessageRecord& shown = a_.record(sent);
  EXPECT_TRUE(shown.acknowledged);
  EXPECT_EQ(shown.acknowledgementDelay, 60u);
  EXPECT_EQ(shown.sendCount, 2);
  const Station& w2kvn = a_.state.reception.stations[FindStation(a_.state.reception.stations, "W2KVN-7")];
  EXPECT_EQ(w2kvn.messagesPending, 0);

  // B's next pass acknowledges the repeat once more; A's pass sends nothing.
  clock_.Advance(60);
  b_.onAir->MinuteStep(39);
  EXPECT_EQ(Deliver(b_, a_), std::vector<std::string>{":K1KVN    :ack" + number});
  a_.onAir->MinuteStep(39);
  EXPECT_TRUE(a_.ports.writes.empty());
  EXPECT_EQ(a_.record(sent).sendCount, 2);
}

TEST_F(MessagingEndToEnd, AReplyCarriesTheAcknowledgementWhenThePlainOnesAreLost) {
  const int question = a_.Send("W2KVN-7", "QSL?");
  const std::string number = a_.record(question).number.str();
  Deliver(a_, b_);
  Deliver(b_, a_, IsAck);  // lost

  const int answer = b_.Send("K1KVN", "QSL, 73");
  const std::string answerNumber = b_.record(answer).number.str();
  EXPECT_EQ(Deliver(b_, a_), std::vector<std::string>{":K1KVN    :QSL, 73{" + answerNumber + "}" + number});
  EXPECT_TRUE(a_.record(question).acknowledged) << "acknowledged by the reply";
  EXPECT_EQ(Deliver(a_, b_), std::vector<std::string>{":W2KVN-7  :ack" + answerNumber});
  EXPECT_TRUE(b_.record(answer).acknowledged);
}

TEST_F(MessagingEndToEnd, AQueueOfThreeCrossesOneMessageAtATime) {
  a_.Send("W2KVN-7", "one");
  a_.Send("W2KVN-7", "two");
  a_.Send("W2KVN-7", "three");
  std::vector<std::string> heardByB;
  for (int round = 0; round < 5; ++round) {
    for (const std::string& line : Deliver(a_, b_)) heardByB.push_back(line.substr(11, line.find('{') - 11));
    Deliver(b_, a_);
  }
  EXPECT_EQ(heardByB, (std::vector<std::string>{"one", "two", "three"}));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(a_.record(i).acknowledged) << i;
  ASSERT_EQ(b_.used(), 3u);
}

}  // namespace
}  // namespace korvane
