// The numbered file table: 32 slots, slot 0 never used, so at most 31 files
// are open at once. A file reference is the slot number.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "platform/file_error.hpp"
#include "platform/program_folder.hpp"

namespace korvane {

using FileRef = std::int16_t;

enum class FilePermission : int {
  Read = 1,          // reading, shared for reading (also every other value)
  Write = 2,         // writing, not shared (2 and 3)
  WriteShared = 4,   // writing, shared for writing
};

enum class SeekMode : int {
  Keep = 0,          // leave the position where it is
  FromStart = 1,     // every value other than 0, 2 and 3
  FromEnd = 2,
  FromCurrent = 3,
};

class FileTable {
 public:
  static constexpr int kSlots = 32;

  FileTable() = default;
  FileTable(const FileTable&) = delete;
  FileTable& operator=(const FileTable&) = delete;

  // Creates the file when missing and closes it again. An existing file gives
  // -48, which callers treat as success.
  FileError Create(const FileSpec& fileSpec);
  // Opens an existing file. -50 without a path, -43 when missing,
  // -42 when no slot is free.
  FileError Open(const FileSpec& fileSpec, int permission, FileRef& ref);
  // Reads up to `count` bytes; `count` becomes the bytes read. 0 bytes read gives -39.
  FileError Read(FileRef ref, std::int32_t& count, void* buffer);
  FileError Write(FileRef ref, std::int32_t count, const void* buffer);
  FileError GetSize(FileRef ref, std::int32_t& size);
  FileError SetPosition(FileRef ref, int mode, std::int32_t offset);
  FileError GetPosition(FileRef ref, std::int32_t& position);
  // Set end of file: an offset of 0 or more moves there and cuts the file
  // there (0 empties it: callers rewrite files from the start this way);
  // -1 cuts at the current position.
  FileError SetEndOfFile(FileRef ref, std::int32_t offset);
  // -38 for a reference outside 1..31 or a free slot.
  FileError Close(FileRef ref);

  int openCount() const;

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::FILE* Get(FileRef ref) const;
  std::array<std::unique_ptr<std::FILE, Closer>, kSlots> slots_{};
};

}  // namespace korvane
