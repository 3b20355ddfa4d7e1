/*
 * Builds the main window and turns menu clicks, function keys, timer ticks and window closing into
 * calls on the application state and shell. Menu items carry a command number; choosing one leads
 * to RunCommand, which dispatches it and then refreshes the items' enabled and checked states. The
 * actions_ map ties command numbers to items for that refresh, and RebuildDynamic keeps it in step
 * when the variable menu items change. The constructor registers the frame and its window system
 * in the state, and the destructor removes the windows before taking those registrations back.
 */
#include "qt/main_frame.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "app/application_state.hpp"
#include "app/menu/command_ids.hpp"
#include "app/menu/shell_commands.hpp"
#include "app/startup/application_shell.hpp"
#include "app/startup/startup_routine.hpp"
#include "qt/program_icon.hpp"
#include "qt/qt_text.hpp"
#include "qt/window_host_system.hpp"
#include "ui/window_placement.hpp"

namespace korvane {

MainFrame::MainFrame(ApplicationState& state, ApplicationShell* shell, QWidget* parent)
    : QMainWindow(parent), state_(state), shell_(shell) {
  setWindowTitle(QStringLiteral("Korvane"));
  mdi_ = new QMdiArea(this);  // owned by the frame through Qt's parent
  setCentralWidget(mdi_);
  system_ = new MdiWindowSystem(*mdi_, state_.windows, this);
  // Gives one action for a command, or null; where several items share the command, ActionsFor
  // returns them all.
  system_->SetActionLookup([this](int command) -> QAction* {
    const auto it = actions_.find(command);
    return it != actions_.end() ? it->second : nullptr;
  });
  state_.windows.system = system_;
  state_.windows.alerts.SetPresenter(this);
  CreateMenus();
  CreateFunctionKeys();
  resize(1024, 700);
}

MainFrame::~MainFrame() {
  // The windows go before the state's references to the frame do.
  DestroyWindows();
  state_.windows.alerts.SetPresenter(nullptr);
  state_.windows.system = nullptr;
}

// Timers stop first so that no tick reaches the shell while the windows go. findChildren returns a
// separate list, so deleting while looping does not disturb it. The destructor calls this again,
// which does no harm after an explicit call.
void MainFrame::DestroyWindows() {
  secondTimer_.stop();
  mapRefreshTimer_.stop();
  minuteTimer_.stop();
  for (QMdiSubWindow* sub : mdi_->findChildren<QMdiSubWindow*>()) delete sub;
}

void MainFrame::CreateMenus() {
  for (const MenuPopup& popup : MainMenuLayout()) {
    QMenu* m = menuBar()->addMenu(TextFromBytes(popup.title));
    // Menu looks popups up by this name, so the mnemonic mark is dropped: "&File" is found as
    // "File".
    m->setObjectName(TextFromBytes(popup.title).remove('&'));
    AddEntries(m, popup.entries);
  }
  // The eighth popup lists the open windows.
  windowsMenu_ = Menu(QStringLiteral("Windows"));
  if (windowsMenu_ != nullptr) connect(windowsMenu_, &QMenu::aboutToShow, this, &MainFrame::RebuildWindowList);
  // Every popup refreshes its enabled states and check marks as it opens.
  for (QMenu* m : menuBar()->findChildren<QMenu*>()) {
    connect(m, &QMenu::aboutToShow, this, &MainFrame::UpdateActions);
    m->installEventFilter(this);
  }
  // Must follow the loop above: this first refresh creates the dynamic submenus, which are
  // connected as they are made, and the loop would connect them a second time.
  UpdateActions();
}

// Recurses for submenus. A Dynamic entry adds nothing yet; it records the menu to which
// RebuildDynamic later appends items, so these come after the menu's fixed entries.
void MainFrame::AddEntries(QMenu* menu, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& e : entries) {
    switch (e.kind) {
      case MenuEntryKind::Separator: menu->addSeparator(); break;
      case MenuEntryKind::Submenu: {
        QMenu* sub = menu->addMenu(TextFromBytes(e.text));
        sub->setObjectName(TextFromBytes(e.text).remove('&'));
        AddEntries(sub, e.children);
        break;
      }
      case MenuEntryKind::Dynamic: dynamicMenus_[e.dynamic] = menu; break;
      case MenuEntryKind::Command: {
        QString text = TextFromBytes(e.text);
        // The shortcut is shown only: the window (Control keys) or the frame
        // (function keys) acts on it.
        if (!e.shortcut.empty()) text += QLatin1Char('\t') + TextFromBytes(e.shortcut);
        QAction* a = menu->addAction(text);
        a->setData(e.command);
        const int command = e.command;
        connect(a, &QAction::triggered, this, [this, command] { RunCommand(command); });
        actions_.emplace(command, a);
        break;
      }
    }
  }
}

void MainFrame::RebuildDynamic() {
  // The stored generation starts at -1, so the first call builds; later calls return at once until
  // the command table reports another number.
  if (dynamicGeneration_ == state_.commands.dynamicGeneration()) return;
  dynamicGeneration_ = state_.commands.dynamicGeneration();
  for (auto& [which, menu] : dynamicMenus_) {
    for (QAction* a : dynamicActions_[which]) {
      // Entries are matched by action, not by number, because a fixed item may carry the same
      // command. An entry left behind would make UpdateActions touch a deleted action.
      for (auto it = actions_.begin(); it != actions_.end();) {
        it = it->second == a ? actions_.erase(it) : std::next(it);
      }
      if (QWidget* owner = qobject_cast<QWidget*>(a->parent())) owner->removeAction(a);
      // Deferred because a rebuild can run inside this action's own triggered signal, through
      // RunCommand and UpdateActions.
      a->deleteLater();
    }
    dynamicActions_[which].clear();
    for (QMenu* sub : dynamicSubmenus_[which]) {
      menu->removeAction(sub->menuAction());
      sub->deleteLater();
    }
    dynamicSubmenus_[which].clear();
    // Groups items by submenu name within one rebuild: two items naming "A" share one submenu,
    // created at the first, while an item with an empty name goes straight into the menu.
    std::map<std::string, QMenu*> submenus;
    for (const DynamicMenuItem& item : state_.commands.DynamicItems(which)) {
      QMenu* target = menu;
      if (!item.submenu.empty()) {
        QMenu*& sub = submenus[item.submenu];
        if (sub == nullptr) {
          sub = menu->addMenu(TextFromBytes(item.submenu));
          sub->installEventFilter(this);
          connect(sub, &QMenu::aboutToShow, this, &MainFrame::UpdateActions);
          dynamicSubmenus_[which].push_back(sub);
        }
        target = sub;
      }
      QAction* a = target->addAction(TextFromBytes(item.text));
      a->setData(item.command);
      const int command = item.command;
      connect(a, &QAction::triggered, this, [this, command] { RunCommand(command); });
      actions_.emplace(command, a);
      dynamicActions_[which].push_back(a);  // sub-menu items too, so none stays in actions_
    }
  }
}

void MainFrame::UpdateActions() {
  RebuildDynamic();
  for (auto& [command, action] : actions_) {
    action->setEnabled(state_.commands.IsEnabled(command));
    const std::optional<bool> checked = state_.commands.IsChecked(command);
    // Clicking a checkable item toggles it in Qt; setting the mark again after the command
    // restores the command table's answer. An item once checkable stays so. setChecked does not
    // emit triggered, so no command runs from here.
    action->setCheckable(checked.has_value() || action->isCheckable());
    if (checked) action->setChecked(*checked);
  }
}

// Drops the previous entries and separator, then lists the windows that are open now. The entries
// carry no data, so the right-button path in eventFilter passes them over.
void MainFrame::RebuildWindowList() {
  for (QAction* a : windowListActions_) {
    windowsMenu_->removeAction(a);
    a->deleteLater();
  }
  windowListActions_.clear();
  const QList<QMdiSubWindow*> subs = mdi_->subWindowList();
  if (subs.isEmpty()) return;
  windowListActions_.push_back(windowsMenu_->addSeparator());
  int number = 1;
  for (QMdiSubWindow* sub : subs) {
    // The title is inserted last, so a percent sign in it is not taken for a placeholder.
    QAction* a = windowsMenu_->addAction(QStringLiteral("&%1 %2").arg(number++).arg(sub->windowTitle()));
    a->setCheckable(true);
    a->setChecked(sub == mdi_->activeSubWindow());
    // The window may be gone by the time the entry is chosen; the QPointer is then null and
    // nothing happens.
    QPointer<QMdiSubWindow> target(sub);
    connect(a, &QAction::triggered, this, [this, target] {
      if (target != nullptr) mdi_->setActiveSubWindow(target);
    });
    windowListActions_.push_back(a);
  }
}

std::vector<QAction*> MainFrame::ActionsFor(int command) const {
  std::vector<QAction*> found;
  const auto [first, last] = actions_.equal_range(command);
  for (auto it = first; it != last; ++it) found.push_back(it->second);
  return found;
}

QMenu* MainFrame::Menu(const QString& title) const {
  // Searches by object name among the bar's own popups, so a submenu of the same name is not
  // found; null when there is no match.
  return menuBar()->findChild<QMenu*>(title, Qt::FindDirectChildrenOnly);
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* menu = qobject_cast<QMenu*>(watched);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (menu != nullptr && mouse->button() == Qt::RightButton) {
      QAction* action = menu->actionAt(mouse->position().toPoint());
      // Passes over disabled items, submenu titles and items without a command number, such as
      // separators.
      if (action != nullptr && action->isEnabled() && action->menu() == nullptr && action->data().isValid()) {
        const int command = action->data().toInt();
        // The whole chain of popups closes first, so the command does not run under an open menu.
        menu->close();
        for (QWidget* w = menu->parentWidget(); w != nullptr; w = w->parentWidget()) {
          if (auto* parentMenu = qobject_cast<QMenu*>(w)) parentMenu->close();
        }
        RunCommand(command, MenuButton::Right);
        // Consumes the release so the menu does not act on it as well.
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainFrame::RunCommand(int command, MenuButton button) {
  state_.commands.Dispatch({command, button});
  UpdateActions();  // "Course and Speed" and every other check mark refreshed after a command
}

// Application-wide context lets the keys work while another window of the program has the focus.
// Adding n - 1 to F1 gives the key: n = 3 is F3. Ctrl+F4 reaches the same handler as key 4 with
// the flag set.
void MainFrame::CreateFunctionKeys() {
  for (int n = 1; n <= 7; ++n) {
    auto* plain = new QShortcut(QKeySequence(Qt::Key_F1 + (n - 1)), this);  // owned by the frame
    plain->setContext(Qt::ApplicationShortcut);
    connect(plain, &QShortcut::activated, this, [this, n] {
      HandleFunctionKey(state_, n, false);
      UpdateActions();
    });
  }
  auto* closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this);
  closeKey->setContext(Qt::ApplicationShortcut);
  connect(closeKey, &QShortcut::activated, this, [this] { HandleFunctionKey(state_, 4, true); });
}

void MainFrame::ShowMaximisedFrame() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
  showMaximized();
  raise();
  activateWindow();  // the frame receives the focus
  if (about_ != nullptr) about_->raise();  // the About box stays in front of its frame
}

void MainFrame::StartTimers() {
  // Without a shell no timer runs. Call this once: each call adds connections, so after a second
  // one every tick would call the shell twice.
  if (shell_ == nullptr) return;
  secondTimer_.setInterval(kSecondTimerMs);
  mapRefreshTimer_.setInterval(kMapRefreshTimerMs);
  minuteTimer_.setInterval(kMinuteTimerMs);
  connect(&secondTimer_, &QTimer::timeout, this, [this] { shell_->OnSecondTimer(); });
  connect(&mapRefreshTimer_, &QTimer::timeout, this, [this] { shell_->OnMapRefreshTimer(); });
  connect(&minuteTimer_, &QTimer::timeout, this, [this] { shell_->OnMinuteTimer(); });
  secondTimer_.start();
  mapRefreshTimer_.start();
  minuteTimer_.start();
}

void MainFrame::TileWindows() { mdi_->tileSubWindows(); }
// The windows keep a usable size: the cascade is the window framework's own,
// not the MDI area's (which shrinks every window to its smallest size).
void MainFrame::CascadeWindows() { korvane::CascadeWindows(state_.windows); }

void MainFrame::ArrangeIcons() {
  // Minimised windows in a row along the bottom of the document area.
  int left = 0;
  // Positions are relative to the area's viewport. With a height of 600 and two icons 160 wide and
  // 30 high, they land at (0, 570) and (160, 570).
  const int bottom = mdi_->viewport()->height();
  for (QMdiSubWindow* sub : mdi_->subWindowList()) {
    if (!sub->isMinimized()) continue;
    sub->move(left, bottom - sub->height());
    left += sub->width();
  }
}

void MainFrame::ShowAboutBox() {
  // The about_ pointer clears itself when the closed box is deleted, so a later call builds a new
  // one.
  if (about_ != nullptr) {
    about_->raise();
    return;
  }
  auto* box = new QDialog(this);  // owned by the frame; deleted on close
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowTitle(QStringLiteral("About Korvane"));
  box->setObjectName(QStringLiteral("AboutBox"));
  auto* layout = new QVBoxLayout(box);
  auto* version = new QLabel(TextFromBytes(AboutVersionLine()), box);
  QFont big = version->font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  version->setFont(big);
  version->setAlignment(Qt::AlignCenter);
  auto* icon = new QLabel(box);
  icon->setObjectName(QStringLiteral("AboutIcon"));
  icon->setPixmap(ProgramIcon().pixmap(64, 64));
  icon->setAlignment(Qt::AlignCenter);
  auto* description = new QLabel(TextFromBytes(kAboutDescription), box);
  description->setObjectName(QStringLiteral("AboutDescription"));
  description->setWordWrap(true);
  description->setAlignment(Qt::AlignCenter);
  auto* release = new QLabel(TextFromBytes(kReleaseInformation), box);
  release->setAlignment(Qt::AlignCenter);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, box);
  connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
  layout->addWidget(icon);
  layout->addWidget(version);
  layout->addWidget(description);
  layout->addWidget(release);
  layout->addWidget(buttons);
  box->setMinimumWidth(360);
  box->setModal(false);
  box->show();
  about_ = box;
}

// Both branches are tied to the frame, so next is dropped if the frame is destroyed first.
void MainFrame::AfterAboutBox(std::function<void()> next) {
  if (about_ != nullptr) {
    connect(about_, &QDialog::finished, this, [next = std::move(next)](int) { next(); });
  } else {
    QTimer::singleShot(0, this, std::move(next));
  }
}

void MainFrame::Quit() {
  // Set before close so that closeEvent does not ask. The exit call then ends the event loop with
  // the state's exit code.
  quitting_ = true;
  close();
  QApplication::exit(state_.shell.exitCode);
}

std::string MainFrame::AskSaveFileName(std::string_view title, std::string_view proposedName) {
  const QString start =
      TextFromBytes(state_.programFolder.hostFolder()) + QLatin1Char('/') + TextFromBytes(proposedName);
  return BytesFromText(QFileDialog::getSaveFileName(this, TextFromBytes(title), start));
}

std::string MainFrame::AskOpenFileName(std::string_view title) {
  const QString start = TextFromBytes(state_.programFolder.hostFolder());
  return BytesFromText(QFileDialog::getOpenFileName(this, TextFromBytes(title), start));
}

void MainFrame::ShowModalAlert(std::string_view title, std::string_view text) {
  QMessageBox box(QMessageBox::Warning, TextFromBytes(title), TextFromBytes(text), QMessageBox::Ok, this);
  // Blocks the caller but runs its own event loop, so the frame's timers keep firing while the
  // alert shows.
  box.exec();
}

void MainFrame::Beep() { QApplication::beep(); }

void MainFrame::closeEvent(QCloseEvent* event) {
  // Cancel is the default, so Enter or closing the box keeps the program open. After one OK,
  // quitting_ stays set and no later close asks again.
  if (!quitting_ && confirmation_ == QuitConfirmation::Ask) {
    const auto answer = QMessageBox::question(this, QStringLiteral("Korvane"),
                                              QStringLiteral("Are you sure you want to quit Korvane"),
                                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok) {
      event->ignore();
      return;
    }
  }
  quitting_ = true;
  event->accept();
}

}  // namespace korvane
