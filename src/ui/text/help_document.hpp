// The help document: the HTML files of the program folder's "Docs" folder
// read once a run, joined and split into sections at their "<A NAME=" lines,
// with the table of contents and the context-help table that names the
// section belonging to each kind of window.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/four_char_code.hpp"
#include "platform/program_folder.hpp"

namespace korvane {

class AlertBox;

inline constexpr std::string_view kDocsFolder = ":Docs";
inline constexpr std::string_view kSingleHelpFile = ":Docs:Rudovade.zav";
inline constexpr std::string_view kSingleHelpFileName = "Rudovade.zav";
inline constexpr std::string_view kHelpTotalSizeZero = "Program error: total file size is 0 (ReadInHelpFile)";
inline constexpr std::string_view kHelpNotAvailable = "Help file not available (DocsRudovade.zav)";
inline constexpr std::string_view kAnchorLineStart = "<A NAME=";
inline constexpr std::size_t kMaxAnchorName = 30;
// Sub-kind of a context-help entry that matches every window of its kind.
inline constexpr std::int64_t kAnySubKind = -1;

struct HelpSection {
  std::string name;       // at most 30 characters
  std::string upperName;
  std::size_t offset = 0; // where its text begins in the document
  std::size_t end = 0;    // where it ends (the line break before the next anchor)
};

struct ContextHelpEntry {
  FourCharCode kind = 0;
  std::int64_t subKind = kAnySubKind;  // a sub-kind, a map type, or kAnySubKind
  std::string_view anchor;
  int section = -1;                    // resolved when the document is read
};

// The context-help table, in its order.
std::vector<ContextHelpEntry> DefaultContextHelp();

// "The help file (" + spec + ") was not found".
std::string HelpFileNotFoundText(std::string_view fileSpec);

class HelpDocument {
 public:
  HelpDocument() : contextHelp_(DefaultContextHelp()) {}

  // Reads the documentation the first time (later calls do nothing).
  void Load(const ProgramFolder& folder, AlertBox* alerts);
  bool loaded() const { return loaded_; }

  // Takes a whole document and builds its sections (tests, and Load).
  void SetDocument(std::string text);

  const std::string& text() const { return text_; }
  const std::vector<HelpSection>& sections() const { return sections_; }
  int sectionCount() const { return static_cast<int>(sections_.size()); }
  const std::string& contents() const { return contents_; }
  const std::vector<ContextHelpEntry>& contextHelp() const { return contextHelp_; }
  // The host paths of the files the document was read from.
  const std::vector<std::string>& files() const { return files_; }

  // The section with this name (upper-case comparison), or -1.
  int FindSection(std::string_view name) const;
  // The section for a window: the first entry whose kind and sub-kind both
  // match, else the last entry of the kind with any sub-kind, else none
  // (-1: the table of contents).
  int ContextSection(FourCharCode kind, std::int64_t subKind) const;
  // A section's text converted from HTML.
  std::string SectionText(int section) const;

 private:
  void BuildSections();

  bool loaded_ = false;
  std::string text_;
  std::vector<HelpSection> sections_;
  std::string contents_;
  std::vector<ContextHelpEntry> contextHelp_;
  std::vector<std::string> files_;
};

}  // namespace korvane
