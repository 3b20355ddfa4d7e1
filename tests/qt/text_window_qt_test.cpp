// Text windows in the Qt frame: the platform text box holds the window's
// text with the line breaks a person sees, follows the window's geometry,
// stays read-only for documents, and goes with its window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

#include <memory>

#include "qt/window_host_system.hpp"
#include "qt/window_host_widget.hpp"
#include "ui/text/help_window.hpp"
#include "ui/text/text_window.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {
namespace {

class TextWindowQtTest : public ::testing::Test {
 protected:
  TextWindowQtTest() : system(area, env) {
    area.resize(900, 700);
    area.show();
    env.system = &system;
  }
  ~TextWindowQtTest() override {
    area.closeAllSubWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QPlainTextEdit* EditorOf(CWindow* window) {
    for (QMdiSubWindow* sub : area.subWindowList()) {
      WindowHostWidget* host = MdiWindowSystem::HostOf(sub);
      if (host != nullptr && host->window() == window) return host->findChild<QPlainTextEdit*>();
    }
    return nullptr;
  }
  QMdiArea area;
  WindowEnvironment env;
  MdiWindowSystem system;
};

TEST_F(TextWindowQtTest, StationTextShowsEveryLineInAReadOnlyBox) {
  CWindow* window = OpenTextWindow(env, "N0CALL Description", "first\rsecond\r\nthird\nfourth");
  ASSERT_NE(window, nullptr);
  QPlainTextEdit* editor = EditorOf(window);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isReadOnly());
  EXPECT_EQ(editor->toPlainText(), QStringLiteral("first\nsecond\nthird\nfourth"));
  EXPECT_EQ(editor->document()->blockCount(), 4);
  auto* text = dynamic_cast<CTextWindow*>(window);
  ASSERT_NE(text, nullptr);
  const Rect box = text->box(0).rect;
  EXPECT_EQ(editor->geometry(), QRect(box.left, box.top, box.width(), box.height()));
  EXPECT_GT(box.height(), 100);
}

TEST_F(TextWindowQtTest, EditableBoxGivesBackCarriageReturnLineFeedPairs) {
  auto owned = std::make_unique<CTextWindow>(env, "Notes", kNoSubKind, TextBoxEditing::Editable, TextScrollBar::Yes,
                                             std::nullopt);
  auto* window = static_cast<CTextWindow*>(OpenWindow(std::move(owned)));
  ASSERT_NE(window, nullptr);
  QPlainTextEdit* editor = EditorOf(window);
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(editor->isReadOnly());
  editor->setPlainText(QStringLiteral("typed\nby hand"));
  EXPECT_EQ(window->Text(0), "typed\r\nby hand");
}

TEST_F(TextWindowQtTest, HelpTextSitsBelowTheButtonsAndTitleStrip) {
  HelpDocument doc;
  doc.SetDocument("<A NAME=\"ListWindows\">\r<P>Lists<UL><LI>One</UL>");
  auto owned = std::make_unique<CHelpWindow>(env, doc);
  auto* help = static_cast<CHelpWindow*>(OpenWindow(std::move(owned)));
  ASSERT_NE(help, nullptr);
  help->ShowSection(0);
  QPlainTextEdit* editor = EditorOf(help);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->toPlainText(), QStringLiteral("\nLists\n    * One\n\n"));
  EXPECT_EQ(editor->geometry().top(), help->headerHeight() + 1);
  help->Close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(area.subWindowList().isEmpty());
}

}  // namespace
}  // namespace korvane
