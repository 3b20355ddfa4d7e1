// Finding and preparing the program folder at start.
#pragma once

#include <string>
#include <vector>

namespace korvane {

// The program folder: the one given by "--folder DIR", else
// $XDG_DATA_HOME/korvane, else ~/.local/share/korvane.
std::string ChooseProgramFolder(const std::vector<std::string>& arguments,
                                const char* xdgDataHome, const char* home);

// Creates the program folder when missing and copies in every file of the
// shipped data folder that the program folder does not have yet (files the
// operator has changed are never overwritten). Returns an empty text on
// success, else a message for the operator.
std::string PrepareProgramFolder(const std::string& programFolder, const std::string& shippedData);

}  // namespace korvane
