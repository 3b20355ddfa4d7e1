// The Position Report Rate dialog ("Posit Rate Settings"): the eleven rates
// shown and the six alternate paths.
#include <cctype>
#include <map>

#include "app/settings/settings_dialogs.hpp"

namespace korvane {

namespace {

inline constexpr const char* kRateReminder =
    "Automatic Weather Reports should be 5 min or greater  Stationary Posit has 10 min Minimum Objects "
    "(other than Wx) should be 30 min or greater";

class PositRateDialog final : public SettingsDialogModel {
 public:
  explicit PositRateDialog(SettingsContext context) : SettingsDialogModel(context) {
    // Rates never go below 0; a stationary rate is 0 (off) or 10 or more.
    AddRate("hfStationary", "HF Stationary", RateKind::Stationary, [](auto& r) -> auto& { return r.reportRates[0].stationary; });
    AddRate("vhfStationary", "VHF Stationary", RateKind::Stationary, [](auto& r) -> auto& { return r.reportRates[1].stationary; });
    AddRate("tcpStationary", "TCP/IP Stationary", RateKind::Stationary, [](auto& r) -> auto& { return r.reportRates[2].stationary; });
    AddRate("hfMoving", "HF Moving", RateKind::Other, [](auto& r) -> auto& { return r.reportRates[0].moving; });
    AddRate("vhfMoving", "VHF Moving", RateKind::Other, [](auto& r) -> auto& { return r.reportRates[1].moving; });
    AddRate("hfWeather", "HF Weather", RateKind::Other, [](auto& r) -> auto& { return r.reportRates[0].weather; });
    AddRate("vhfWeather", "VHF Weather", RateKind::Other, [](auto& r) -> auto& { return r.reportRates[1].weather; });
    AddRate("tcpWeather", "TCP/IP Weather", RateKind::Other, [](auto& r) -> auto& { return r.reportRates[2].weather; });
    AddRate("hfObjects", "HF Objects", RateKind::Other, [](auto& r) -> auto& { return r.reportRates[0].objects; });
    AddRate("vhfObjects", "VHF Objects", RateKind::Other, [](auto& r) -> auto& { return r.reportRates[1].objects; });
    AddRate("tcpObjects", "TCP/IP Objects", RateKind::Other, [](auto& r) -> auto& { return r.reportRates[2].objects; });
    for (std::size_t k = 0; k < kAltPathCount; ++k) {
      const std::string n = std::to_string(k + 1);
      AddPath("altHfPath" + n, "Alt HF Path " + n, k, &SettingsRecord::altHfPaths);
    }
    for (std::size_t k = 0; k < kAltPathCount; ++k) {
      const std::string n = std::to_string(k + 1);
      AddPath("altVhfPath" + n, "Alt VHF Path " + n, k, &SettingsRecord::altVhfPaths);
    }
    AddLabel("reminder", "", [](const SettingsRecord&) { return std::string(kRateReminder); });
    AddButton("Default", "Default");
    AddButton("Revert", "Revert");
  }

  std::string Title() const override { return "Posit Rate Settings"; }

 protected:
  void OnPress(std::string_view id) override {
    if (id != "Default") return;
    for (ReportRates& rates : working_.reportRates) rates = {30, 10, 10, 30};
  }

  // Every rate is a whole number of minutes (a "-" sign allowed: it becomes
  // 0), and a stationary rate below 10 minutes other than 0 is refused; the
  // message names the field.
  std::optional<AlertTexts> Store() override {
    for (const Rate& rate : rates_) {
      const std::int16_t value = rate.value(working_);
      const auto typed = typed_.find(rate.id);
      // A text typed and since replaced by Default or Revert is not checked.
      if (typed != typed_.end() && ParsedRate(typed->second) == value && !WholeMinutes(typed->second)) {
        return AlertTexts{rate.label + ": please enter a whole number of minutes", "\"" + typed->second + "\" is not one"};
      }
      if (rate.kind == RateKind::Stationary && value > 0 && value < kStationaryMinimum) {
        return AlertTexts{rate.label + ": Stationary Posit has 10 min Minimum", "Enter 10 or more, or 0 to send none"};
      }
    }
    StoreBoundItems();
    return std::nullopt;
  }

 private:
  static constexpr std::int16_t kStationaryMinimum = 10;
  enum class RateKind { Stationary, Other };
  struct Rate {
    std::string id;
    std::string label;
    RateKind kind;
    std::function<std::int16_t(const SettingsRecord&)> value;
  };

  static std::int16_t ParsedRate(std::string_view text) {
    const std::int16_t v = ParseDialogNumber(text);
    return v < 0 ? std::int16_t{0} : v;
  }
  // Blanks around an optional sign and at least one digit, nothing else.
  static bool WholeMinutes(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i == digits) return false;
    while (i < text.size() && text[i] == ' ') ++i;
    return i == text.size();
  }

  template <class F>
  void AddRate(std::string id, std::string label, RateKind kind, F field) {
    rates_.push_back({id, label, kind, [field](const SettingsRecord& r) { return field(r); }});
    AddItem({id, std::move(label), DialogItemKind::Number, 6, {}},
            [field](const SettingsRecord& r) { return std::to_string(field(r)); },
            [this, id, field](SettingsRecord& r, std::string_view text) {
              typed_[id] = std::string(text);
              field(r) = ParsedRate(text);
            });
  }

  std::vector<Rate> rates_;
  std::map<std::string, std::string> typed_;  // the last text typed into each rate
  void AddPath(std::string id, std::string label, std::size_t k,
               std::array<std::string, kAltPathCount> SettingsRecord::*paths) {
    AddItem({std::move(id), std::move(label), DialogItemKind::Text, static_cast<int>(kAltPathFieldSize - 1), {}},
            [paths, k](const SettingsRecord& r) { return (r.*paths)[k]; },
            [paths, k](SettingsRecord& r, std::string_view t) { (r.*paths)[k] = std::string(t); });
  }
};

}  // namespace

std::unique_ptr<SettingsDialogModel> MakePositRateDialog(SettingsContext context) {
  return std::make_unique<PositRateDialog>(context);
}

}  // namespace korvane
