// The logic of the TNC Selection dialog ("TNC Selection", "Select TNC
// Type"): the library list, the description of the selected line, the
// target initialisation file chosen by the radio buttons, OK (copy the
// selected library file into the target) and "Use generic TNC defaults".
// The dialog never changes the TNC configuration setting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.hpp"
#include "platform/program_folder.hpp"
#include "tx/tnc_files.hpp"
#include "tx/tnc_library.hpp"

namespace korvane {

inline constexpr std::string_view kNoTncFilesText = "No TNC init files available";

// The radio buttons; the choice is kept by the caller until the program ends.
enum class TncSelectionTarget : int {
  SingleVhf,  // "Single TNC on VHF"
  TwoTncs,    // "Two TNCs (VHF/HF or VHF/VHF or HF/HF)"
  SingleHf,   // "Single TNC on HF"
  DualPort,   // "Dual Port TNC"
};

// "InitVHF.TNC" or "InitHF.TNC".
std::string_view TargetFileName(TncSelectionTarget target);

class TncSelectionDialogModel {
 public:
  explicit TncSelectionDialogModel(std::vector<TncLibraryEntry> entries,
                                   TncSelectionTarget target = TncSelectionTarget::SingleVhf);

  // File name, " - " and title per entry; the single line "No TNC init
  // files available" without entries.
  std::vector<std::string> ListLines() const;
  // The description shown below the list for a selected line (empty for
  // none or the "no files" line).
  std::string_view Description(int line) const;

  TncSelectionTarget target() const { return target_; }
  void SetTarget(TncSelectionTarget target) { target_ = target; }

  // OK: copies the library file of the selected line into the target file,
  // then locates the TNC files again (also when the copy failed, so that
  // `located` always reflects the folder). Nothing is copied without a
  // selected entry.
  [[nodiscard]] FileError Ok(const ProgramFolder& folder, int line, TncFiles& located) const;

  // "Use generic TNC defaults": writes the built-in generic text into the
  // target file. The TNC files are not located again here: a target that
  // did not exist before takes effect at the next start.
  [[nodiscard]] FileError UseGenericDefaults(const ProgramFolder& folder) const;

 private:
  const TncLibraryEntry* EntryAt(int line) const;

  std::vector<TncLibraryEntry> entries_;
  TncSelectionTarget target_;
};

}  // namespace korvane
