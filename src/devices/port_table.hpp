// The serial port table: one entry per port role, with the role's serial
// settings, line-building flags, line buffer and open device.
//
// Opening checks that no open entry holds the same device (the COM number
// names it unless Korvane.ini gives the role a device path), opens and
// configures the device, starts its reader and raises DTR on the TNC ports
// where the device supports it. A device that opens but whose reader cannot
// start is closed again: a port is open or closed, never half open. Bytes
// the device reads are built into lines and handed on by role. The table is
// also the transmit side's view of the ports.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "devices/line_assembler.hpp"
#include "devices/port_messages.hpp"
#include "devices/port_roles.hpp"
#include "devices/port_targets.hpp"
#include "devices/serial_device.hpp"
#include "tx/transmit_ports.hpp"

namespace korvane {

inline constexpr std::chrono::milliseconds kPortWriteTimeout{9000};
// Serial settings are applied to roles 0 to 6; roles 7 to 9 keep theirs.
inline constexpr std::size_t kRolesWithSerialSettings = 7;

// The serial settings of one role.
struct PortSerialSettings {
  std::int16_t comNumber = 1;  // 1 = COM1
  SerialLineSettings line;
  std::string devicePath;  // empty: the device the COM number names
  bool operator==(const PortSerialSettings&) const = default;
};

// The device a COM number names when no path is set: COM1 is "/dev/ttyS0".
// Empty for a number below 1.
std::string ComDevicePath(std::int16_t comNumber);

// The device a role opens: its own path, else the COM number's.
std::string EffectiveDevicePath(const PortSerialSettings& settings);

enum class PortOpenResult { Opened, NoSuchRole, AlreadyOpen, Failed };
enum class OpenFlag { Clear, Set };

class PortTable final : public TransmitPorts {
 public:
  PortTable(SerialDeviceOpener& opener, PortTargets& targets, PortMessages& messages);
  ~PortTable() override;
  PortTable(const PortTable&) = delete;
  PortTable& operator=(const PortTable&) = delete;

  // Copies the settings of roles 0 to 6 (the first seven of `settings`); they
  // take effect at the next open.
  void ApplySerialSettings(std::span<const PortSerialSettings> settings);
  const PortSerialSettings& SerialSettings(PortRole role) const;
  void SetRoleFlags(PortRole role, RoleFlags flags);
  RoleFlags Flags(PortRole role) const;

  // Open and close. Open shows its own messages; Close returns 1 when it
  // closed a device, else 0. Opening a TNC, GPS, weather or direction-finder
  // port sets its open flag, closing clears it; closing the HF port also
  // clears a VHF flag that stood for the dual-port TNC (the VHF role holding
  // no device of its own).
  PortOpenResult Open(PortRole role);
  int Close(PortRole role);
  void CloseAll();
  bool HasDevice(PortRole role) const;
  // The device path an open port was opened on (empty when closed).
  std::string_view OpenedPath(PortRole role) const;

  // The open state flags other parts read ("HF TNC open" ...). The dual-port
  // TNC sets the VHF flag through the HF port.
  void SetOpenFlag(PortRole role, OpenFlag flag);

  // Writes within the 9000 ms time-out; false when the port has no device
  // or the time-out passed first.
  bool WriteToPort(PortRole role, std::string_view bytes);
  // Sets DTR; false without a device or where the device cannot.
  bool SetDtr(PortRole role, DtrLine line);

  // Line building for a role, then the hand-off by role; the raw block also
  // goes to the terminal window of the role. Bytes fed while the same role's
  // hand-off is still running (a reply written from inside it can make a
  // device read again) are queued and built after it, in order.
  void Feed(PortRole role, std::string_view bytes);
  // The collected part of the role's unfinished line.
  std::string_view PendingLine(PortRole role) const;

  // TransmitPorts
  bool IsOpen(PortRole role) const override;
  void Write(PortRole role, std::string_view bytes) override;
  bool TerminalActive(PortRole role) const override;

 private:
  class RoleReceiver final : public ByteReceiver {
   public:
    void TakeBytes(std::string_view bytes) override { table->Feed(role, bytes); }
    PortTable* table = nullptr;
    PortRole role = PortRole::None;
  };

  struct Entry {
    PortSerialSettings settings;
    RoleFlags flags;
    LineAssembler assembler;
    std::unique_ptr<SerialDevice> device;
    std::string openedPath;
    std::int16_t openedComNumber = 0;
    bool openFlag = false;
    bool feeding = false;
    std::string queued;
  };

  Entry* Find(PortRole role);
  const Entry* Find(PortRole role) const;
  const Entry* EntryHoldingDevice(const std::string& path, PortRole& holder) const;
  void BuildLines(PortRole role, Entry& entry, std::string_view bytes);

  SerialDeviceOpener& opener_;
  PortTargets& targets_;
  PortMessages& messages_;
  std::array<Entry, kPortTableSize> entries_{};
  std::array<RoleReceiver, kPortTableSize> receivers_{};
};

}  // namespace korvane
