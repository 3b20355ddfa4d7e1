// CListWindow: the list window forwards the framework's events to its list
// and realises the list's effects on its host.
#include <gtest/gtest.h>

#include <deque>

#include "support/fake_window_system.hpp"
#include "ui/lists/list_window.hpp"
#include "ui/lists_test_support.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

using testing_lists::RecordingCanvas;
using testing_lists::TextList;

class RecordingClipboard : public ListClipboard {
 public:
  void SetText(std::string_view text) override { text_ = std::string(text); }
  std::string text_;
};

class ListWindowTest : public ::testing::Test {
 protected:
  ListWindowTest() : services(env) {
    env.system = &system;
    env.alerts.SetPresenter(&alerts);
    services.clipboard = &clipboard;
    env.askSaveName = [this](const std::string& prompt, const std::string& name) {
      prompts.push_back(prompt + "|" + name);
      return std::string("chosen.file");
    };
    env.writeSaveFile = [this](const std::string& name, const std::string& bytes) {
      saved[name] = bytes;
      return file_error::kNone;
    };
    auto made = MakeListWindow(services, "Texts", FourCC("TXTL"), [this](CListWindow& w) {
      auto view = std::make_unique<TextList>(std::vector<std::string>{"K1ABC\t<b>", "W2XYZ\ttwo", "K1DEF\tthree"}, w,
                                             services.search);
      view->SetCanSave(true);
      return view;
    });
    window = OpenWindow(std::move(made));
    list = static_cast<TextList*>(static_cast<CListWindow*>(window)->view());
    host = system.HostOf(window);
    window->DoUpdate(host->canvas, host->ContentRect());
  }
  void Key(int code, bool control = false, bool navigation = false) {
    env.modifiers.control = control;
    env.modifiers.navigationKey = navigation;
    window->DoKeyDown(code);
    env.modifiers = ModifierFlags{};
  }

  // The fake system's windows go before its own tables (their destructors
  // uncheck menu items there).
  ~ListWindowTest() override { system.hosts.clear(); }

  testing::RecordingAlertPresenter alerts;
  RecordingClipboard clipboard;
  WindowEnvironment env;
  ListServices services;
  std::vector<std::string> prompts;
  std::map<std::string, std::string> saved;
  testing::FakeWindowSystem system;
  CWindow* window = nullptr;
  TextList* list = nullptr;
  testing::FakeWindowHost* host = nullptr;
};

TEST_F(ListWindowTest, IsAListWindowWithBothScrollBars) {
  EXPECT_EQ(window->kind(), kKindList);
  EXPECT_TRUE(system.lastBars.vertical);
  EXPECT_TRUE(system.lastBars.horizontal);
  ASSERT_FALSE(system.requestedFrames.empty());
  EXPECT_EQ(system.requestedFrames.back().width(), 600);
  EXPECT_EQ(system.requestedFrames.back().height(), 800 - 2 - 50);
  EXPECT_EQ(host->scroll[static_cast<int>(ScrollOrientation::Vertical)].maximum, 2) << "three lines: 0 to 2";
  EXPECT_EQ(host->scroll[static_cast<int>(ScrollOrientation::Horizontal)].maximum, 168);
}

TEST_F(ListWindowTest, ControlSSavesAndTheUpKeyMoves) {
  list->SelectLine(2, ClearOthers::Yes);
  Key(19, /*control=*/true);
  EXPECT_EQ(list->lines().currentLine(), 2) << "Control-S is not Up";
  ASSERT_EQ(saved.count("chosen.file"), 1u);
  EXPECT_EQ(saved["chosen.file"], "K1ABC\t<b>\r\nW2XYZ\ttwo\r\nK1DEF\tthree\r\n");
  EXPECT_EQ(prompts.back(), "Please enter file name|Texts.TXT");
  Key(19, false, /*navigation=*/true);
  EXPECT_EQ(list->lines().currentLine(), 1);
}

TEST_F(ListWindowTest, ControlCCopiesAndControlASelectsAll) {
  Key(1, true);  // Control-A
  EXPECT_EQ(list->lines().SelectedCount(), 3);
  Key(3, true);  // Control-C
  EXPECT_EQ(clipboard.text_, "K1ABC\t<b>\r\nW2XYZ\ttwo\r\nK1DEF\tthree\r\n");
}

TEST_F(ListWindowTest, SaveHtmlAsksForTheHtmlNameAndEscapes) {
  window->SaveHtml();
  EXPECT_EQ(prompts.back(), "Please enter file name|Texts.html");
  const std::string& html = saved["chosen.file"];
  EXPECT_NE(html.find("<TD>\r\n&lt;b&gt;\r\n</TD>"), std::string::npos) << html;
}

TEST_F(ListWindowTest, FindAsksForTheTextAndFindAgainRepeatsIt) {
  std::string shownPrevious = "unset";
  services.askFindText = [&](std::string_view previous) -> std::optional<std::string> {
    shownPrevious = std::string(previous);
    return std::string("K1");
  };
  list->SetFindable(true);
  window->Find();
  EXPECT_EQ(shownPrevious, "");
  EXPECT_EQ(list->lines().currentLine(), 0);
  EXPECT_EQ(window->FindAgain(), 2);
  Key(6, true);  // Control-F again shows the previous text
  EXPECT_EQ(shownPrevious, "K1");
}

TEST_F(ListWindowTest, ScrollBarCodesReachTheList) {
  auto made = MakeListWindow(services, "Many", FourCC("MANY"), [this](CListWindow& w) {
    return std::make_unique<TextList>(std::vector<std::string>(100, "x\ty"), w, services.search);
  });
  CWindow* many = OpenWindow(std::move(made));
  auto* view = static_cast<CListWindow*>(many)->view();
  many->DoUpdate(system.HostOf(many)->canvas, system.HostOf(many)->ContentRect());
  many->VScroll(ScrollCode::PageDown, 0);
  EXPECT_EQ(view->lines().topLine(), view->lines().visibleLines() - 2);
  many->VScroll(ScrollCode::ThumbTrack, 60);
  EXPECT_EQ(view->lines().topLine(), 60);
  EXPECT_EQ(system.HostOf(many)->scroll[static_cast<int>(ScrollOrientation::Vertical)].value, 60);
  many->VScroll(ScrollCode::Bottom, 0);
  EXPECT_EQ(view->lines().topLine(), 99);
  many->HScroll(ScrollCode::LineDown, 0);
  EXPECT_EQ(view->hOffset(), 12);
}

// Pages go to the test's own list: the window drops the printer after the job.
class FakePrinter : public ListPrinter {
 public:
  explicit FakePrinter(std::deque<RecordingCanvas>& pages) : pages_(pages) {}
  int pageWidth() const override { return 540; }
  int pageHeight() const override { return 720; }
  Canvas* NewPage() override {
    pages_.emplace_back();
    return &pages_.back();
  }

 private:
  std::deque<RecordingCanvas>& pages_;
};

TEST(PrintFileName, TheWindowTitleMadeAFileName) {
  const std::pair<const char*, const char*> rows[] = {
      {"Station List", "Station List.pdf"},
      {"TCP/IP List", "TCP_IP List.pdf"},
      {"a\\b\tc", "a_b_c.pdf"},
      {"", "Korvane.pdf"},
      {"..", "Korvane.pdf"},
  };
  for (const auto& [title, file] : rows) EXPECT_EQ(PrintFileName(title), file) << title;
}

TEST_F(ListWindowTest, PrintGoesThroughThePrinterOfTheServices) {
  std::deque<RecordingCanvas> printed;
  std::string document;
  services.makePrinter = [&](std::string_view name) -> std::unique_ptr<ListPrinter> {
    document = std::string(name);
    return std::make_unique<FakePrinter>(printed);
  };
  services.today = [] { return DateTimeRecord{2026, 12, 18, 0, 0, 0, 6}; };
  window->Print();
  EXPECT_EQ(document, window->title()) << "the job is named after the window";
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_TRUE(printed.front().HasText("12/18/2026"));
  EXPECT_TRUE(printed.front().HasText("K1DEF\tthree"));
}

TEST_F(ListWindowTest, ClickAndDoubleClickThroughTheWindow) {
  env.modifiers.doubleClick = true;
  window->DoContentClick(Point{50, 20 + 1 + 16 + 5});
  env.modifiers = ModifierFlags{};
  ASSERT_EQ(list->opened.size(), 1u);
  EXPECT_EQ(list->opened[0].record, 1);
  EXPECT_TRUE(list->opened[0].modifiers & kModDoubleClick);
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

class MemoryLayoutStore : public ListLayoutStore {
 public:
  std::optional<std::string> ReadLayout(FourCharCode kind, FourCharCode subKind) const override {
    const auto it = layouts.find({kind, subKind});
    if (it == layouts.end()) return std::nullopt;
    return it->second + std::string(512 - it->second.size(), '\0');  // as a 512-byte private state
  }
  void StoreLayout(FourCharCode kind, FourCharCode subKind, std::string_view bytes) override {
    layouts[{kind, subKind}] = std::string(bytes);
  }
  std::map<std::pair<FourCharCode, FourCharCode>, std::string> layouts;
};

TEST_F(ListWindowTest, DraggedColumnLayoutIsStoredAndRestoredForTheListKind) {
  MemoryLayoutStore store;
  services.layouts = &store;
  window->DoContentClick(Point{68, 10});  // the edge between the two columns
  env.modifiers.lastMouse = Point{130, 10};
  window->DoMouseUp();
  ASSERT_EQ(store.layouts.size(), 1u);
  auto again = MakeListWindow(services, "Texts", FourCC("TXTL"), [this](CListWindow& w) {
    return std::make_unique<TextList>(std::vector<std::string>{"a\tb"}, w, services.search);
  });
  EXPECT_EQ(again->view()->columns().edge(1), 130);
  EXPECT_EQ(again->view()->columns().edge(2), 230);
}

}  // namespace
}  // namespace korvane
