#include "ui/alert_box.hpp"

namespace korvane {

void AlertBox::Show(std::string_view text) {
  if (showing_) {
    ++beeped_;
    if (presenter_ != nullptr) presenter_->Beep();
    return;
  }
  ++shown_;
  lastText_ = std::string(text);
  if (presenter_ == nullptr) return;
  showing_ = true;
  presenter_->ShowModalAlert(kAlertTitle, lastText_);
  showing_ = false;
}

void AlertBox::Show(std::string_view first, std::string_view second) {
  std::string text(first);
  text += ' ';
  text += second;
  Show(text);
}

void AlertBox::ShowFileError(FileError error, std::string_view fileName) { Show(FileErrorText(error), fileName); }

}  // namespace korvane
