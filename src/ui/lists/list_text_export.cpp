#include "ui/lists/list_text_export.hpp"

#include "platform/text_file.hpp"

namespace korvane {

std::string ReduceTo7Bits(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) & 0x7F);
  return out;
}

std::string TabSeparatedLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += '\t';
    line += fields[i];
  }
  return line;
}

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c; break;
    }
  }
  return out;
}

FileError WriteListText(std::int32_t lineCount, const LineTextSource& saveText, TextSink& sink) {
  for (std::int32_t i = 0; i < lineCount; ++i) {
    std::string piece = ReduceTo7Bits(saveText(i));
    piece += kLineEnd;
    if (const FileError e = sink.Write(piece); e != file_error::kNone) return e;
  }
  return file_error::kNone;
}

namespace {

FileError WritePiece(TextSink& sink, std::string_view piece) {
  std::string text(piece);
  text += kLineEnd;
  return sink.Write(text);
}

}  // namespace

FileError WriteListHtml(std::int32_t lineCount, const LineTextSource& lineText, TextSink& sink) {
  for (std::string_view head : {"<HTML>", "<P>", "<TABLE>"}) {
    if (const FileError e = WritePiece(sink, head); e != file_error::kNone) return e;
  }
  for (std::int32_t i = 0; i < lineCount; ++i) {
    // The reduction comes first: it can itself make markup characters.
    const std::vector<std::string> fields = SplitLine(ReduceTo7Bits(lineText(i)), '\t');
    std::string row = "<TR>";
    row += kLineEnd;
    for (std::size_t f = 0; f < fields.size() && f < kHtmlMaxFields; ++f) {
      row += "<TD>";
      row += kLineEnd;
      row += EscapeHtml(fields[f]);
      row += kLineEnd;
      row += "</TD>";
      row += kLineEnd;
    }
    row += "</TR>";
    row += kLineEnd;
    row += kLineEnd;
    if (const FileError e = sink.Write(row); e != file_error::kNone) return e;
  }
  for (std::string_view tail : {"</TABLE>", "<HR>", "</HTML>"}) {
    if (const FileError e = WritePiece(sink, tail); e != file_error::kNone) return e;
  }
  return file_error::kNone;
}

CopyResult BuildCopyText(const std::vector<std::int32_t>& lines, const LineTextSource& lineText) {
  CopyResult result;
  const std::size_t capacity = lines.size() * kCopyBytesPerLine + kCopyBytesExtra;
  for (std::int32_t line : lines) {
    const std::string text = lineText(line);
    if (result.text.size() + text.size() + kLineEnd.size() > capacity) {
      result.complete = false;
      break;
    }
    result.text += text;
    result.text += kLineEnd;
  }
  return result;
}

}  // namespace korvane
