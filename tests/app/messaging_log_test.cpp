// The message log of the running program: each message heard on a port, as
// the intake stored it, is written while "Message Logging" is on.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "messaging_station.hpp"
#include "support/local_time.hpp"

namespace korvane {
namespace {

namespace fs = std::filesystem;

TEST(MessagingLog, MessagesHeardOnAPortAreWrittenWhileTheLogIsOpen) {
  const fs::path folder = fs::temp_directory_path() / "korvane-msg-log";
  ManualClock clock(testing::LocalSeconds(2026, 12, 18, 14, 37));
  {
    fakes::MessagingStation a(folder, "K1KVN", clock);
    a.Hear("W2KVN>APRS,WIDE1-1::K1KVN    :before the log");
    ASSERT_TRUE(a.state.logs.Open(LogKind::Message));
    a.Hear("W2KVN>APRS,WIDE1-1::K1KVN    :hello{1");
    a.Hear("W2KVN>APRS,WIDE1-1::K1KVN    :hello{1");  // a repeat: not again
    ProcessMonitoredLine(a.context, "W2KVN>APRS::K1KVN    :replayed", FromPort::Program, '2');
    a.Hear("W2KVN>APRS,WIDE1-1:BLN1     :old form");
    a.state.logs.Close(LogKind::Message);
    a.Hear("W2KVN>APRS,WIDE1-1::K1KVN    :after the log");

    std::ifstream file(a.state.programFolder.HostPath(":Logs:Message.log"), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(),
              "12/18/2026\t14:37\tW2KVN\t:K1KVN    :hello{1\r\n"
              "12/18/2026\t14:37\tW2KVN\tBLN1     :old form\r\n");
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace korvane
