// WindowHostWidget: the child widget that hosts one CWindow in the frame's
// MDI area.
//
// It owns the window object (the window goes when its widget goes), keeps a
// backing QImage the window draws into (during paint through DoUpdate, and
// outside paint through BeginDrawing), its two optional scroll bars, and
// forwards paint, mouse, key, scroll and resize events to the window's
// virtual operations. paintEvent only copies the image.
#pragma once

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

#include "qt/qt_canvas.hpp"
#include "ui/cwindow.hpp"
#include "ui/window_host.hpp"

class QMdiSubWindow;
class QScrollBar;

namespace korvane {

class WindowEnvironment;

class WindowHostWidget final : public QWidget, public WindowHost {
  Q_OBJECT

 public:
  WindowHostWidget(std::unique_ptr<CWindow> window, ScrollBarRequest bars, QWidget* parent = nullptr);
  ~WindowHostWidget() override;

  // The sub-window that frames this widget (set by the window system).
  void SetSubWindow(QMdiSubWindow* sub);
  CWindow* window() const { return window_.get(); }
  const QImage& image() const { return image_; }
  // Renders the window into the backing image now if it was invalidated.
  void RenderIfNeeded();

  // WindowHost
  void SetTitle(std::string_view title) override;
  void Invalidate() override;
  Rect ContentRect() const override;
  Rect FrameRect() const override;
  void MoveFrame(const Rect& frame) override;
  WindowShowState ShowState() const override;
  void RequestClose() override;
  void BringToFront() override;
  Canvas* BeginDrawing() override;
  void EndDrawing() override;
  void SetScrollBar(ScrollOrientation orientation, const ScrollBarSetting& setting) override;
  ScrollBarSetting ScrollBar(ScrollOrientation orientation) const override;
  std::unique_ptr<TextBox> CreateTextBox(const TextBoxOptions& options) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LayoutScrollBars();
  void UpdateModifiers(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
  void ScrollAction(ScrollOrientation orientation, int action);
  void Press(QMouseEvent* event);

  std::unique_ptr<CWindow> window_;
  ScrollBarRequest bars_;
  QMdiSubWindow* sub_ = nullptr;
  QScrollBar* vScroll_ = nullptr;
  QScrollBar* hScroll_ = nullptr;
  QImage image_;
  // The window's symbol images, drawn once (declared before the canvas
  // that uses them).
  StampCache stamps_;
  std::optional<QtCanvas> drawing_;
  int drawingDepth_ = 0;
  bool painting_ = false;
  bool dirty_ = true;
};

}  // namespace korvane
