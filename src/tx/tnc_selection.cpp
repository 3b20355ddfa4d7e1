#include "tx/tnc_selection.hpp"

#include <utility>

#include "platform/text_file.hpp"

namespace korvane {

std::string_view TargetFileName(TncSelectionTarget target) {
  switch (target) {
    case TncSelectionTarget::SingleVhf:
    case TncSelectionTarget::TwoTncs: return "InitVHF.TNC";
    case TncSelectionTarget::SingleHf:
    case TncSelectionTarget::DualPort: return "InitHF.TNC";
  }
  return "InitVHF.TNC";
}

TncSelectionDialogModel::TncSelectionDialogModel(std::vector<TncLibraryEntry> entries, TncSelectionTarget target)
    : entries_(std::move(entries)), target_(target) {}

std::vector<std::string> TncSelectionDialogModel::ListLines() const {
  if (entries_.empty()) return {std::string(kNoTncFilesText)};
  std::vector<std::string> lines;
  lines.reserve(entries_.size());
  for (const TncLibraryEntry& entry : entries_) lines.push_back(entry.fileName + " - " + entry.heading.title);
  return lines;
}

const TncLibraryEntry* TncSelectionDialogModel::EntryAt(int line) const {
  if (line < 0 || static_cast<std::size_t>(line) >= entries_.size()) return nullptr;
  return &entries_[static_cast<std::size_t>(line)];
}

std::string_view TncSelectionDialogModel::Description(int line) const {
  const TncLibraryEntry* entry = EntryAt(line);
  return entry != nullptr ? std::string_view(entry->heading.description) : std::string_view();
}

FileError TncSelectionDialogModel::Ok(const ProgramFolder& folder, int line, TncFiles& located) const {
  FileError result = file_error::kNone;
  if (const TncLibraryEntry* entry = EntryAt(line)) {
    std::string source;
    result = ReadWholeFile(entry->file.hostPath, source);
    if (result == file_error::kNone) result = CopyTextToTncFile(folder, TargetFileName(target_), source);
  }
  located = LocateTncFiles(folder);
  return result;
}

FileError TncSelectionDialogModel::UseGenericDefaults(const ProgramFolder& folder) const {
  return CopyTextToTncFile(folder, TargetFileName(target_), kGenericTncDefaults);
}

}  // namespace korvane
