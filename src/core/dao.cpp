#include "core/dao.hpp"

#include "core/comment_telemetry.hpp"

namespace korvane {

namespace {

constexpr std::int32_t kHumanStep = 100;  // 0.001 minute in 1e-5 minute
constexpr std::int32_t kBase91Span = 1000;  // 0.01 minute in 1e-5 minute

bool IsDigitOrSpace(char c) { return (c >= '0' && c <= '9') || c == ' '; }
bool IsBase91(char c) { return c >= '!' && c <= '{'; }

std::int32_t HumanDigit(char c) { return c == ' ' ? 0 : (c - '0') * kHumanStep; }
// 0..90 over 91 steps of 0.01 minute, rounded to the nearest 1e-5 minute.
std::int32_t Base91Fraction(char c) {
  const int v = static_cast<unsigned char>(c) - 33;
  return (v * kBase91Span * 2 + 91) / (91 * 2);
}

std::optional<DaoExtension> DaoAt(std::string_view comment, std::size_t i) {
  if (comment[i] != '!' || comment[i + 4] != '!') return std::nullopt;
  const char d = comment[i + 1], a = comment[i + 2], o = comment[i + 3];
  DaoExtension dao;
  dao.datum = d;
  dao.at = i;
  if (d >= 'A' && d <= 'Z' && IsDigitOrSpace(a) && IsDigitOrSpace(o)) {
    dao.latitudeExtra = HumanDigit(a);
    dao.longitudeExtra = HumanDigit(o);
    return dao;
  }
  if (d >= 'a' && d <= 'z' && IsBase91(a) && IsBase91(o)) {
    dao.latitudeExtra = Base91Fraction(a);
    dao.longitudeExtra = Base91Fraction(o);
    return dao;
  }
  return std::nullopt;
}

}  // namespace

// «... !W33! ...» gives 0.003 minute more of latitude and of longitude.
// A "!" inside base-91 comment telemetry («|!wEU!![S|») is one of its
// values, not the start of a !DAO!: candidates that overlap it are passed.
std::optional<DaoExtension> FindDao(std::string_view comment) {
  if (comment.size() < kDaoLength) return std::nullopt;
  const std::optional<CommentTelemetry> telemetry = FindCommentTelemetry(comment);
  const auto insideTelemetry = [&](std::size_t i) {
    return telemetry && i < telemetry->at + telemetry->length && i + kDaoLength > telemetry->at;
  };
  for (std::size_t i = comment.size() - kDaoLength + 1; i-- > 0;) {
    if (insideTelemetry(i)) continue;
    if (auto dao = DaoAt(comment, i)) return dao;
  }
  return std::nullopt;
}

std::string CommentWithoutDao(std::string_view comment, const DaoExtension& dao) {
  std::string text(comment.substr(0, dao.at));
  if (dao.at + kDaoLength < comment.size()) text += comment.substr(dao.at + kDaoLength);
  return text;
}

// One minute is 6 000 units; 1e-5 minute is 0.06 unit.
std::int32_t ExactUnits(int degrees, int minutes, int hundredthsOfMinute, std::int32_t extra) {
  const std::int64_t hundredThousandths =
      static_cast<std::int64_t>(hundredthsOfMinute) * 1000 + extra;  // of a minute
  return static_cast<std::int32_t>(static_cast<std::int64_t>(degrees) * 360000 +
                                   static_cast<std::int64_t>(minutes) * 6000 +
                                   hundredThousandths * 6 / 100);
}

}  // namespace korvane
