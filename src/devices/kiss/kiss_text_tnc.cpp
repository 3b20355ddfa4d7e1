/*
 * Plays the part of a text TNC: it collects typed bytes into lines and turns converse text into
 * KISS data frames. Take keeps line_ between calls, so a line may arrive in pieces. The carriage
 * return hands it to Command or Converse, depending on converse_. Command sets the source,
 * destination and path that Converse needs before it can send anything.
 */
#include "devices/kiss/kiss_text_tnc.hpp"

#include "devices/kiss/kiss_frame.hpp"

namespace korvane {

namespace {

constexpr char kControlC = '\x03';

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// The first word of a command and the rest, trimmed.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
  text = Trim(text);
  const std::size_t space = text.find_first_of(" \t");
  if (space == std::string_view::npos) return {text, {}};
  return {text.substr(0, space), Trim(text.substr(space + 1))};
}

}  // namespace

std::string KissTextTnc::Take(std::string_view bytes) {
  std::string out;
  // A block that starts with FEND while no line is pending is already KISS framed and passes
  // through whole, leaving the mode and addresses untouched.
  if (line_.empty() && !bytes.empty() && bytes.front() == kKissFend) {
    out.assign(bytes);
    return out;
  }
  for (const char c : bytes) {
    if (c == kControlC) {
      // Control-C returns to command mode and discards the unfinished line, so its text is never
      // sent.
      converse_ = false;
      line_.clear();
    } else if (c == '\r') {
      if (converse_) {
        Converse(line_, out);
      } else {
        Command(line_);
      }
      line_.clear();
    } else if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
      // Other control bytes (line feeds, a TNC's special characters) are
      // not part of a line. Text past the limit is dropped.
      if (line_.size() < kAx25InfoLimit) line_.push_back(c);
    }
  }
  return out;
}

void KissTextTnc::Command(std::string_view line) {
  const auto [word, rest] = SplitWord(line);
  if (word.empty()) return;
  if (SameWord(word, "conv") || SameWord(word, "converse") || SameWord(word, "k")) {
    converse_ = true;
  } else if (SameWord(word, "mycall") || SameWord(word, "my")) {
    const std::optional<Ax25Address> call = ParseAx25Address(rest);
    // A bad or starred callsign is counted and the previous source stays in force.
    if (call && !call->repeated) {
      source_ = call;
    } else {
      ++counts_.badAddresses;
    }
  } else if (SameWord(word, "unproto") || SameWord(word, "u")) {
    // "DEST", "DEST via PATH" or "DEST v PATH"; the path may hold spaces
    // after its commas.
    const auto [destination, after] = SplitWord(rest);
    // For "APRS via WIDE1-1, WIDE2-1" the destination is "APRS", via is "via", and the loop below
    // joins the path to "WIDE1-1,WIDE2-1".
    const auto [via, pathText] = SplitWord(after);
    std::string path;
    for (const char c : pathText) {
      if (c != ' ' && c != '\t') path.push_back(c);
    }
    const std::optional<Ax25Address> dest = ParseAx25Address(destination);
    const bool viaOk = after.empty() || SameWord(via, "via") || SameWord(via, "v");
    const std::optional<std::vector<Ax25Address>> digis = ParseAx25Path(path);
    // Destination and path change together or not at all, so a bad path cannot leave a new
    // destination with the old route. A destination alone gives an empty path and clears the
    // earlier one.
    if (dest && !dest->repeated && viaOk && digis && digis->size() <= kAx25MaxDigipeaters) {
      destination_ = dest;
      path_ = *digis;
    } else {
      ++counts_.badAddresses;
    }
  } else {
    ++counts_.commandsIgnored;
  }
}

void KissTextTnc::Converse(std::string_view line, std::string& out) {
  // An empty line sends no frame and is not counted, even when the addresses are unset.
  if (line.empty()) return;
  if (!source_ || !destination_) {
    ++counts_.linesWithoutAddress;
    return;
  }
  const Ax25UiHeader header{*source_, *destination_, path_};
  const std::optional<std::string> frame = Ax25UiFrame(header, line);
  if (!frame) return;  // the path was checked when it was set
  // The AX.25 frame is complete before it is wrapped, and output is appended because one Take call
  // may finish several lines.
  out += KissFrameBytes(kissPort_, KissCommand::Data, *frame);
  ++counts_.framesSent;
}

}  // namespace korvane
