// Recording fakes for the transmit side: serial ports that keep a transcript
// of every write and pause, canned report texts, message passes, feedback,
// and a rig that bundles them into a TransmitContext.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "platform/clock_seconds.hpp"
#include "core/packet_history.hpp"
#include "core/reception_effects.hpp"
#include "core/reception_state.hpp"
#include "tx/transmit_context.hpp"

namespace korvane::fakes {

// The port's letter in transcripts: "H" HF TNC, "V" VHF TNC, "G" GPS,
// "W" weather station, "D" direction finder.
inline char RoleLetter(PortRole role) {
  switch (role) {
    case PortRole::HfTnc: return 'H';
    case PortRole::VhfTnc: return 'V';
    case PortRole::Gps: return 'G';
    case PortRole::WeatherStation: return 'W';
    case PortRole::DirectionFinder: return 'D';
    case PortRole::None: break;
  }
  return '?';
}

// Serial ports with a transcript: "H>bytes" for bytes an open port took,
// and "(n)" for n pause units delayed on the clock since the entry before.
// Like the real ports, a port that is not open
// takes nothing (such writes are only counted).
class RecordingPorts final : public TransmitPorts {
 public:
  explicit RecordingPorts(ManualClock& clock) : clock_(clock) {}

  bool IsOpen(PortRole role) const override { return open_[Index(role)]; }
  void Write(PortRole role, std::string_view bytes) override {
    NotePause();
    if (!IsOpen(role)) {
      ++droppedWrites;
      return;
    }
    entries_.push_back(std::string(1, RoleLetter(role)) + ">" + std::string(bytes));
  }
  bool TerminalActive(PortRole role) const override { return terminal_[Index(role)]; }

  // Puts a note into the transcript ("echo ...", "pass ...").
  void Note(std::string text) {
    NotePause();
    entries_.push_back(std::move(text));
  }

  void SetOpen(PortRole role, bool open = true) { open_[Index(role)] = open; }
  void SetTerminalActive(PortRole role, bool active = true) { terminal_[Index(role)] = active; }

  // The transcript so far, with a pause delayed after the last write.
  std::vector<std::string> Transcript() {
    NotePause();
    return entries_;
  }
  // Only the writes, without pauses.
  std::vector<std::string> Writes() const {
    std::vector<std::string> writes;
    for (const std::string& e : entries_) {
      if (e.size() > 1 && e[1] == '>') writes.push_back(e);
    }
    return writes;
  }
  void Forget() {
    NotePause();
    entries_.clear();
    droppedWrites = 0;
  }

  int droppedWrites = 0;

 private:
  static std::size_t Index(PortRole role) { return static_cast<std::size_t>(role); }
  void NotePause() {
    const long ticks = clock_.delayedTicks();
    if (ticks != seenTicks_) entries_.push_back("(" + std::to_string(ticks - seenTicks_) + ")");
    seenTicks_ = ticks;
  }

  ManualClock& clock_;
  long seenTicks_ = 0;
  std::array<bool, kPortRoles> open_{};
  std::array<bool, kPortRoles> terminal_{};
  std::vector<std::string> entries_;
};

// Canned report texts; an empty optional stands for "none composed".
class CannedSources final : public TransmitSources {
 public:
  std::optional<std::string> PositionReport() override { return position; }
  std::string SpaceModeVhfReport() override { return spaceModeVhf; }
  std::optional<std::string> WeatherReport() override { return weather; }
  bool OwnWeatherFresh() override { return weatherFresh; }
  std::vector<std::string> OwnObjectReports() override { return objects; }
  std::optional<std::string> StatusReport() override { return status; }
  std::string ClosingReport() override { return closing; }
  std::optional<std::string> GridSquareReport() override { return gridSquare; }
  std::optional<std::string> DirectionFindingReport() override { return directionFinding; }
  std::string VersionDestination() override { return versionDestination; }
  std::string Query(QueryKind kind) override {
    return kind == QueryKind::AllStations ? "?APRS?\r" : "?WX?\r";
  }

  std::optional<std::string> position = "=POS\r";
  std::string spaceModeVhf = "]Z[Comment\r";
  std::optional<std::string> weather = "_WX\r";
  bool weatherFresh = true;
  std::vector<std::string> objects;
  std::optional<std::string> status;
  std::string closing = "!CLOSE\r";
  std::optional<std::string> gridSquare = "[FN20xr]\r";
  std::optional<std::string> directionFinding = "@DF\r";
  std::string versionDestination = "KVX227";
};

// The passes as a list of calls ("message 5", "bulletin", "announcement",
// "alert"), each also noted in the ports' transcript as "pass ...".
class RecordingPasses final : public MessagePasses {
 public:
  explicit RecordingPasses(RecordingPorts& ports) : ports_(ports) {}
  void MessagePass(int retryLimit) override { Call("message " + std::to_string(retryLimit)); }
  void BulletinPass() override { Call("bulletin"); }
  void AnnouncementPass() override { Call("announcement"); }
  void AlertPass() override { Call("alert"); }
  std::vector<std::string> calls;

 private:
  void Call(std::string call) {
    ports_.Note("pass " + call);
    calls.push_back(std::move(call));
  }
  RecordingPorts& ports_;
};

// The packet history notices; every new record is also noted in the ports'
// transcript as "echo " and its text, so that echoes and writes interleave.
class EchoNotingEffects final : public ReceptionEffects {
 public:
  EchoNotingEffects(const PacketHistory& history, RecordingPorts& ports) : history_(history), ports_(ports) {}
  void PacketHistoryAppended(std::string_view source, int stationIndex) override {
    appended.push_back({std::string(source), stationIndex});
    std::string last;
    history_.ForEachRecord([&](const PacketHistoryRecord& r) { last = std::string(r.text); });
    ports_.Note("echo " + last);
  }
  void PacketHistoryTrimmed() override { ++trims; }

  std::vector<std::pair<std::string, int>> appended;
  int trims = 0;

 private:
  const PacketHistory& history_;
  RecordingPorts& ports_;
};

class RecordingFeedback final : public TransmitFeedback {
 public:
  void OfferRawLine(std::string_view text, int kind) override {
    rawLines.emplace_back(text);
    rawKinds.push_back(kind);
  }
  void ShowWaitCursor() override { cursor.emplace_back("wait"); }
  void RestoreCursor() override { cursor.emplace_back("restore"); }
  void Alert(std::string_view text) override { alerts.emplace_back(text); }

  std::vector<std::string> rawLines;
  std::vector<int> rawKinds;
  std::vector<std::string> cursor;
  std::vector<std::string> alerts;
};

// 1 May 2024, 10:17:00 local time.
inline ClockSeconds MinuteSeventeen() { return DateToSeconds({2024, 5, 1, 10, 17, 0, 0}); }

inline TransmitSettings RigSettings() {
  TransmitSettings s;
  s.callSign = "N0CALL";
  s.tncConfiguration = TncConfigurationSetting::TwoPorts;
  s.unprotoPath = "WIDE1-1,WIDE2-1";
  s.rates = {TransmitRates{30, 10, 30, 30}, TransmitRates{30, 10, 30, 30}, TransmitRates{30, 0, 30, 0}};
  return s;
}

struct TransmitRig {
  explicit TransmitRig(ClockSeconds start = MinuteSeventeen())
      : clock(start),
        ports(clock),
        settings(RigSettings()),
        passes(ports),
        receptionEffects(reception.history, ports),
        context{settings, state, reception, receptionEffects, ports, sources, passes, feedback, clock} {}

  // The texts of the sent-line echoes in the packet history, oldest first.
  std::vector<std::string> Echoes() const {
    std::vector<std::string> echoes;
    reception.history.ForEachRecord([&](const PacketHistoryRecord& r) {
      if (r.portCode == 'Q') echoes.emplace_back(r.text);
    });
    return echoes;
  }
  void Forget() {
    reception.history.Clear();
    ports.Forget();
    passes.calls.clear();
    receptionEffects.appended.clear();
  }

  ManualClock clock;
  RecordingPorts ports;
  TransmitSettings settings;
  TransmitState state;
  ReceptionState reception;
  CannedSources sources;
  RecordingPasses passes;
  EchoNotingEffects receptionEffects;
  RecordingFeedback feedback;
  TransmitContext context;
};

}  // namespace korvane::fakes
