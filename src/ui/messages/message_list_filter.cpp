#include "ui/messages/message_list_filter.hpp"

namespace korvane {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The fourth character of a "BLN" addressee, or 0.
char BulletinMark(std::string_view addressee) {
  if (!addressee.starts_with("BLN") || addressee.size() < 4) return 0;
  return addressee[3];
}

bool EqualsNonEmpty(std::string_view a, std::string_view b) { return !b.empty() && a == b; }

}  // namespace

std::string_view MessageFilterLabel(MessageFilter filter) {
  switch (filter) {
    case MessageFilter::All: return "All";
    case MessageFilter::Bln: return "BLN";
    case MessageFilter::Ann: return "ANN";
    case MessageFilter::Mine: return "Mine";
    case MessageFilter::Nws: return "NWS";
    case MessageFilter::Thread: return "Thread";
  }
  return {};
}

std::string OwnBaseCallsign(std::string_view ownCallsign) {
  return std::string(ownCallsign.substr(0, ownCallsign.find('-')));
}

bool PassesMessageFilter(const MessageRecord& r, MessageFilter filter, const MessageFilterContext& context) {
  const std::string_view sender = r.sender.view();
  const std::string_view addressee = r.addressee.view();
  switch (filter) {
    case MessageFilter::All: return true;
    case MessageFilter::Bln: return IsDigit(BulletinMark(addressee));
    case MessageFilter::Ann: return IsLetter(BulletinMark(addressee));
    case MessageFilter::Mine: {
      // Without an own callsign nothing is the operator's.
      const std::string_view base = context.ownBaseCallsign;
      return !base.empty() && (addressee.starts_with(base) || sender.starts_with(base));
    }
    case MessageFilter::Nws: return addressee.starts_with("NWS-");
    case MessageFilter::Thread: {
      if (context.thread == nullptr) return false;
      const ThreadCalls& t = *context.thread;
      return EqualsNonEmpty(sender, t.sender) || EqualsNonEmpty(sender, t.addressee) ||
             EqualsNonEmpty(addressee, t.sender) || EqualsNonEmpty(addressee, t.addressee);
    }
  }
  return false;
}

}  // namespace korvane
