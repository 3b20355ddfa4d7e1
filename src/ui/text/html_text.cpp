/*
 * Converts HTML to plain text in one pass. HtmlToText gives the input to an HtmlWriter, whose
 * Convert sends tags through ReadTag and Tag to Act, and other characters to Character. Output is
 * added in Newline and Write, which also update last_ and written_, so the line-break decisions in
 * Act and Character can rely on them. Take moves the result out, so it must follow Convert.
 */
#include "ui/text/html_text.hpp"

#include <cctype>
#include <vector>

namespace korvane {

namespace {

enum class ListKind { None, Numbered, Bulleted };

// The kind of one open list and the number its next item gets. The counter also exists for
// bulleted lists but is read for numbered ones only.
struct ListLevel {
  ListKind kind = ListKind::None;
  int counter = 0;
};

class HtmlWriter {
 public:
  explicit HtmlWriter(std::size_t sizeHint) { out_.reserve(sizeHint + sizeHint / 4 + 2); }

  void Convert(std::string_view html) {
    std::size_t i = 0;
    while (i < html.size()) {
      const char c = html[i];
      if (c == '<') {
        i = ReadTag(html, i);
      } else if (c == '&' && i + 1 < html.size() && html[i + 1] == '#') {
        i = SkipCharacterReference(html, i);
      } else {
        Character(static_cast<unsigned char>(c));
        ++i;
      }
    }
    // The closing line end is unconditional, so empty input gives a single line end.
    Newline();
  }

  std::string Take() { return std::move(out_); }

 private:
  // Reads the tag that starts at `start` ("<"), acts on it and returns where
  // the text goes on: after its ">", or the end of the input.
  std::size_t ReadTag(std::string_view html, std::size_t start) {
    std::string tag;
    std::size_t i = start;
    while (i < html.size() && html[i] != '>') {
      // Upper case lets Tag and Act compare without regard to case. Characters past kMaxTagLength
      // are consumed but not stored, so a long tag still ends at its ">".
      if (tag.size() < kMaxTagLength) tag += static_cast<char>(std::toupper(static_cast<unsigned char>(html[i])));
      ++i;
    }
    if (i < html.size()) {
      if (tag.size() < kMaxTagLength) tag += '>';
      ++i;
    }
    Tag(tag);
    return i;
  }

  // "&#" and up to five characters through ";" are dropped.
  static std::size_t SkipCharacterReference(std::string_view html, std::size_t start) {
    // For "&#160;" the loop drops "160;" and stops at the semicolon. Without a semicolon it drops
    // five characters at most.
    std::size_t i = start + 2;
    for (std::size_t n = 0; n < kCharacterReferenceTail && i < html.size(); ++n) {
      if (html[i++] == ';') break;
    }
    return i;
  }

  // Tags are matched by their first four characters, padded with blanks: "<P>" becomes "<P> " and
  // "</UL>" becomes "</UL". Tables are tested on the longer text, because four characters would
  // leave just "<TAB".
  void Tag(const std::string& tag) {
    std::string code = tag.substr(0, 4);
    code.resize(4, ' ');
    if (tag.rfind("<TABLE", 0) == 0) {
      on_ = false;
    } else if (tag.rfind("</TABLE", 0) == 0) {
      on_ = true;
    } else if (on_) {
      Act(code);
    }
    previousCode_ = code;
  }

  void Act(const std::string& code) {
    const bool heading = code.size() == 4 && (code[0] == '<') &&
                         ((code[1] == 'H' && code[2] >= '1' && code[2] <= '5' && code[3] == '>') ||
                          (code[1] == '/' && code[2] == 'H' && code[3] >= '1' && code[3] <= '5'));
    if (heading) {
      NewlineUnlessAtLineStart();
    } else if (code == "<BR>") {
      NewlineUnlessAtLineStart();
      Indent();
    } else if (code == "<P> ") {
      // This must be read before Newline, which sets last_ to the line-start mark. After text, the
      // two line ends leave one blank line.
      const bool atLineStart = last_ == '\r';
      Newline();
      if (!atLineStart) Newline();
      Indent();
    } else if (code == "<HR>" || code == "<HR ") {
      if (written_ > kRuleAfterCharacters) Newline();
    } else if (code == "<OL>") {
      Push(ListKind::Numbered);
    } else if (code == "<UL>") {
      Push(ListKind::Bulleted);
    } else if (code == "</OL" || code == "</UL") {
      Pop();
      Newline();
    } else if (code == "<LI>") {
      // A paragraph tag may already have written the indent, so last_ is then a blank although the
      // line holds no text. The second test avoids another break there.
      if (last_ != '\r' && previousCode_ != "<P> ") Newline();
      Indent();
      if (level_.kind == ListKind::Numbered) {
        Write(std::to_string(level_.counter) + ".");
        ++level_.counter;
      } else if (level_.kind == ListKind::Bulleted) {
        Write("*");
      }
      Write(" ");
    }
  }

  // A list deeper than the stack holds keeps the innermost kind it has and
  // no further indent, so nesting never outgrows the stack.
  void Push(ListKind kind) {
    // level_ is the innermost list and stack_ holds the ones around it, so an outer numbered list
    // goes on counting after an inner one ends.
    if (stack_.size() < kMaxListLevels) {
      stack_.push_back(level_);
      level_ = ListLevel{kind, 1};
      indent_ += kListIndent;
    }
    NewlineUnlessAtLineStart();
  }

  // An end tag without its list changes nothing, so the indent never goes below 0.
  void Pop() {
    if (stack_.empty()) return;
    level_ = stack_.back();
    stack_.pop_back();
    indent_ -= kListIndent;
  }

  void Character(unsigned char c) {
    if (c == '\r') {
      // A carriage return in the source separates words, but adds no blank after a blank or at a
      // line start, where last_ is below 33.
      if (on_ && last_ >= 33) Write(" ");
      return;
    }
    if (c < 32 || c > 127) return;
    if (on_) Write(std::string(1, static_cast<char>(c)));
  }

  void Newline() {
    out_ += "\r\n";
    written_ += 2;
    // The carriage return stands for "at line start", although the output ends in a line feed.
    last_ = '\r';
  }
  void NewlineUnlessAtLineStart() {
    if (last_ != '\r') Newline();
  }
  void Indent() {
    if (indent_ > 0) Write(std::string(static_cast<std::size_t>(indent_), ' '));
  }
  void Write(const std::string& text) {
    // Calling back() on an empty string is undefined, so this test must come first.
    if (text.empty()) return;
    out_ += text;
    written_ += text.size();
    last_ = static_cast<unsigned char>(text.back());
  }

  std::string out_;
  std::size_t written_ = 0;
  unsigned char last_ = '\r';
  int indent_ = 0;
  ListLevel level_;
  std::vector<ListLevel> stack_;
  bool on_ = true;
  std::string previousCode_;
};

}  // namespace

std::string HtmlToText(std::string_view html) {
  HtmlWriter writer(html.size());
  writer.Convert(html);
  return writer.Take();
}

}  // namespace korvane
