// The opener of the TNC ports' links: a TNC role whose link is KISS opens
// a KissDevice over the role's serial device (KISS serial) or over a TCP
// stream (KISS TCP, whose device path is "kiss-tcp:HOST:PORT"); every
// other path opens the serial layer's device as it stands.
#pragma once

#include <array>
#include <map>
#include <string>

#include "devices/kiss/kiss_device.hpp"
#include "devices/kiss/kiss_tcp_connector.hpp"
#include "devices/port_table.hpp"
#include "devices/serial_device.hpp"

namespace korvane {

class TncLinkOpener final : public SerialDeviceOpener {
 public:
  // `tcp` and `notices` may be null: KISS TCP then fails to open, and the
  // links' notices are not shown.
  TncLinkOpener(SerialDeviceOpener& serial, KissTcpConnector* tcp, KissLinkNotices* notices)
      : serial_(serial), tcp_(tcp), notices_(notices) {}

  // The links of the HF and VHF TNC roles and the device paths they open on.
  void SetLinks(const KissLinkSettings& hf, const std::string& hfPath, const KissLinkSettings& vhf,
                const std::string& vhfPath);

  SerialOpenResult Open(const std::string& path, const SerialLineSettings& settings) override;

  // The kind of link the last open of a path made (a text TNC for a path
  // never opened here): what an open port is, whatever the settings say
  // since.
  TncLinkKind OpenedKind(const std::string& path) const;

 private:
  struct RoleLink {
    KissLinkSettings link;
    std::string path;
  };
  SerialDeviceOpener& serial_;
  KissTcpConnector* tcp_;
  KissLinkNotices* notices_;
  std::array<RoleLink, 2> links_{};
  std::map<std::string, TncLinkKind> opened_;
};

// The device path a TNC role opens on: "kiss-tcp:HOST:PORT" for KISS TCP,
// else the role's serial device.
std::string TncLinkDevicePath(const KissLinkSettings& link, const PortSerialSettings& serial);

}  // namespace korvane
