/*
 * Reads the help files into one text, cuts it into named sections and answers which section suits
 * a window. Load gathers the text and hands it to SetDocument, whose BuildSections fills sections_
 * and contents_ and resolves the context-help table. Sections are kept as offsets into text_, so
 * the two must change together. Section numbers are indexes into sections_, with -1 for none, and
 * SectionText converts a section from HTML only when asked.
 */
#include "ui/text/help_document.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/text_file.hpp"
#include "ui/alert_box.hpp"
#include "ui/text/html_text.hpp"
#include "ui/text/text_rules.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

std::string Upper(std::string_view text) {
  std::string out(text);
  // std::toupper is undefined for negative values other than EOF, so bytes above 127 are made
  // unsigned first.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) { return Upper(a) == Upper(b); }

bool StartsIgnoringCase(std::string_view text, std::size_t at, std::string_view prefix) {
  // Needs at <= text.size(), since the unsigned subtraction would otherwise wrap.
  return text.size() - at >= prefix.size() && SameIgnoringCase(text.substr(at, prefix.size()), prefix);
}

bool IsHtmFile(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  // The whole extension must match: "maps.htm" is accepted, "maps.html" is not.
  return dot != std::string_view::npos && SameIgnoringCase(name.substr(dot), ".HTM");
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// An exact sub-kind wins over kAnySubKind wherever it stands: a map of sub-kind 5 gets "DEM", one
// of sub-kind 6 gets "MAPS". The anchors are views of string literals, so they stay valid for the
// whole run.
std::vector<ContextHelpEntry> DefaultContextHelp() {
  return {
      {kKindMap, 7, "INTELLICAST"},
      {kKindMap, 5, "DEM"},
      {kKindMap, kAnySubKind, "MAPS"},
      {kKindList, FourCC("AGNT"), "NETWORK AGENTS"},
      {kKindList, kSubAirportList, "AIRPORT"},
      {kKindList, FourCC("CBKL"), "CDCALLSIGN"},
      {kKindList, kSubGlobalLabelList, "GLOBALLABELS"},
      {kKindList, kSubMapLabelList, "MAPLABELSLIST"},
      {kKindList, kSubMessageList, "MESSAGES"},
      {kKindList, FourCC("OVRL"), "OVERLAYS"},
      {kKindList, FourCC("PTHL"), "UNPROTOPATH"},
      {kKindList, kSubRdfList, "RDF"},
      {kKindList, FourCC("TCPH"), "TCPIP"},
      {kKindList, FourCC("TCPL"), "TCPIP"},
      {kKindList, kSubRegionList, "NWSWARNINGS"},
      {kKindList, kAnySubKind, "LISTWINDOWS"},
      {kKindGraph, kSubWeatherChart, "WEATHERCHART"},
      {kKindText, kSubHelp, "HELPWINDOW"},
  };
}

std::string HelpFileNotFoundText(std::string_view fileSpec) {
  return "The help file (" + std::string(fileSpec) + ") was not found";
}

void HelpDocument::Load(const ProgramFolder& folder, AlertBox* alerts) {
  if (loaded_) return;
  // Set before reading, so a failed attempt is not repeated and its alert not shown again.
  loaded_ = true;
  files_.clear();
  const std::string docs = folder.HostPath(kDocsFolder);
  std::error_code error;
  std::string joined;
  bool read = false;
  if (!docs.empty() && std::filesystem::is_directory(docs, error)) {
    std::vector<std::string> names = ListFolder(docs);
    std::uintmax_t total = 0;
    for (const std::string& name : names) {
      const std::filesystem::path path = std::filesystem::path(docs) / name;
      if (!std::filesystem::is_regular_file(path, error)) continue;
      const std::uintmax_t size = std::filesystem::file_size(path, error);
      // On failure file_size returns the largest value of its type, which would spoil the total.
      // The total covers every regular file in the folder, not just the HTML ones.
      if (!error) total += size;
    }
    // The single-file document comes first, the rest by name.
    std::stable_partition(names.begin(), names.end(),
                          [](const std::string& n) { return SameIgnoringCase(n, kSingleHelpFileName); });
    if (total == 0) {
      if (alerts != nullptr) alerts->Show(kHelpTotalSizeZero);
    } else {
      for (const std::string& name : names) {
        if (!IsHtmFile(name)) continue;
        const std::string path = (std::filesystem::path(docs) / name).string();
        std::string bytes;
        if (ReadWholeFile(path, bytes) != file_error::kNone) continue;
        joined += NormaliseWindowText(bytes);
        // Puts the next file at the start of a line, where BuildSections looks for anchors.
        joined += '\r';
        files_.push_back(path);
        read = true;
      }
    }
  }
  if (read) {
    SetDocument(std::move(joined));
    return;
  }
  std::string single;
  const std::string singlePath = folder.HostPath(kSingleHelpFile);
  if (!singlePath.empty() && ReadWholeFile(singlePath, single) == file_error::kNone) {
    files_.push_back(singlePath);
    SetDocument(NormaliseWindowText(single));
    return;
  }
  // Filled in directly because BuildSections would find no anchor in this message and leave
  // contents_ empty. The help window can then show the message as its table of contents.
  text_ = HelpFileNotFoundText(kSingleHelpFile);
  contents_ = text_;
  sections_.clear();
}

void HelpDocument::SetDocument(std::string text) {
  loaded_ = true;
  text_ = std::move(text);
  BuildSections();
}

// Walks the text line by line, and text before the first anchor belongs to no section. In `<A
// NAME="MAPS">`, CR, `Hello`, CR and then another anchor, the first line fills 0 to 14, so MAPS
// has offset 16 and the next anchor, at 22, sets its end to 21: exactly "Hello".
void HelpDocument::BuildSections() {
  sections_.clear();
  contents_.clear();
  const std::string_view t = text_;
  std::size_t lineStart = 0;
  while (lineStart <= t.size()) {
    std::size_t lineEnd = lineStart;
    while (lineEnd < t.size() && !IsLineBreak(t[lineEnd])) ++lineEnd;
    if (StartsIgnoringCase(t, lineStart, kAnchorLineStart)) {
      // The line break before the anchor ends the previous section.
      if (!sections_.empty()) sections_.back().end = lineStart > 0 ? lineStart - 1 : 0;
      std::size_t p = lineStart + kAnchorLineStart.size();
      if (p < lineEnd && t[p] == '"') ++p;
      std::string name;
      while (p < lineEnd && t[p] != '"' && t[p] != '>' && name.size() < kMaxAnchorName) name += t[p++];
      std::size_t body = lineEnd;
      while (body < t.size() && IsLineBreak(t[body])) ++body;
      HelpSection section;
      section.upperName = Upper(name);
      section.name = std::move(name);
      section.offset = body;
      // Holds for the last section; a later anchor shortens it.
      section.end = t.size();
      contents_ += section.name + "\r\n";
      sections_.push_back(std::move(section));
    }
    if (lineEnd >= t.size()) break;
    lineStart = lineEnd + 1;
  }
  // Indexes from an earlier document would be stale, so each entry is looked up again; an anchor
  // that is absent gives -1.
  for (ContextHelpEntry& entry : contextHelp_) entry.section = FindSection(entry.anchor);
}

int HelpDocument::FindSection(std::string_view name) const {
  const std::string upper = Upper(name);
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    // Where two sections share a name, the first is found.
    if (sections_[i].upperName == upper) return static_cast<int>(i);
  }
  return -1;
}

int HelpDocument::ContextSection(FourCharCode kind, std::int64_t subKind) const {
  const ContextHelpEntry* any = nullptr;
  for (const ContextHelpEntry& entry : contextHelp_) {
    if (entry.kind != kind) continue;
    // An exact entry is final even when its section is -1: the window then gets the table of
    // contents, not the section of the kind's general entry.
    if (entry.subKind == subKind && subKind != kAnySubKind) return entry.section;
    if (entry.subKind == kAnySubKind) any = &entry;
  }
  return any != nullptr ? any->section : -1;
}

std::string HelpDocument::SectionText(int section) const {
  if (section < 0 || section >= sectionCount()) return {};
  const HelpSection& s = sections_[static_cast<std::size_t>(section)];
  // Two anchors on adjacent lines give the first an offset of 16 and an end of 15, for example.
  // Raising the end to the offset makes that section empty; otherwise the length would wrap and
  // substr would run to the end of the document.
  const std::size_t end = std::max(s.offset, std::min(s.end, text_.size()));
  return HtmlToText(std::string_view(text_).substr(s.offset, end - s.offset));
}

}  // namespace korvane
