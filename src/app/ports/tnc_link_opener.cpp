#include "app/ports/tnc_link_opener.hpp"

namespace korvane {

std::string TncLinkDevicePath(const KissLinkSettings& link, const PortSerialSettings& serial) {
  if (link.kind == TncLinkKind::KissTcp) return KissTcpDevicePath(link.host, link.port);
  return EffectiveDevicePath(serial);
}

void TncLinkOpener::SetLinks(const KissLinkSettings& hf, const std::string& hfPath, const KissLinkSettings& vhf,
                             const std::string& vhfPath) {
  links_[0] = {hf, hfPath};
  links_[1] = {vhf, vhfPath};
}

SerialOpenResult TncLinkOpener::Open(const std::string& path, const SerialLineSettings& settings) {
  const RoleLink* found = nullptr;
  for (const RoleLink& role : links_) {
    if (role.link.kind != TncLinkKind::Text && !role.path.empty() && role.path == path) found = &role;
  }
  opened_[path] = found != nullptr ? found->link.kind : TncLinkKind::Text;
  if (found == nullptr) return serial_.Open(path, settings);

  auto device = std::make_unique<KissDevice>(found->link, notices_);
  if (found->link.kind == TncLinkKind::KissSerial) {
    SerialOpenResult stream = serial_.Open(path, settings);
    if (stream.device == nullptr) return stream;
    device->SetStream(std::move(stream.device));
  } else {
    if (tcp_ == nullptr) return {nullptr, "KISS TCP is not available"};
    std::unique_ptr<SerialDevice> stream = tcp_->ConnectKissTcp(found->link.host, found->link.port, *device);
    if (stream == nullptr) return {nullptr, "no KISS TCP stream to " + found->link.host};
    device->SetStream(std::move(stream));
  }
  return {std::move(device), {}};
}

TncLinkKind TncLinkOpener::OpenedKind(const std::string& path) const {
  const auto it = opened_.find(path);
  return it != opened_.end() ? it->second : TncLinkKind::Text;
}

}  // namespace korvane
