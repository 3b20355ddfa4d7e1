#include "platform/text_file.hpp"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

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
  if (hostPath.empty()) return file_error::kNoSpecification;
  // The new bytes go to a temporary file beside the old one, reach the disk,
  // and only then take the old file's name: a kill or a power cut at any
  // moment leaves the old file or the new one, whole, never a part of either.
  const std::string temporary = hostPath + std::string(kReplacementSuffix);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return FileErrorFromErrno(errno);
  // The replacement keeps the old file's permissions (a 0600 file stays so).
  struct stat old {};
  if (::stat(hostPath.c_str(), &old) == 0) (void)::fchmod(fd, old.st_mode & 07777);
  bool written = true;
  std::size_t done = 0;
  while (written && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      written = false;
    } else {
      done += static_cast<std::size_t>(n);
    }
  }
  written = written && ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  std::error_code ignored;
  if (!written) {
    std::filesystem::remove(temporary, ignored);
    return file_error::kWrite;
  }
  std::error_code renameError;
  std::filesystem::rename(temporary, hostPath, renameError);
  if (renameError) {
    std::filesystem::remove(temporary, ignored);
    return FileErrorFromErrno(renameError.value());
  }
  // The rename itself reaches the disk with the folder's entry.
  const std::string folder = std::filesystem::path(hostPath).parent_path().string();
  const int folderFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    (void)::fsync(folderFd);  // best effort: the file is already in place
    ::close(folderFd);
  }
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
