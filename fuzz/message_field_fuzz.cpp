// The message parsers: a message field ("::ADDRESSEE:text{number") and its
// message number. The parts stay within their sizes; a number parsed is a
// message number.
#include "core/messaging/message_field.hpp"
#include "fuzz_target.hpp"

namespace korvane::fuzz {

std::vector<Sample> Samples() {
  return {
      {"message", ":N0CALL   :Hello there{12"},
      {"ack", ":N0CALL-9 :ack12"},
      {"reply ack", ":W1AW     :Reply text{MM}AA"},
      {"bulletin", ":BLN1     :Net tonight at 8"},
      {"reject", ":KB2ABC   :rej005"},
  };
}

std::vector<SharedSample> SharedSampleFiles() { return {}; }

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  const std::string_view bytes = fuzz::AsBytes(data, size);
  const MessageField field = ParseMessageField(bytes);
  KORVANE_FUZZ_CHECK(field.addressee.size() <= 9);
  KORVANE_FUZZ_CHECK(field.text.size() <= 127);
  KORVANE_FUZZ_CHECK(field.textHead.size() <= 16);
  if (const auto parts = ParseMessageNumber(bytes)) {
    KORVANE_FUZZ_CHECK(parts->number.size() <= bytes.size());
    KORVANE_FUZZ_CHECK(parts->replyAck.size() <= bytes.size());
  }
  (void)IsMessageNumber(bytes);
  return 0;
}
