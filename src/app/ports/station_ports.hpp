// The station's serial ports in the running program, in one object the
// shell creates after the settings were read: the port table with the
// settings of the record and Korvane.ini and the start-up role flags, its
// targets (line intake, port logs, readers: the GPS reader live on the GPS
// state), the port menu commands registered in the command table, and the
// TNC ports' GPS switching.
#pragma once

#include "app/gps/gps_own_station.hpp"
#include "app/ports/port_commands.hpp"
#include "app/ports/port_targets_adapter.hpp"
#include "app/ports/tnc_link_opener.hpp"
#include "app/sound/registry_active_status.hpp"
#include "app/weather/own_weather_station.hpp"
#include "devices/gps/gps_reader.hpp"
#include "devices/gps/gpsd_source.hpp"
#include "devices/gps/tnc_gps_switching.hpp"
#include "devices/port_readers.hpp"
#include "devices/port_table.hpp"

namespace korvane {

struct ApplicationState;
struct ReceptionContext;

// The pieces the shell provides: the serial layer, the TNC control, the
// prompts before a TNC port opens and the message boxes.
struct StationPortsServices {
  SerialDeviceOpener& opener;
  TncSequences& tnc;
  SettingsPrompts& prompts;
  PortMessages& messages;
  CloseAnnouncements announcements = CloseAnnouncements::Off;
  // Where KISS TCP links connect; null: a KISS TCP port fails to open.
  KissTcpConnector* kissTcp = nullptr;
};

class StationPorts {
 public:
  StationPorts(ApplicationState& state, ReceptionContext& reception, StationPortsServices services);
  ~StationPorts();
  StationPorts(const StationPorts&) = delete;
  StationPorts& operator=(const StationPorts&) = delete;

  PortTable& table() { return table_; }
  PortCommands& commands() { return commands_; }
  ApplicationPortTargets& targets() { return targets_; }
  DevicePortReaders& readers() { return readers_; }
  // The live GPS reader (the NMEA display's "U" sends its initialisation).
  GpsReader& gps() { return gpsReader_; }
  // The home weather station's reader and steps.
  OwnWeatherStation& weatherStation() { return weatherStation_; }

  // After the Serial Port Settings dialog's OK: Korvane.ini is read again
  // and the settings (the gpsd host and port too) go into the table for the
  // next open.
  void SerialSettingsChanged();
  // After the weather settings dialog's OK or the weather reset.
  void WeatherSettingsChanged();

  // Whether a TNC port talks KISS: as it was opened while it is open,
  // else as Korvane.ini sets it.
  bool IsKissPort(PortRole role) const;

  // The tick's GPS steps on the TNC ports: the HSP cables to the GPS (at
  // second 56 or later) and back to the TNCs (the next minute event), and
  // the Pico request (second 58), each by the settings of the moment.
  bool AnyHspEnabled() const;
  bool AnyPicoEnabled() const;
  void SwitchHspToGps();
  void SwitchHspToTncs();
  void SendPicoRequests();
  // Every second: reads the gpsd connection when the GPS port is on gpsd.
  void PollGpsd() { opener_.Pump(); }

 private:
  // Saves the preferences when opening a TNC port stored a new call sign.
  class Effects final : public PortCommandEffects {
   public:
    Effects(ApplicationState& state, StationPorts& ports) : state_(state), ports_(ports) {}
    void CallSignChanged() override;
    void GpsPortOpened() override;
    void WeatherPortOpened() override;

   private:
    ApplicationState& state_;
    StationPorts& ports_;
  };

  // The GPS port as the reader writes to it: the port table's GPS role and
  // the raw-line display of the port targets.
  class GpsPort final : public GpsPortLink {
   public:
    GpsPort(PortTable& table, ApplicationPortTargets& targets) : table_(table), targets_(targets) {}
    bool GpsPortOpen() const override { return table_.IsOpen(PortRole::Gps); }
    void WriteToGpsPort(std::string_view text) override { table_.Write(PortRole::Gps, text); }
    void ShowWrittenLine(std::string_view text) override;

   private:
    PortTable& table_;
    ApplicationPortTargets& targets_;
  };

  // The KISS links' notices in the active window's status strip.
  class LinkNotices final : public KissLinkNotices {
   public:
    explicit LinkNotices(const WindowRegistry& registry) : status_(registry) {}
    void ShowLinkStatus(std::string_view text) override;

   private:
    RegistryActiveStatus status_;
  };

  TncGpsSettings GpsSwitchSettings() const;
  // The TNC roles' links from Korvane.ini, for the next open.
  void ApplyTncLinks();

  ApplicationState& state_;
  ApplicationGpsStation gpsStation_;
  GpsPort gpsPort_;
  GpsReader gpsReader_;
  OwnWeatherStation weatherStation_;
  DevicePortReaders readers_;
  ApplicationPortTargets targets_;
  LinkNotices linkNotices_;
  TncLinkOpener tncLinks_;
  GpsdAwareOpener opener_;
  PortTable table_;
  Effects effects_;
  PortCommands commands_;
};

}  // namespace korvane
