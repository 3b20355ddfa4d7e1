// The "Find In Map Dialog" of the map windows: the widgets over a
// FindInMapModel, which holds what they show and decides what each edit does.
#pragma once

class QWidget;

namespace korvane {

class FindInMapModel;

// Runs the dialog modally; true on OK.
bool RunFindInMapDialog(QWidget* parent, FindInMapModel& model);

}  // namespace korvane
