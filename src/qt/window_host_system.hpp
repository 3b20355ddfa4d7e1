// MdiWindowSystem: the WindowSystem of the frame. Creates a sub-window of
// the QMdiArea with a WindowHostWidget for each CWindow (the frame's
// command 32001), reports activation to the windows, and realises the
// check marks, the keyboard state and the beep.
#pragma once

#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>

#include "ui/window_host.hpp"

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace korvane {

class WindowEnvironment;
class WindowHostWidget;

class MdiWindowSystem final : public QObject, public WindowSystem {
  Q_OBJECT

 public:
  MdiWindowSystem(QMdiArea& area, WindowEnvironment& environment, QObject* parent = nullptr);

  WindowHost* CreateChild(std::unique_ptr<CWindow>& window, std::optional<Rect> frame,
                          ScrollBarRequest bars) override;
  Point ScreenSize() const override;
  KeyState ReadKeys() const override;
  void SetMenuCheck(int commandId, bool checked) override;
  void Beep() override;

  // The frame hands its command actions here so that check marks reach them.
  void SetActionLookup(std::function<QAction*(int)> lookup) { actionFor_ = std::move(lookup); }
  // Set when MDI child creation should fail (tests of the failure message).
  static WindowHostWidget* HostOf(QMdiSubWindow* sub);

 private:
  void Activated(QMdiSubWindow* sub);

  QMdiArea& area_;
  WindowEnvironment& environment_;
  std::function<QAction*(int)> actionFor_;
  std::map<int, bool> pendingChecks_;
  QPointer<QMdiSubWindow> lastActive_;
};

}  // namespace korvane
