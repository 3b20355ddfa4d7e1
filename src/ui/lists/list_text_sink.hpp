// Where a saved list goes: a sink of text pieces that reports the first
// write error. The file form writes through the program's file table; tests
// collect the pieces in a string.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_error.hpp"
#include "platform/file_table.hpp"

namespace korvane {

class TextSink {
 public:
  virtual ~TextSink() = default;
  // Writes the bytes; returns 0 or the file error.
  virtual FileError Write(std::string_view bytes) = 0;
};

class FileTextSink final : public TextSink {
 public:
  FileTextSink(FileTable& files, FileRef ref) : files_(files), ref_(ref) {}
  FileError Write(std::string_view bytes) override {
    if (bytes.empty()) return file_error::kNone;
    return files_.Write(ref_, static_cast<std::int32_t>(bytes.size()), bytes.data());
  }

 private:
  FileTable& files_;
  FileRef ref_;
};

class StringTextSink final : public TextSink {
 public:
  FileError Write(std::string_view bytes) override {
    text += bytes;
    return file_error::kNone;
  }
  std::string text;
};

}  // namespace korvane
