// The one text boundary of the Qt layer: bytes become QString (UTF-8 where
// valid, else one character per byte) and QString becomes UTF-8 bytes, and a
// station's text sent as UTF-8 or as Latin-1 reads the same in a window
// title, a list row and a map label, as the text that reaches QPainter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QStringList>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/map_windows/map_system.hpp"
#include "app/map_windows/map_window.hpp"
#include "core/coordinates.hpp"
#include "core/line_intake.hpp"
#include "core/station_table.hpp"
#include "maps/map_test_writer.hpp"
#include "qt/qt_canvas.hpp"
#include "qt/qt_text.hpp"
#include "qt/window_host_system.hpp"
#include "qt/window_host_widget.hpp"
#include "support/core_fakes.hpp"
#include "ui/lists/station_list.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

// Failures show a QString as its text.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace korvane {
namespace {

namespace fs = std::filesystem;

TEST(TextBoundary, BytesShowAsUtf8WhereValidElseOneCharacterPerByte) {
  struct Case {
    const char* name;
    std::string bytes;
    QString shown;
  };
  const Case cases[] = {
      {"plain ASCII", "K1ABC-9", QStringLiteral("K1ABC-9")},
      {"UTF-8 from Latin-1's range", "Caf\xC3\xA9", QStringLiteral(u"Caf\u00E9")},
      {"the same as Latin-1", "Caf\xE9", QStringLiteral(u"Caf\u00E9")},
      {"UTF-8 beyond Latin-1", "\xE2\x98\x80 sunny", QStringLiteral(u"\u2600 sunny")},
      {"a character cut off at the end", "73 \xC3", QStringLiteral(u"73 \u00C3")},
      {"an overlong form is not UTF-8", "\xC0\xAF", QStringLiteral(u"\u00C0\u00AF")},
      {"a replacement mark sent as UTF-8 stays one", "\xEF\xBF\xBD", QStringLiteral(u"\uFFFD")},
      {"a byte-order mark stays a character", "\xEF\xBB\xBFx", QStringLiteral(u"\uFEFFx")},
      {"a NUL is kept", std::string("a\0b", 3), QString(QStringLiteral("a")) + QChar(0) + QLatin1Char('b')},
      {"empty", "", QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(TextFromBytes(c.bytes), c.shown) << c.name;
}

TEST(TextBoundary, TextBecomesUtf8BytesCutAtAWholeCharacter) {
  struct Case {
    const char* name;
    QString text;
    std::size_t maxBytes;
    std::string bytes;
  };
  const Case cases[] = {
      {"no limit", QStringLiteral(u"Caf\u00E9"), std::string::npos, "Caf\xC3\xA9"},
      {"within the limit", QStringLiteral(u"Caf\u00E9"), 5, "Caf\xC3\xA9"},
      {"the limit inside a two-byte character", QStringLiteral(u"Caf\u00E9"), 4, "Caf"},
      {"the limit inside a three-byte character", QStringLiteral(u"a\u2600"), 3, "a"},
      {"the limit at a character's end", QStringLiteral(u"a\u2600b"), 4, "a\xE2\x98\x80"},
      {"a limit of nothing", QStringLiteral("abc"), 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BytesFromText(c.text, c.maxBytes), c.bytes) << c.name;
  // Whatever was shown goes back as it came when it was UTF-8.
  EXPECT_EQ(BytesFromText(TextFromBytes("\xE2\x98\x80 sunny")), "\xE2\x98\x80 sunny");
}

// A paint engine that keeps every text QPainter hands it and draws nothing.
class TextRecordingEngine final : public QPaintEngine {
 public:
  TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  // The shapes every other drawing falls back to, drawn as nothing.
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
  Type type() const override { return QPaintEngine::User; }
  QStringList texts;
};

class TextRecordingDevice final : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine_; }
  const QStringList& texts() const { return engine_.texts; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return 1000;
      case PdmHeight: return 800;
      case PdmWidthMM: return 264;
      case PdmHeightMM: return 212;
      case PdmNumColors: return 0x7FFFFFFF;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  mutable TextRecordingEngine engine_;
};

// What a window's drawing hands QPainter through the program's canvas.
QStringList TextsDrawnBy(CWindow& window) {
  TextRecordingDevice device;
  {
    QtCanvas canvas(device);
    window.DoUpdate(canvas, window.portRect());
  }
  return device.texts();
}

// The pieces a text passes on its way to the screen: the reception, a
// program folder with one map, the frame's window system and the list and
// map windows.
class ShownTexts {
 public:
  // A map named `text` with one label reading `text` in its middle.
  explicit ShownTexts(const std::string& text)
      : root_(fs::temp_directory_path() / ("korvane-text-boundary-" + std::to_string(::getpid()))),
        folder_(Prepare(root_, text)),
        system_(area_, env_),
        services_(env_),
        maps_(env_, folder_, catalogue_) {
    area_.resize(1000, 800);
    area_.show();
    env_.system = &system_;
    services_.reception = &rig_.state;
    services_.receptionEffects = &rig_.effects;
    services_.clock = &rig_.clock;
    maps_.SetStations(&rig_.state.stations);
    maps_.SetClock(&rig_.clock);
  }
  ~ShownTexts() {
    area_.closeAllSubWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  ShownTexts(const ShownTexts&) = delete;
  ShownTexts& operator=(const ShownTexts&) = delete;

  void Hear(const std::string& line) {
    rig_.clock.Advance(1);
    ProcessMonitoredLine(rig_.context, line, FromPort::TncPort, '2');
  }
  ListServices& services() { return services_; }
  MapSystem& maps() { return maps_; }
  QString TitleOf(const CWindow* window) const {
    for (QMdiSubWindow* sub : area_.subWindowList()) {
      const WindowHostWidget* host = MdiWindowSystem::HostOf(sub);
      if (host != nullptr && host->window() == window) return sub->windowTitle();
    }
    return QStringLiteral("(no window)");
  }

 private:
  static std::string Prepare(const fs::path& root, const std::string& text) {
    fs::remove_all(root);
    fs::create_directories(root / "Maps");
    testing::TestMapHeader h;
    h.name = text;
    h.west = XFromLongitude(-75);
    h.east = XFromLongitude(-70);
    h.north = YFromLatitude(45);
    h.south = YFromLatitude(40);
    std::ofstream(root / "Maps" / "text.map", std::ios::binary)
        << testing::WriteFixedMap(h, {{0xFF, 0, h.west, h.north}, {1, 0, h.east, h.south}},
                                  {{1, (h.west + h.east) / 2, (h.north + h.south) / 2, 0, text}});
    return root.string();
  }

  fs::path root_;
  ProgramFolder folder_;
  fakes::ReceptionRig rig_;
  QMdiArea area_;
  WindowEnvironment env_;
  MdiWindowSystem system_;
  ListServices services_;
  MapCatalogue catalogue_;
  MapSystem maps_;
};

bool AnyHolds(const QStringList& texts, const QString& wanted) {
  return std::any_of(texts.begin(), texts.end(), [&wanted](const QString& t) { return t.contains(wanted); });
}

// "Café 73" sent once as UTF-8 and once as Latin-1: as K1ABC's status in
// the station list's row, as a map's name in its window's title and as the
// map's label, it reaches the screen as the same text.
TEST(TextBoundaryQt, AUtf8AndALatin1TextShowAlikeInTitleListAndMap) {
  struct Case {
    const char* name;
    std::string text;  // "Café 73" as sent
  };
  const Case cases[] = {{"UTF-8", "Caf\xC3\xA9 73"}, {"Latin-1", "Caf\xE9 73"}};
  const QString shownText = QStringLiteral(u"Caf\u00E9 73");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShownTexts shown(c.text);
    shown.Hear("K1ABC>APRS:!4230.00N/07230.00W-");
    shown.Hear("K1ABC>APRS:>" + c.text);

    CWindow* list = OpenStationList(shown.services(), kSubStationList);
    ASSERT_NE(list, nullptr);
    const QStringList rows = TextsDrawnBy(*list);
    EXPECT_TRUE(AnyHolds(rows, shownText)) << "the list row: " << rows.join(QLatin1Char('|')).toStdString();

    ASSERT_EQ(shown.maps().BuildCatalogue(), 1);
    CMapWindowSqr* map = shown.maps().OpenMapInNewWindow(0);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(shown.TitleOf(map), shownText) << "the window title";
    const QStringList drawn = TextsDrawnBy(*map);
    EXPECT_TRUE(drawn.contains(shownText)) << "the map label: " << drawn.join(QLatin1Char('|')).toStdString();
  }
}

}  // namespace
}  // namespace korvane
