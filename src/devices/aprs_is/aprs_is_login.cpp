/*
 * Builds the login line and reads the server's reply to it. AprsIsLoginLine and ShownLoginLine
 * share LoginLine, so the shown text differs from the sent one only in the passcode.
 * ReadLoginAnswer takes a line apart word by word and falls back to a search for refusal phrases.
 */
#include "devices/aprs_is/aprs_is_login.hpp"

#include <array>
#include <cctype>
#include <cstdio>

namespace korvane {

namespace {

constexpr int kHighestPasscode = 32767;

bool ValidPasscode(std::optional<int> passcode) {
  return passcode.has_value() && *passcode >= 0 && *passcode <= kHighestPasscode;
}

std::string LoginLine(std::string_view callSign, std::string_view pass, std::string_view filter) {
  std::string line = "user ";
  line += callSign;
  line += " pass ";
  line += pass;
  line += " vers ";
  line += kAprsIsSoftwareName;
  line += ' ';
  line += kAprsIsSoftwareVersion;
  if (!filter.empty()) {
    line += " filter ";
    line += filter;
  }
  line += "\r\n";
  return line;
}

std::string Lower(std::string_view text) {
  std::string lower;
  lower.reserve(text.size());
  // The cast matters: std::tolower is undefined for negative values other than EOF, which a plain
  // char above 127 can give.
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The next blank-separated word of `text` from `at`, which moves past it.
std::string_view NextWord(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == ' ') ++at;
  const std::size_t start = at;
  while (at < text.size() && text[at] != ' ') ++at;
  // Empty at the end of the text, so an answer with words left out needs no special case.
  return text.substr(start, at - start);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) { return Lower(a) == Lower(b); }

}  // namespace

std::string AprsIsLoginLine(std::string_view callSign, std::optional<int> passcode, std::string_view filter) {
  const int code = ValidPasscode(passcode) ? *passcode : kReceiveOnlyPasscode;
  return LoginLine(callSign, std::to_string(code), filter);
}

std::string ShownLoginLine(std::string_view callSign, std::optional<int> passcode, std::string_view filter) {
  // Five asterisks whatever the number of digits; -1 stays readable, which marks a receive-only
  // login.
  return LoginLine(callSign, ValidPasscode(passcode) ? "*****" : std::to_string(kReceiveOnlyPasscode), filter);
}

std::optional<int> ParsePasscode(std::string_view text) {
  // Five digits give at most 99999, so `value` can't overflow before the range check. Leading
  // zeros pass: "00012" is 12.
  if (text.empty() || text.size() > 5) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > kHighestPasscode) return std::nullopt;
  return value;
}

std::string RangeFilter(double northDegrees, double eastDegrees, int rangeKm) {
  std::array<char, 64> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "r/%.2f/%.2f/%d", northDegrees, eastDegrees, rangeKm);
  return buffer.data();
}

LoginAnswer ReadLoginAnswer(std::string_view line, std::string_view callSign) {
  LoginAnswer answer;
  if (line.empty() || line.front() != '#') return answer;
  // Starting after the "#" makes "#logresp" and "# logresp" read alike.
  std::size_t at = 1;
  const std::string_view first = NextWord(line, at);
  if (first == "logresp") {
    const std::string_view call = NextWord(line, at);
    std::string_view status = NextWord(line, at);
    // In "# logresp N0CALL-5 verified, server T2TEST" the status word arrives as "verified,".
    if (!status.empty() && status.back() == ',') status.remove_suffix(1);
    if (NextWord(line, at) == "server") answer.server = std::string(NextWord(line, at));
    if (!EqualIgnoringCase(call, callSign)) {
      answer.verdict = LoginVerdict::Refused;
    } else if (status == "verified") {
      answer.verdict = LoginVerdict::Verified;
    } else if (status == "unverified") {
      answer.verdict = LoginVerdict::Unverified;
    } else {
      // A status that is missing or unknown counts as a refusal, even for the own call.
      answer.verdict = LoginVerdict::Refused;
    }
    return answer;
  }
  // The phrases count anywhere in the line and in either case. Without one the verdict stays
  // NotALoginAnswer, and the client goes on waiting.
  const std::string lower = Lower(line);
  for (std::string_view word : {"invalid", "not allowed", "denied", "refused", "bad login"}) {
    if (lower.find(word) != std::string::npos) {
      answer.verdict = LoginVerdict::Refused;
      return answer;
    }
  }
  return answer;
}

}  // namespace korvane
