#include "app/ports/tnc_link_ini.hpp"

#include <cstdlib>
#include <optional>

namespace korvane {

namespace {

std::string_view RolePrefix(PortRole role) {
  if (role == PortRole::HfTnc) return "HF";
  if (role == PortRole::VhfTnc) return "VHF";
  return {};
}

std::string Key(PortRole role, std::string_view name) { return std::string(RolePrefix(role)) + std::string(name); }

// A whole decimal number from `low` to `high`; nullopt otherwise.
std::optional<long> NumberIn(const std::optional<std::string>& text, long low, long high) {
  if (!text || text->empty()) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(text->c_str(), &end, 10);
  if (end == text->c_str() || *end != '\0' || value < low || value > high) return std::nullopt;
  return value;
}

std::optional<std::uint8_t> ByteValue(const KorvaneIni& ini, PortRole role, std::string_view name) {
  const std::optional<long> value = NumberIn(ini.Value(kKissSection, Key(role, name)), 0, 255);
  if (!value) return std::nullopt;
  return static_cast<std::uint8_t>(*value);
}

}  // namespace

KissLinkSettings TncLinkOf(const KorvaneIni& ini, PortRole role) {
  KissLinkSettings link;
  if (RolePrefix(role).empty()) return link;
  if (const auto kind = ini.Value(kKissSection, RolePrefix(role))) {
    link.kind = TncLinkKindOf(*kind).value_or(TncLinkKind::Text);
  }
  if (const auto host = ini.Value(kKissSection, Key(role, "Host")); host && !host->empty()) link.host = *host;
  if (const auto port = NumberIn(ini.Value(kKissSection, Key(role, "Port")), 1, 65535)) {
    link.port = static_cast<std::uint16_t>(*port);
  }
  if (const auto radio = NumberIn(ini.Value(kKissSection, Key(role, "RadioPort")), 0, 15)) {
    link.radioPort = static_cast<std::uint8_t>(*radio);
  }
  link.parameters.txDelay = ByteValue(ini, role, "TxDelay");
  link.parameters.persistence = ByteValue(ini, role, "Persistence");
  link.parameters.slotTime = ByteValue(ini, role, "SlotTime");
  return link;
}

void SetTncLink(KorvaneIni& ini, PortRole role, const KissLinkSettings& link) {
  if (RolePrefix(role).empty()) return;
  ini.SetValue(kKissSection, RolePrefix(role), TncLinkKindText(link.kind));
  if (link.kind == TncLinkKind::KissTcp) {
    ini.SetValue(kKissSection, Key(role, "Host"), link.host);
    ini.SetValue(kKissSection, Key(role, "Port"), std::to_string(link.port));
  }
}

bool IsKissLink(const KorvaneIni& ini, PortRole role) { return TncLinkOf(ini, role).kind != TncLinkKind::Text; }

}  // namespace korvane
