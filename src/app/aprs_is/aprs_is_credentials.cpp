/*
 * Keeps the APRS-IS passcode in a small INI file of its own, meant for its owner only. Loading
 * narrows the file's permissions if needed and then parses it; storing writes a temporary file and
 * renames it over the old one, so a reader finds either the old contents or the new.
 */
#include "app/aprs_is/aprs_is_credentials.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/settings/korvane_ini.hpp"
#include "devices/aprs_is/aprs_is_login.hpp"

namespace korvane {

namespace {

constexpr std::string_view kSection = "APRSIS";
constexpr std::string_view kPasscodeKey = "Passcode";
constexpr mode_t kPrivate = S_IRUSR | S_IWUSR;

std::string CredentialsPath(const ProgramFolder& folder) { return folder.HostPath(kCredentialsFileName); }

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take only part of the bytes: if 12 of 20 go out, the loop goes on with the other
    // 8.
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<int> LoadAprsIsPasscode(const ProgramFolder& folder) {
  const std::string path = CredentialsPath(folder);
  if (path.empty()) return std::nullopt;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  // Rights for group or others are removed before reading, 0644 becoming 0600; if that fails,
  // reading goes on.
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) (void)::chmod(path.c_str(), kPrivate);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const KorvaneIni ini = KorvaneIni::Parse(text.str());
  const std::optional<std::string> value = ini.Value(kSection, kPasscodeKey);
  if (!value) return std::nullopt;
  return ParsePasscode(*value);
}

FileError StoreAprsIsPasscode(const ProgramFolder& folder, std::optional<int> passcode) {
  const std::string path = CredentialsPath(folder);
  if (path.empty()) return file_error::kBadName;
  if (!passcode) {
    // Without a passcode the file is deleted, and a file already absent counts as success.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return FileErrorFromErrno(errno);
    return file_error::kNone;
  }
  const std::string temporary = path + ".new";
  (void)::unlink(temporary.c_str());
  // O_EXCL fails if the name exists, which is why a leftover temporary file is unlinked first.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivate);
  if (fd < 0) return FileErrorFromErrno(errno);
  std::string text = "[";
  text += kSection;
  text += "]\n";
  text += kPasscodeKey;
  text += " = ";
  text += std::to_string(*passcode);
  text += '\n';
  // The bytes are forced to disk before the rename puts them in place.
  const bool written = ::fchmod(fd, kPrivate) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
  // Saved at once, as close and unlink may change errno.
  const int writeError = errno;
  if (::close(fd) != 0 || !written) {
    (void)::unlink(temporary.c_str());
    return written ? file_error::kWrite : FileErrorFromErrno(writeError);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int renameError = errno;
    (void)::unlink(temporary.c_str());
    return FileErrorFromErrno(renameError);
  }
  return file_error::kNone;
}

}  // namespace korvane
