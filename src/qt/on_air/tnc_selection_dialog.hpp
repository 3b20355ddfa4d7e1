// The "TNC Selection" dialog ("Select TNC Type"): the TNC library of the
// "TNCfiles" folder with each file's description, the four radio buttons
// that choose the target initialisation file, OK (copy the chosen file
// into the target) and "Use generic TNC defaults". Its logic is the
// TncSelectionDialogModel; this is only its face.
#pragma once

#include "platform/program_folder.hpp"
#include "tx/tnc_files.hpp"
#include "tx/tnc_selection.hpp"

class QWidget;

namespace korvane {

class AlertBox;

// Runs the dialog; `target` is the radio-button choice, kept by the caller
// until the program ends. A failed copy or write is told in the alert box.
void RunTncSelectionDialog(QWidget* parent, const ProgramFolder& folder, TncSelectionTarget& target,
                           TncFiles& located, AlertBox& alerts);

}  // namespace korvane
