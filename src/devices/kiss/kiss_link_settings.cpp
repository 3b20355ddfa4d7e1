/*
 * Converts link kinds to their settings text and back, and builds the path that identifies a TCP
 * link.
 */
#include "devices/kiss/kiss_link_settings.hpp"

namespace korvane {

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Folds only A to Z, independent of the locale.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string_view TncLinkKindText(TncLinkKind kind) {
  switch (kind) {
    case TncLinkKind::Text:
      return "Text TNC";
    case TncLinkKind::KissSerial:
      return "KISS serial";
    case TncLinkKind::KissTcp:
      return "KISS TCP";
  }
  return "Text TNC";
}

std::optional<TncLinkKind> TncLinkKindOf(std::string_view text) {
  // A new kind must be added to this list as well as to TncLinkKindText, or its text will not be
  // recognised.
  for (const TncLinkKind kind : {TncLinkKind::Text, TncLinkKind::KissSerial, TncLinkKind::KissTcp}) {
    if (SameText(text, TncLinkKindText(kind))) return kind;
  }
  return std::nullopt;
}

std::string KissTcpDevicePath(std::string_view host, std::uint16_t port) {
  return "kiss-tcp:" + std::string(host) + ":" + std::to_string(port);
}

}  // namespace korvane
