#include "app/logging/log_file.hpp"

#include "app/logging/little_endian.hpp"

namespace korvane {

namespace {

// A file-table slot that is closed again when the log closes.
class FileTableLogFile final : public LogFile {
 public:
  FileTableLogFile(FileTable& files, FileRef ref) : files_(files), ref_(ref) {}
  // The slot is this object's own, so closing it cannot fail for a bad reference.
  ~FileTableLogFile() override { (void)files_.Close(ref_); }
  FileTableLogFile(const FileTableLogFile&) = delete;
  FileTableLogFile& operator=(const FileTableLogFile&) = delete;

  FileError Append(std::string_view bytes) override {
    return files_.Write(ref_, static_cast<std::int32_t>(bytes.size()), bytes.data());
  }

 private:
  FileTable& files_;
  FileRef ref_;
};

}  // namespace

std::unique_ptr<LogFile> ProgramFolderLogFiles::OpenForAppend(std::string_view programPath) {
  FileSpec fileSpec;
  if (folder_.MakeFileSpec(programPath, fileSpec) != file_error::kNone) return nullptr;
  // The "Logs" folder is made at start; make it here too so that a log never
  // fails only because the operator removed the folder.
  MakeParentFolder(fileSpec.hostPath);
  const FileError created = files_.Create(fileSpec);
  if (created != file_error::kNone && created != file_error::kDuplicateName) return nullptr;
  FileRef ref = 0;
  if (files_.Open(fileSpec, static_cast<int>(FilePermission::Write), ref) != file_error::kNone) {
    return nullptr;
  }
  if (files_.SetPosition(ref, static_cast<int>(SeekMode::FromEnd), 0) != file_error::kNone) {
    (void)files_.Close(ref);  // just opened: nothing was written that a failed close could lose
    return nullptr;
  }
  return std::make_unique<FileTableLogFile>(files_, ref);
}

}  // namespace korvane
