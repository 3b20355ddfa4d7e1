// The alert box "Korvane Alert": the modal warning box used everywhere.
//
// While one alert is showing, its modal loop keeps delivering timer
// messages, so a second alert can be raised from inside it; that one opens
// no box and only beeps.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_error.hpp"

namespace korvane {

inline constexpr std::string_view kAlertTitle = "Korvane Alert";

// Shows the box and beeps: realised by the Qt layer, recorded in tests.
class AlertPresenter {
 public:
  virtual ~AlertPresenter() = default;
  // Shows a modal box titled kAlertTitle with an OK button; returns when closed.
  virtual void ShowModalAlert(std::string_view title, std::string_view text) = 0;
  virtual void Beep() = 0;
};

class AlertBox {
 public:
  explicit AlertBox(AlertPresenter* presenter = nullptr) : presenter_(presenter) {}
  void SetPresenter(AlertPresenter* presenter) { presenter_ = presenter; }

  void Show(std::string_view text);
  // A two-part alert: the first text, one space, the second text.
  void Show(std::string_view first, std::string_view second);
  // A save (or read) the operator asked for that failed: the file error's
  // text, then the file's name ("Disk Write error Korvane.prf").
  void ShowFileError(FileError error, std::string_view fileName);

  bool showing() const { return showing_; }
  long shownCount() const { return shown_; }
  long beepedCount() const { return beeped_; }
  const std::string& lastText() const { return lastText_; }

 private:
  AlertPresenter* presenter_;
  bool showing_ = false;
  long shown_ = 0;
  long beeped_ = 0;
  std::string lastText_;
};

}  // namespace korvane
