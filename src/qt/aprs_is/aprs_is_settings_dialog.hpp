// The "APRS-IS Settings" dialog: server, port, filter, passcode (shown as
// dots), the two igate switches and the station table size. Its checks
// are CheckAprsIsDialog's; this is only its face.
#pragma once

#include "app/aprs_is/aprs_is_feed.hpp"

class QWidget;

namespace korvane {

class QtAprsIsSettingsPrompt final : public AprsIsSettingsPrompt {
 public:
  explicit QtAprsIsSettingsPrompt(QWidget* parent) : parent_(parent) {}
  bool Edit(AprsIsDialogValues& values) override;

 private:
  QWidget* parent_;
};

}  // namespace korvane
