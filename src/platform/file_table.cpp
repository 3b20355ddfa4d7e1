#include "platform/file_table.hpp"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {

std::FILE* FileTable::Get(FileRef ref) const {
  if (ref < 1 || ref >= kSlots) return nullptr;
  return slots_[static_cast<std::size_t>(ref)].get();
}

int FileTable::openCount() const {
  int n = 0;
  for (int i = 1; i < kSlots; ++i) n += slots_[static_cast<std::size_t>(i)] ? 1 : 0;
  return n;
}

FileError FileTable::Create(const FileSpec& fileSpec) {
  if (fileSpec.hostPath.empty()) return file_error::kNoSpecification;
  struct stat st {};
  if (::stat(fileSpec.hostPath.c_str(), &st) == 0) return file_error::kDuplicateName;
  std::FILE* f = std::fopen(fileSpec.hostPath.c_str(), "wb");
  if (f == nullptr) return FileErrorFromErrno(errno);
  std::fclose(f);
  return file_error::kNone;
}

FileError FileTable::Open(const FileSpec& fileSpec, int permission, FileRef& ref) {
  ref = 0;
  if (fileSpec.hostPath.empty()) return file_error::kNoSpecification;
  int slot = 1;
  while (slot < kSlots && slots_[static_cast<std::size_t>(slot)]) ++slot;
  if (slot == kSlots) return file_error::kTooManyOpen;
  struct stat st {};
  if (::stat(fileSpec.hostPath.c_str(), &st) != 0) return FileErrorFromErrno(errno);
  const bool writing = permission == 2 || permission == 3 || permission == 4;
  std::FILE* f = std::fopen(fileSpec.hostPath.c_str(), writing ? "r+b" : "rb");
  if (f == nullptr) return FileErrorFromErrno(errno);
  slots_[static_cast<std::size_t>(slot)].reset(f);
  ref = static_cast<FileRef>(slot);
  return file_error::kNone;
}

FileError FileTable::Read(FileRef ref, std::int32_t& count, void* buffer) {
  std::FILE* f = Get(ref);
  if (f == nullptr) {
    count = 0;
    return file_error::kNotOpen;
  }
  if (count <= 0) {
    count = 0;
    return file_error::kEndOfFile;
  }
  const std::size_t got = std::fread(buffer, 1, static_cast<std::size_t>(count), f);
  count = static_cast<std::int32_t>(got);
  if (got == 0) return std::ferror(f) ? file_error::kRead : file_error::kEndOfFile;
  return file_error::kNone;
}

FileError FileTable::Write(FileRef ref, std::int32_t count, const void* buffer) {
  std::FILE* f = Get(ref);
  if (f == nullptr) return file_error::kNotOpen;
  if (count <= 0) return file_error::kNone;
  const std::size_t put = std::fwrite(buffer, 1, static_cast<std::size_t>(count), f);
  if (put != static_cast<std::size_t>(count)) return file_error::kWrite;
  std::fflush(f);
  return file_error::kNone;
}

FileError FileTable::GetSize(FileRef ref, std::int32_t& size) {
  size = 0;
  std::FILE* f = Get(ref);
  if (f == nullptr) return file_error::kNotOpen;
  std::fflush(f);
  struct stat st {};
  if (::fstat(fileno(f), &st) != 0) return FileErrorFromErrno(errno);
  size = static_cast<std::int32_t>(st.st_size);
  return file_error::kNone;
}

FileError FileTable::SetPosition(FileRef ref, int mode, std::int32_t offset) {
  std::FILE* f = Get(ref);
  if (f == nullptr) return file_error::kNotOpen;
  int whence;
  switch (mode) {
    case 0: return file_error::kNone;
    case 2: whence = SEEK_END; break;
    case 3: whence = SEEK_CUR; break;
    default: whence = SEEK_SET; break;
  }
  if (std::fseek(f, offset, whence) != 0) return FileErrorFromErrno(errno);
  return file_error::kNone;
}

FileError FileTable::GetPosition(FileRef ref, std::int32_t& position) {
  position = 0;
  std::FILE* f = Get(ref);
  if (f == nullptr) return file_error::kNotOpen;
  position = static_cast<std::int32_t>(std::ftell(f));
  return file_error::kNone;
}

FileError FileTable::SetEndOfFile(FileRef ref, std::int32_t offset) {
  std::FILE* f = Get(ref);
  if (f == nullptr) return file_error::kNotOpen;
  std::fflush(f);
  if (offset >= 0) {
    if (std::fseek(f, offset, SEEK_SET) != 0) return FileErrorFromErrno(errno);
  }
  const long at = std::ftell(f);
  if (at < 0 || ::ftruncate(fileno(f), at) != 0) return FileErrorFromErrno(errno);
  return file_error::kNone;
}

FileError FileTable::Close(FileRef ref) {
  if (ref < 1 || ref >= kSlots || !slots_[static_cast<std::size_t>(ref)]) {
    return file_error::kNotOpen;
  }
  slots_[static_cast<std::size_t>(ref)].reset();
  return file_error::kNone;
}

}  // namespace korvane
