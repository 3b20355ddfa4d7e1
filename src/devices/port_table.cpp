#include "devices/port_table.hpp"

#include <filesystem>
#include <system_error>

#include "devices/port_hand_off.hpp"

namespace korvane {

namespace {

PortRole RoleAt(std::size_t index) {
  return static_cast<PortRole>(static_cast<int>(index));
}

// Two paths name one device when they are equal or lead to the same file
// ("/dev/serial/by-id/..." is a link to "/dev/ttyUSB0").
bool SameDevice(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code error;
  const bool same = std::filesystem::equivalent(a, b, error);
  return !error && same;
}

bool RaisesDtr(PortRole role) {
  return role == PortRole::HfTnc || role == PortRole::VhfTnc;
}

}  // namespace

std::string PortAlreadyOpenText(int comNumber, std::string_view roleName) {
  return "Port #" + std::to_string(comNumber) + " is already open by " + std::string(roleName);
}

std::string ComDevicePath(std::int16_t comNumber) {
  if (comNumber < 1) return {};
  return "/dev/ttyS" + std::to_string(comNumber - 1);
}

std::string EffectiveDevicePath(const PortSerialSettings& settings) {
  return settings.devicePath.empty() ? ComDevicePath(settings.comNumber) : settings.devicePath;
}

PortTable::PortTable(SerialDeviceOpener& opener, PortTargets& targets, PortMessages& messages)
    : opener_(opener), targets_(targets), messages_(messages) {
  for (std::size_t i = 0; i < kPortTableSize; ++i) {
    receivers_[i].table = this;
    receivers_[i].role = RoleAt(i);
  }
}

PortTable::~PortTable() {
  CloseAll();
}

PortTable::Entry* PortTable::Find(PortRole role) {
  const auto index = PortIndex(role);
  return index ? &entries_[*index] : nullptr;
}

const PortTable::Entry* PortTable::Find(PortRole role) const {
  const auto index = PortIndex(role);
  return index ? &entries_[*index] : nullptr;
}

void PortTable::ApplySerialSettings(std::span<const PortSerialSettings> settings) {
  for (std::size_t i = 0; i < settings.size() && i < kRolesWithSerialSettings; ++i) {
    entries_[i].settings = settings[i];
  }
}

const PortSerialSettings& PortTable::SerialSettings(PortRole role) const {
  static const PortSerialSettings kNone{};
  const Entry* entry = Find(role);
  return entry != nullptr ? entry->settings : kNone;
}

void PortTable::SetRoleFlags(PortRole role, RoleFlags flags) {
  if (Entry* entry = Find(role)) entry->flags = flags;
}

RoleFlags PortTable::Flags(PortRole role) const {
  const Entry* entry = Find(role);
  return entry != nullptr ? entry->flags : RoleFlags{};
}

const PortTable::Entry* PortTable::EntryHoldingDevice(const std::string& path,
                                                      PortRole& holder) const {
  for (std::size_t i = 0; i < kPortTableSize; ++i) {
    const Entry& entry = entries_[i];
    if (entry.device != nullptr && SameDevice(entry.openedPath, path)) {
      holder = RoleAt(i);
      return &entry;
    }
  }
  return nullptr;
}

PortOpenResult PortTable::Open(PortRole role) {
  Entry* entry = Find(role);
  if (entry == nullptr) return PortOpenResult::NoSuchRole;
  const std::string path = EffectiveDevicePath(entry->settings);

  PortRole holder = PortRole::None;
  if (const Entry* holding = EntryHoldingDevice(path, holder)) {
    messages_.Alert(PortAlreadyOpenText(holding->openedComNumber, RoleName(holder)));
    return PortOpenResult::AlreadyOpen;
  }
  if (entry->device != nullptr) {  // open on a device its settings no longer name
    messages_.Alert(PortAlreadyOpenText(entry->openedComNumber, RoleName(role)));
    return PortOpenResult::AlreadyOpen;
  }

  SerialOpenResult opened = path.empty() ? SerialOpenResult{nullptr, "no device for this port"}
                                         : opener_.Open(path, entry->settings.line);
  if (opened.device != nullptr &&
      opened.device->StartReading(receivers_[*PortIndex(role)]) != ReaderStart::Started) {
    opened.device->Close();
    opened.device.reset();
    opened.failure = "the port's reader could not start";
  }
  if (opened.device == nullptr) {
    messages_.ReportError(kPortFailedToOpenText, path + ": " + opened.failure);
    messages_.WarningBox(kPortFailedToOpenText);
    return PortOpenResult::Failed;
  }

  entry->device = std::move(opened.device);
  entry->openedPath = path;
  entry->openedComNumber = entry->settings.comNumber;
  entry->openFlag = true;
  // A pseudo-terminal has no DTR; the port works without it.
  if (RaisesDtr(role)) (void)entry->device->SetDtr(DtrLine::On);
  return PortOpenResult::Opened;
}

int PortTable::Close(PortRole role) {
  Entry* entry = Find(role);
  if (entry == nullptr) return 0;
  entry->openFlag = false;
  if (role == PortRole::HfTnc) {
    Entry& vhf = *Find(PortRole::VhfTnc);
    if (vhf.device == nullptr) vhf.openFlag = false;
  }
  if (entry->device == nullptr) return 0;
  // Released before the device is closed, so a close that re-enters the
  // table finds the port already closed.
  std::unique_ptr<SerialDevice> device = std::move(entry->device);
  entry->openedPath.clear();
  entry->openedComNumber = 0;
  device->Close();
  return 1;
}

void PortTable::CloseAll() {
  for (std::size_t i = 0; i < kPortTableSize; ++i) (void)Close(RoleAt(i));
}

bool PortTable::HasDevice(PortRole role) const {
  const Entry* entry = Find(role);
  return entry != nullptr && entry->device != nullptr;
}

std::string_view PortTable::OpenedPath(PortRole role) const {
  const Entry* entry = Find(role);
  return entry != nullptr ? std::string_view(entry->openedPath) : std::string_view();
}

void PortTable::SetOpenFlag(PortRole role, OpenFlag flag) {
  if (Entry* entry = Find(role)) entry->openFlag = flag == OpenFlag::Set;
}

bool PortTable::IsOpen(PortRole role) const {
  const Entry* entry = Find(role);
  return entry != nullptr && entry->openFlag;
}

bool PortTable::WriteToPort(PortRole role, std::string_view bytes) {
  Entry* entry = Find(role);
  if (entry == nullptr || entry->device == nullptr) return false;
  if (bytes.empty()) return true;
  return entry->device->Write(bytes, kPortWriteTimeout) == bytes.size();
}

void PortTable::Write(PortRole role, std::string_view bytes) {
  (void)WriteToPort(role, bytes);
}

bool PortTable::SetDtr(PortRole role, DtrLine line) {
  Entry* entry = Find(role);
  if (entry == nullptr || entry->device == nullptr) return false;
  return entry->device->SetDtr(line) == DtrResult::Set;
}

bool PortTable::TerminalActive(PortRole role) const {
  return targets_.TerminalActive(role);
}

void PortTable::Feed(PortRole role, std::string_view bytes) {
  Entry* entry = Find(role);
  if (entry == nullptr || bytes.empty()) return;
  if (entry->feeding) {
    entry->queued.append(bytes);
    return;
  }
  entry->feeding = true;
  BuildLines(role, *entry, bytes);
  while (!entry->queued.empty()) {
    const std::string next = std::move(entry->queued);
    entry->queued.clear();
    BuildLines(role, *entry, next);
  }
  entry->feeding = false;
}

void PortTable::BuildLines(PortRole role, Entry& entry, std::string_view bytes) {
  entry.assembler.Feed(bytes, entry.flags,
                       [this, role](std::string_view line) { HandOffLine(role, line, targets_); });
  targets_.TerminalBlock(role, bytes);
}

std::string_view PortTable::PendingLine(PortRole role) const {
  const Entry* entry = Find(role);
  return entry != nullptr ? entry->assembler.pending() : std::string_view();
}

}  // namespace korvane
