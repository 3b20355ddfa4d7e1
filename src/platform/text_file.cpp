#include "platform/text_file.hpp"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace korvane {
namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

FileError ReadWholeFile(const std::string& hostPath, std::string& bytes) {
  bytes.clear();
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(hostPath.c_str(), "rb"));
  if (!f) return FileErrorFromErrno(errno);
  char buffer[65536];
  for (;;) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, f.get());
    bytes.append(buffer, got);
    if (got < sizeof buffer) break;
  }
  return std::ferror(f.get()) ? file_error::kRead : file_error::kNone;
}

FileError WriteWholeFile(const std::string& hostPath, std::string_view bytes) {
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(hostPath.c_str(), "wb"));
  if (!f) return FileErrorFromErrno(errno);
  if (std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) return file_error::kWrite;
  if (std::fflush(f.get()) != 0) return file_error::kWrite;
  return file_error::kNone;
}

int CountLines(std::string_view data) {
  int lines = 0;
  std::size_t i = 0;
  bool open = false;  // characters seen since the last line end
  while (i < data.size()) {
    const char c = data[i];
    if (c == '\r') {
      ++lines;
      open = false;
      if (i + 1 < data.size() && data[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      ++lines;
      open = false;
    } else {
      open = true;
    }
    ++i;
  }
  return lines + (open ? 1 : 0);
}

bool LineReader::Next(std::string& line, std::size_t maxLength) {
  line.clear();
  if (pos_ >= data_.size()) return false;
  while (pos_ < data_.size()) {
    const char c = data_[pos_++];
    if (c == '\r') return true;
    if (c == '\n') {
      if (!line.empty()) return true;
      if (pos_ >= data_.size()) return false;  // only a skipped line feed was left
      continue;
    }
    if (line.size() < maxLength) line += c;
  }
  return true;
}

std::vector<std::string> SplitLine(std::string_view text, char separator) {
  std::vector<std::string> fields;
  std::string field;
  bool any = false;
  for (char c : text) {
    if (c == '\r' || c == '\n' || c == '\0') break;
    any = true;
    if (c == separator || c == '\t') {
      fields.push_back(field);
      field.clear();
      if (fields.size() == kMaxSplitFields) return fields;
    } else if (field.size() < kMaxSplitFieldLength) {
      field += c;
    }
  }
  if (any) fields.push_back(field);
  return fields;
}

FourCharCode ExtensionCode(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return FourCC("    ");
  std::string code = ".";
  for (std::size_t i = dot + 1; i < fileName.size() && code.size() < 4; ++i) {
    code += static_cast<char>(std::toupper(static_cast<unsigned char>(fileName[i])));
  }
  return FourCC(code);
}

}  // namespace korvane
