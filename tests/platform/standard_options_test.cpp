#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/standard_options.hpp"

namespace korvane {
namespace {

struct Answer {
  std::optional<int> status;
  std::string printed;
};

Answer AnswerFor(std::vector<const char*> args) {
  args.insert(args.begin(), "korvane-decode");
  std::FILE* out = std::tmpfile();
  EXPECT_NE(out, nullptr);
  Answer a;
  a.status = AnswerStandardOptions(static_cast<int>(args.size()), args.data(), "korvane-decode", "usage: x\n", out);
  std::rewind(out);
  char buffer[256];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, out)) > 0) a.printed.append(buffer, n);
  std::fclose(out);
  return a;
}

TEST(AnswerStandardOptions, HelpAndVersionAnswerAndEnd) {
  struct Row {
    const char* name;
    std::vector<const char*> args;
    std::optional<int> status;
    std::string printed;
  };
  const Row rows[] = {
      {"help", {"--help"}, 0, "usage: x\n"},
      {"short help", {"-h"}, 0, "usage: x\n"},
      {"version", {"--version"}, 0, "korvane-decode (Korvane) 2.2.7\n"},
      {"help after other options", {"--stats", "a.log", "--help"}, 0, "usage: x\n"},
      {"first of the two wins", {"--version", "--help"}, 0, "korvane-decode (Korvane) 2.2.7\n"},
      {"ordinary options go on", {"--stats", "a.log"}, std::nullopt, ""},
      {"no options go on", {}, std::nullopt, ""},
      {"a file named --help after --", {"--", "--help"}, std::nullopt, ""},
      {"near misses are not answered", {"--helpme", "-version"}, std::nullopt, ""},
  };
  for (const Row& row : rows) {
    const Answer a = AnswerFor(row.args);
    EXPECT_EQ(a.status, row.status) << row.name;
    EXPECT_EQ(a.printed, row.printed) << row.name;
  }
}

}  // namespace
}  // namespace korvane
