#include "platform/file_error.hpp"

#include <cerrno>
#include <ostream>

namespace korvane {

std::string FileErrorText(FileError code) {
  switch (code) {
    case file_error::kRead: return "Disk Read error";
    case file_error::kWrite: return "Disk Write error";
    case file_error::kNotOpen: return "File not open";
    case file_error::kEndOfFile: return "End Of File Error";
    case file_error::kTooManyOpen: return "Too many files open";
    case file_error::kNotFound: return "File not found";
    case file_error::kDuplicateName: return "Duplicate File Name";
    case file_error::kMemoryFull: return "Memory Full";
    default: return "Error #" + std::to_string(FileErrorCode(code));
  }
}

FileError FileErrorFromErrno(int hostError) {
  switch (hostError) {
    case 0: return file_error::kNone;
    case ENOENT:
    case ENOTDIR: return file_error::kNotFound;
    case EEXIST: return file_error::kDuplicateName;
    case ENAMETOOLONG:
    case EINVAL: return file_error::kBadName;
    case EMFILE:
    case ENFILE: return file_error::kTooManyOpen;
    case ENOMEM: return file_error::kMemoryFull;
    default: return file_error::kOther;
  }
}

std::ostream& operator<<(std::ostream& out, FileError code) { return out << FileErrorCode(code); }

}  // namespace korvane
