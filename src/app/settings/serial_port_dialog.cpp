// The Serial Port Settings dialog: port, device path, speed, data bits,
// parity and stop bits of the VHF, HF/dual, GPS, weather and RDF roles, and
// the HSP, Pico ^E and Allow GPS options of the two TNC ports. The COM
// numbers stay in the settings record for the files that rely on them; the
// device paths go to Korvane.ini.
#include "app/settings/serial_port_dialog.hpp"

#include <algorithm>
#include <array>

#include "app/settings/korvane_ini.hpp"
#include "app/settings/settings_dialogs.hpp"

namespace korvane {

namespace {

struct RoleItems {
  const char* prefix;
  const char* label;
  std::size_t role;
};

constexpr RoleItems kRoles[] = {
    {"vhf", "VHF TNC", 2}, {"hf", "HF/Dual TNC", 1}, {"gps", "GPS", 3}, {"wx", "WX", 4}, {"rdf", "RDF", 5}};

// The speed is entered as a 16-bit value (0 to 65535).
std::int32_t ParseSpeed(std::string_view text) {
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = std::min<long>(value * 10 + (c - '0'), 65535);
  }
  return static_cast<std::int32_t>(value);
}

// A device path as typed: without blanks around it.
std::string TrimmedPath(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return std::string(text);
}

constexpr int kMaxDevicePathLength = 255;

class SerialPortDialog final : public SettingsDialogModel {
 public:
  SerialPortDialog(SettingsContext context, std::vector<std::string> hostDevices)
      : SettingsDialogModel(context), ini_(context.folder, nullptr) {
    // A file that cannot be read is not replaced on OK (Save refuses), so
    // the read error shows there.
    (void)ini_.Load();
    for (const RoleItems& role : kRoles) {
      const std::size_t r = role.role;
      const std::string p = role.prefix;
      storedPaths_[r] = DevicePathOf(ini_.contents(), static_cast<PortRole>(static_cast<int>(r)));
      paths_[r] = storedPaths_[r];
      AddItem({p + "Port", std::string(role.label) + " COM", DialogItemKind::Number, 2, {}},
              [r](const SettingsRecord& s) { return std::to_string(s.serialPorts[r].port); },
              [r](SettingsRecord& s, std::string_view t) { s.serialPorts[r].port = ParseDialogNumber(t); });
      // Empty: the device the COM number names. The choices are the host's
      // devices; any other path may be typed.
      AddItem({p + "Device", "Device", DialogItemKind::Text, kMaxDevicePathLength, hostDevices},
              [this, r](const SettingsRecord&) { return paths_[r]; },
              [this, r](SettingsRecord&, std::string_view t) { paths_[r] = TrimmedPath(t); },
              ItemStorage::DialogOnly);
      AddItem({p + "Speed", "Baud", DialogItemKind::Number, 5, {}},
              [r](const SettingsRecord& s) { return std::to_string(s.serialPorts[r].speed); },
              [r](SettingsRecord& s, std::string_view t) { s.serialPorts[r].speed = ParseSpeed(t); });
      // 7 or 8 data bits; a stored value other than 7 means 8 and is kept as it is.
      AddItem({p + "DataBits", "Data Bits", DialogItemKind::Choice, 0, {"7", "8"}},
              [r](const SettingsRecord& s) { return std::string(s.serialPorts[r].dataBits == 7 ? "0" : "1"); },
              [r](SettingsRecord& s, std::string_view t) {
                std::uint8_t& bits = s.serialPorts[r].dataBits;
                if (t == "0") bits = 7;
                else if (t == "1" && bits == 7) bits = 8;
              });
      AddItem({p + "Parity", "Parity", DialogItemKind::Choice, 0, {"None", "Odd", "Even"}},
              [r](const SettingsRecord& s) { return std::to_string(s.serialPorts[r].parity); },
              [r](SettingsRecord& s, std::string_view t) {
                const int index = ParseDialogNumber(t);
                if (index >= 0 && index <= 2) s.serialPorts[r].parity = static_cast<std::uint8_t>(index);
              });
      AddItem({p + "StopBits", "Stop Bits", DialogItemKind::Choice, 0, {"1", "1.5", "2"}},
              [r](const SettingsRecord& s) { return std::to_string(s.serialPorts[r].stopBits); },
              [r](SettingsRecord& s, std::string_view t) {
                const int index = ParseDialogNumber(t);
                if (index >= 0 && index <= 2) s.serialPorts[r].stopBits = static_cast<std::uint8_t>(index);
              });
    }
    AddCheck("hspVhf", "VHF HSP", &SettingsRecord::hspVhf);
    AddCheck("picoGpsVhf", "VHF Pico ^E", &SettingsRecord::picoGpsVhf);
    AddCheck("gpsOnVhf", "VHF Allow GPS", &SettingsRecord::gpsOnVhf);
    AddCheck("hspHf", "HF HSP", &SettingsRecord::hspHf);
    AddCheck("picoGpsHf", "HF Pico ^E", &SettingsRecord::picoGpsHf);
    AddCheck("gpsOnHf", "HF Allow GPS", &SettingsRecord::gpsOnHf);
    AddButton("Revert", "Revert");
  }

  std::string Title() const override { return "Serial Port Settings"; }

 protected:
  // HSP shares the TNC port with a GPS: it allows GPS there and excludes
  // "Pico ^E" there; "Pico ^E" in turn excludes HSP.
  void OnChanged(std::string_view id) override {
    SettingsRecord& w = working_;
    if (id == "hspVhf" && w.hspVhf) {
      w.gpsOnVhf = 1;
      w.picoGpsVhf = 0;
    } else if (id == "hspHf" && w.hspHf) {
      w.gpsOnHf = 1;
      w.picoGpsHf = 0;
    } else if (id == "picoGpsVhf" && w.picoGpsVhf) {
      w.hspVhf = 0;
    } else if (id == "picoGpsHf" && w.picoGpsHf) {
      w.hspHf = 0;
    }
  }

  // The device paths go to Korvane.ini first: when it cannot be written the
  // dialog stays open and nothing is stored.
  std::optional<AlertTexts> Store() override {
    if (paths_ != storedPaths_) {
      for (const RoleItems& role : kRoles) {
        const std::size_t r = role.role;
        if (paths_[r] == storedPaths_[r]) continue;
        SetDevicePath(ini_.contents(), static_cast<PortRole>(static_cast<int>(r)), paths_[r]);
      }
      const FileError error = ini_.Save();
      if (error != file_error::kNone) {
        return AlertTexts{"Korvane.ini could not be saved:", FileErrorText(error)};
      }
      storedPaths_ = paths_;
    }
    StoreBoundItems();
    return std::nullopt;
  }

  void AfterSave() override { context_.effects.SerialPortsChanged(); }

 private:
  // The paths are not in the settings record, so "Revert" (which brings the
  // record's fields back) leaves them as typed.
  KorvaneIniFile ini_;
  std::array<std::string, kSerialRoleCount> storedPaths_{};
  std::array<std::string, kSerialRoleCount> paths_{};
};

}  // namespace

std::unique_ptr<SettingsDialogModel> MakeSerialPortDialog(SettingsContext context) {
  return std::make_unique<SerialPortDialog>(context, std::vector<std::string>{});
}

std::unique_ptr<SettingsDialogModel> MakeSerialPortDialog(SettingsContext context,
                                                          std::vector<std::string> hostDevices) {
  return std::make_unique<SerialPortDialog>(context, std::move(hostDevices));
}

}  // namespace korvane
