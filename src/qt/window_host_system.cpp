#include "qt/window_host_system.hpp"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "qt/window_host_widget.hpp"
#include "ui/cwindow.hpp"
#include "ui/window_environment.hpp"

namespace korvane {

MdiWindowSystem::MdiWindowSystem(QMdiArea& area, WindowEnvironment& environment, QObject* parent)
    : QObject(parent), area_(area), environment_(environment) {
  connect(&area_, &QMdiArea::subWindowActivated, this, &MdiWindowSystem::Activated);
}

WindowHostWidget* MdiWindowSystem::HostOf(QMdiSubWindow* sub) {
  return sub != nullptr ? qobject_cast<WindowHostWidget*>(sub->widget()) : nullptr;
}

WindowHost* MdiWindowSystem::CreateChild(std::unique_ptr<CWindow>& window, std::optional<Rect> frame,
                                         ScrollBarRequest bars) {
  if (!window) return nullptr;
  const bool activeMaximised = area_.activeSubWindow() != nullptr && area_.activeSubWindow()->isMaximized();
  CWindow* raw = window.get();
  auto* widget = new WindowHostWidget(std::move(window), bars);  // owned by the sub-window below
  QMdiSubWindow* sub = area_.addSubWindow(widget);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  widget->SetSubWindow(sub);
  raw->AttachHost(widget);
  if (frame) {
    sub->setGeometry(frame->left, frame->top, std::max(1, frame->width()), std::max(1, frame->height()));
    sub->show();
  } else if (activeMaximised) {
    sub->showMaximized();
  } else {
    sub->show();
  }
  area_.setActiveSubWindow(sub);
  return widget;
}

Point MdiWindowSystem::ScreenSize() const {
  const QSize s = area_.viewport() != nullptr ? area_.viewport()->size() : area_.size();
  return {s.width(), s.height()};
}

KeyState MdiWindowSystem::ReadKeys() const {
  const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
  KeyState keys;
  keys.shift = m.testFlag(Qt::ShiftModifier);
  keys.control = m.testFlag(Qt::ControlModifier);
  keys.alt = m.testFlag(Qt::AltModifier);
  keys.capsLock = std::nullopt;  // Qt offers no portable way to read Caps Lock
  return keys;
}

void MdiWindowSystem::SetMenuCheck(int commandId, bool checked) {
  QAction* action = actionFor_ ? actionFor_(commandId) : nullptr;
  if (action == nullptr) return;
  action->setCheckable(true);
  action->setChecked(checked);
}

void MdiWindowSystem::Beep() { QApplication::beep(); }

void MdiWindowSystem::Activated(QMdiSubWindow* sub) {
  if (sub == lastActive_) return;
  if (WindowHostWidget* old = HostOf(lastActive_); old != nullptr && old->window() != nullptr &&
                                                     environment_.registry.IsRegistered(old->window())) {
    old->window()->DoDeactivate();
  }
  lastActive_ = sub;
  if (WindowHostWidget* now = HostOf(sub); now != nullptr && now->window() != nullptr) {
    environment_.registry.SetActive(now->window());
    now->window()->DoActivate();
  }
}

}  // namespace korvane
