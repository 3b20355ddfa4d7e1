#include "qt/window_host_widget.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "qt/qt_text.hpp"
#include "qt/qt_text_box.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {
Rect ToRect(const QRect& r) {
  return Rect{.top = r.top(), .left = r.left(), .bottom = r.top() + r.height(), .right = r.left() + r.width()};
}

// Arrows and paging keys become the window key codes; 0 for other keys.
int TranslateKey(int key) {
  switch (key) {
    case Qt::Key_End: return kKeyEnd;
    case Qt::Key_Home: return kKeyHome;
    case Qt::Key_PageUp: return kKeyPageUp;
    case Qt::Key_PageDown: return kKeyPageDown;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Tab: return kKeyTab;
    default: return 0;
  }
}

ScrollCode TranslateScrollAction(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ScrollCode::LineUp;
    case QAbstractSlider::SliderSingleStepAdd: return ScrollCode::LineDown;
    case QAbstractSlider::SliderPageStepSub: return ScrollCode::PageUp;
    case QAbstractSlider::SliderPageStepAdd: return ScrollCode::PageDown;
    case QAbstractSlider::SliderToMinimum: return ScrollCode::Top;
    case QAbstractSlider::SliderToMaximum: return ScrollCode::Bottom;
    case QAbstractSlider::SliderMove: return ScrollCode::ThumbTrack;
    default: return ScrollCode::ThumbPosition;
  }
}
}  // namespace

WindowHostWidget::WindowHostWidget(std::unique_ptr<CWindow> window, ScrollBarRequest bars, QWidget* parent)
    : QWidget(parent), window_(std::move(window)), bars_(bars) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  if (bars_.vertical) {
    vScroll_ = new QScrollBar(Qt::Vertical, this);  // owned through the parent
    connect(vScroll_, &QAbstractSlider::actionTriggered, this,
            [this](int action) { ScrollAction(ScrollOrientation::Vertical, action); });
  }
  if (bars_.horizontal) {
    hScroll_ = new QScrollBar(Qt::Horizontal, this);
    connect(hScroll_, &QAbstractSlider::actionTriggered, this,
            [this](int action) { ScrollAction(ScrollOrientation::Horizontal, action); });
  }
  resize(400, 300);
}

WindowHostWidget::~WindowHostWidget() {
  drawing_.reset();
  if (window_) {
    window_->DetachHost();
    window_.reset();  // the window's destructor unregisters it
  }
}

void WindowHostWidget::SetSubWindow(QMdiSubWindow* sub) {
  sub_ = sub;
  if (sub_ != nullptr) sub_->installEventFilter(this);
}

void WindowHostWidget::SetTitle(std::string_view title) {
  const QString text = TextFromBytes(title);
  setWindowTitle(text);
  if (sub_ != nullptr) sub_->setWindowTitle(text);
}

void WindowHostWidget::Invalidate() {
  dirty_ = true;
  update();
}

Rect WindowHostWidget::ContentRect() const {
  const int w = width() - (vScroll_ != nullptr ? kScrollBarWidth : 0);
  const int h = height() - (hScroll_ != nullptr ? kScrollBarWidth : 0);
  return Rect{.top = 0, .left = 0, .bottom = std::max(0, h), .right = std::max(0, w)};
}

Rect WindowHostWidget::FrameRect() const {
  return sub_ != nullptr ? ToRect(sub_->geometry()) : ToRect(geometry());
}

void WindowHostWidget::MoveFrame(const Rect& frame) {
  QWidget* target = sub_ != nullptr ? static_cast<QWidget*>(sub_) : this;
  if (target->isMaximized() || target->isMinimized()) target->showNormal();
  target->setGeometry(frame.left, frame.top, std::max(1, frame.width()), std::max(1, frame.height()));
}

WindowShowState WindowHostWidget::ShowState() const {
  const QWidget* target = sub_ != nullptr ? static_cast<const QWidget*>(sub_) : this;
  if (target->isMinimized()) return WindowShowState::Minimised;
  if (target->isMaximized()) return WindowShowState::Maximised;
  return WindowShowState::Normal;
}

void WindowHostWidget::RequestClose() {
  if (sub_ != nullptr) {
    sub_->close();
  } else {
    close();
  }
}

void WindowHostWidget::BringToFront() {
  if (sub_ == nullptr) return;
  if (sub_->isMinimized()) sub_->showNormal();
  if (QMdiArea* area = sub_->mdiArea()) area->setActiveSubWindow(sub_);
  setFocus();
}

Canvas* WindowHostWidget::BeginDrawing() {
  if (painting_ || image_.isNull()) return nullptr;
  if (drawingDepth_ == 0) drawing_.emplace(image_, &stamps_);
  ++drawingDepth_;
  return &*drawing_;
}

void WindowHostWidget::EndDrawing() {
  if (drawingDepth_ == 0) return;
  if (--drawingDepth_ == 0) {
    drawing_.reset();
    update();
  }
}

void WindowHostWidget::SetScrollBar(ScrollOrientation orientation, const ScrollBarSetting& s) {
  QScrollBar* bar = orientation == ScrollOrientation::Vertical ? vScroll_ : hScroll_;
  if (bar == nullptr) return;
  const QSignalBlocker block(bar);
  bar->setRange(s.minimum, std::max(s.minimum, s.maximum));
  bar->setPageStep(std::max(1, s.page));
  bar->setValue(s.value);
}

ScrollBarSetting WindowHostWidget::ScrollBar(ScrollOrientation orientation) const {
  const QScrollBar* bar = orientation == ScrollOrientation::Vertical ? vScroll_ : hScroll_;
  if (bar == nullptr) return {};
  return {bar->minimum(), bar->maximum(), bar->value(), bar->pageStep()};
}

void WindowHostWidget::RenderIfNeeded() {
  const Rect content = ContentRect();
  const QSize size(std::max(1, content.width()), std::max(1, content.height()));
  if (image_.size() != size) {
    drawing_.reset();
    drawingDepth_ = 0;
    image_ = QImage(size, QImage::Format_RGB32);
    dirty_ = true;
  }
  if (!dirty_ || !window_) return;
  dirty_ = false;
  image_.fill(Qt::white);
  painting_ = true;
  {
    QtCanvas canvas(image_, &stamps_);
    window_->DoUpdate(canvas, window_->portRect());
    if (window_->hasButtonBar()) window_->DrawButtons(canvas);
  }
  painting_ = false;
}

void WindowHostWidget::paintEvent(QPaintEvent*) {
  if (drawingDepth_ == 0) RenderIfNeeded();
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
  const Rect content = ContentRect();
  if (vScroll_ != nullptr && hScroll_ != nullptr) {
    painter.fillRect(content.right, content.bottom, kScrollBarWidth, kScrollBarWidth, palette().window());
  }
}

void WindowHostWidget::LayoutScrollBars() {
  const Rect content = ContentRect();
  if (vScroll_ != nullptr) vScroll_->setGeometry(content.right, 0, kScrollBarWidth, content.bottom);
  if (hScroll_ != nullptr) hScroll_->setGeometry(0, content.bottom, content.right, kScrollBarWidth);
}

void WindowHostWidget::resizeEvent(QResizeEvent*) {
  LayoutScrollBars();
  if (!window_) return;
  const Rect content = ContentRect();
  window_->Resize(content.width(), content.height());
  Invalidate();
}

bool WindowHostWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sub_ && window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    window_->WindowMoved();
  }
  return QWidget::eventFilter(watched, event);
}

void WindowHostWidget::UpdateModifiers(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  if (!window_) return;
  ModifierFlags& flags = window_->environment().modifiers;
  flags.control = modifiers.testFlag(Qt::ControlModifier);
  flags.shift = modifiers.testFlag(Qt::ShiftModifier);
  flags.leftButton = buttons.testFlag(Qt::LeftButton);
  flags.rightButton = buttons.testFlag(Qt::RightButton);
  flags.middleButton = buttons.testFlag(Qt::MiddleButton);
  flags.option = flags.rightButton;
  // A right-button release sets the command flag until the next mouse
  // message (mouseReleaseEvent sets it after this).
  flags.command = false;
}

void WindowHostWidget::keyPressEvent(QKeyEvent* event) {
  if (!window_) return;
  UpdateModifiers(event->modifiers(), QApplication::mouseButtons());
  const int key = event->key();
  if (key >= Qt::Key_F1 && key <= Qt::Key_F13) {
    event->ignore();  // function keys act on the frame
    return;
  }
  if (key == Qt::Key_Control) {
    event->ignore();
    return;
  }
  int code = TranslateKey(key);
  window_->environment().modifiers.navigationKey = code != 0 && code != kKeyTab;
  if (code == 0) {
    // A key is one 7-bit character code, not a text: it does not cross the
    // text boundary of qt_text.hpp.
    const QByteArray text = event->text().toLatin1();
    if (!text.isEmpty()) {
      code = static_cast<unsigned char>(text[0]) & 0x7F;
    } else if (event->modifiers().testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
      code = key - Qt::Key_A + 1;  // the control character of the letter
    }
  }
  const KeyHandling handled = code != 0 ? window_->DoKeyDown(code) : KeyHandling::NotHandled;
  if (window_) window_->environment().modifiers.navigationKey = false;
  if (handled == KeyHandling::NotHandled) event->ignore();
}

bool WindowHostWidget::focusNextPrevChild(bool) { return false; }  // Tab goes to DoKeyDown

void WindowHostWidget::Press(QMouseEvent* event) {
  const Point p{static_cast<int>(event->position().x()), static_cast<int>(event->position().y())};
  window_->environment().modifiers.lastMouse = p;
  if (!window_->DoButtonClick(p) && window_) window_->DoContentClick(p);
}

void WindowHostWidget::mousePressEvent(QMouseEvent* event) {
  if (!window_) return;
  UpdateModifiers(event->modifiers(), event->buttons());
  setFocus();
  Press(event);
}

void WindowHostWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!window_) return;
  UpdateModifiers(event->modifiers(), event->buttons());
  WindowEnvironment& env = window_->environment();
  env.modifiers.doubleClick = true;
  Press(event);
  env.modifiers.doubleClick = false;
}

void WindowHostWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!window_) return;
  UpdateModifiers(event->modifiers(), event->buttons());
  if (event->button() == Qt::RightButton) window_->environment().modifiers.command = true;
  window_->DoMouseUp();
}

void WindowHostWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!window_) return;
  UpdateModifiers(event->modifiers(), event->buttons());
  const Point p{static_cast<int>(event->position().x()), static_cast<int>(event->position().y())};
  window_->environment().modifiers.lastMouse = p;
  const bool drawing = window_->BeginDrawing("CPPClass", __LINE__) != nullptr;
  window_->DoMouseMoved(p);
  if (drawing && window_) window_->EndDrawing();
}

void WindowHostWidget::wheelEvent(QWheelEvent* event) {
  if (window_) {
    const Point p{static_cast<int>(event->position().x()), static_cast<int>(event->position().y())};
    if (window_->DoMouseWheel(p, event->angleDelta().y())) {
      event->accept();
      return;
    }
  }
  if (vScroll_ != nullptr) {
    // A notch scrolls the desktop's wheel lines (three unless set otherwise),
    // as scroll areas do.
    const int steps = event->angleDelta().y() / 120 * std::max(QApplication::wheelScrollLines(), 1);
    for (int i = 0; i < std::abs(steps); ++i) {
      ScrollAction(ScrollOrientation::Vertical,
                   steps > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    }
    event->accept();
    return;
  }
  event->ignore();
}

void WindowHostWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
}

void WindowHostWidget::ScrollAction(ScrollOrientation orientation, int action) {
  if (!window_) return;
  QScrollBar* bar = orientation == ScrollOrientation::Vertical ? vScroll_ : hScroll_;
  const int position = bar != nullptr ? bar->sliderPosition() : 0;
  const ScrollCode code = TranslateScrollAction(action);
  if (orientation == ScrollOrientation::Vertical) {
    window_->VScroll(code, position);
  } else {
    window_->HScroll(code, position);
  }
}

std::unique_ptr<TextBox> WindowHostWidget::CreateTextBox(const TextBoxOptions& options) {
  return std::make_unique<QtTextBox>(this, options);
}

}  // namespace korvane
