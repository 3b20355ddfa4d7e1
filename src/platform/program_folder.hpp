// The program folder and the mapping of the program's own paths onto it.
//
// The program writes paths with ":" (and sometimes "\") as folder separator,
// relative to the program folder: ":Logs:APRS.log", "Sounds\New.wav",
// "Data\airport.dat". On Linux these become paths under the program folder.
// Folder and file names are matched case-insensitively against what exists,
// because the program's own paths mix "Logs"/"logs" and "Data"/"DATA"; a name
// that does not exist yet keeps the spelling given. A path beginning with "/"
// is a host path and is used unchanged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.hpp"

namespace korvane {

inline constexpr std::size_t kMaxProgramPathLength = 255;

// A file's paths: the program path as the caller wrote it and the host path.
struct FileSpec {
  std::string programPath;
  std::string hostPath;
  bool operator==(const FileSpec&) const = default;
};

class ProgramFolder {
 public:
  explicit ProgramFolder(std::string hostFolder);

  const std::string& hostFolder() const { return hostFolder_; }

  // Makes the host path of a program path. -50 for an empty path, -37 for a path longer
  // than 255 characters.
  FileError MakeFileSpec(std::string_view programPath, FileSpec& fileSpec) const;

  // Convenience: the host path of a program path ("" on error).
  std::string HostPath(std::string_view programPath) const;

  // Creates the folder (and its parents) named by a host path.
  FileError CreateFolder(const FileSpec& fileSpec) const;

 private:
  std::string hostFolder_;
};

// Resolves each component of `relative` under `base` case-insensitively.
std::string ResolveCaseInsensitive(const std::string& base,
                                   const std::vector<std::string>& components);

// Names of the entries of a host folder (files and folders, no "." or ".."),
// sorted; empty when the folder does not exist.
std::vector<std::string> ListFolder(const std::string& hostFolder);

// Count folder entries: the number of entries a "*.*" listing gives.
int CountFolderEntries(const std::string& hostFolder);

}  // namespace korvane
