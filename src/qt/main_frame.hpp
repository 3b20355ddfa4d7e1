// The main frame "Korvane": a QMainWindow holding the document windows in a
// QMdiArea, the main menu built from the menu layout, the function keys,
// the timers, the alert box and the About box. Every command goes through
// the command table; an item whose command has no owner is disabled.
#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>
#include <vector>

#include "app/menu/frame_operations.hpp"
#include "app/menu/main_menu_layout.hpp"
#include "ui/alert_box.hpp"

class QAction;

class QMdiArea;
class QMenu;

namespace korvane {

struct ApplicationState;
class ApplicationShell;
class MdiWindowSystem;

enum class QuitConfirmation { Ask, DoNotAsk };

class MainFrame final : public QMainWindow, public FrameOperations, public AlertPresenter {
  Q_OBJECT

 public:
  MainFrame(ApplicationState& state, ApplicationShell* shell, QWidget* parent = nullptr);
  ~MainFrame() override;

  QMdiArea* mdiArea() const { return mdi_; }
  QMenu* Menu(const QString& title) const;
  // Every action carrying the command (3205 has two items).
  std::vector<QAction*> ActionsFor(int command) const;
  void UpdateActions();
  // Shows the frame maximised (also where no window manager maximises it).
  void ShowMaximisedFrame();
  // Destroys every document window now (at exit, while the pieces their
  // windows use still exist).
  void DestroyWindows();
  // Starts the 1 s, 10 s and 60 s timers.
  void StartTimers();
  void SetQuitConfirmation(QuitConfirmation c) { confirmation_ = c; }
  QDialog* aboutBox() const { return about_; }

  // FrameOperations
  void TileWindows() override;
  void CascadeWindows() override;
  void ArrangeIcons() override;
  void ShowAboutBox() override;
  // Runs `next` once the About box is closed (at once, from the event loop,
  // when none is showing).
  void AfterAboutBox(std::function<void()> next);
  void Quit() override;
  std::string AskSaveFileName(std::string_view title, std::string_view proposedName) override;
  std::string AskOpenFileName(std::string_view title) override;

  // AlertPresenter
  void ShowModalAlert(std::string_view title, std::string_view text) override;
  void Beep() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A right-button release on a menu item runs its command "with the right
  // mouse button" (the station filters then act on every map).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenus();
  void AddEntries(QMenu* menu, const std::vector<MenuEntry>& entries);
  void RebuildDynamic();
  void CreateFunctionKeys();
  void RebuildWindowList();
  void RunCommand(int command, MenuButton button = MenuButton::Left);

  ApplicationState& state_;
  ApplicationShell* shell_;
  QMdiArea* mdi_ = nullptr;
  MdiWindowSystem* system_ = nullptr;
  std::multimap<int, QAction*> actions_;
  std::map<DynamicMenu, QMenu*> dynamicMenus_;
  std::map<DynamicMenu, std::vector<QAction*>> dynamicActions_;
  std::map<DynamicMenu, std::vector<QMenu*>> dynamicSubmenus_;
  long dynamicGeneration_ = -1;
  QMenu* windowsMenu_ = nullptr;
  std::vector<QAction*> windowListActions_;
  QTimer secondTimer_;
  QTimer mapRefreshTimer_;
  QTimer minuteTimer_;
  QPointer<QDialog> about_;
  QuitConfirmation confirmation_ = QuitConfirmation::Ask;
  bool quitting_ = false;
};

}  // namespace korvane
