// "OwnObjects.txt" of the program folder: the operator's own objects, so
// that they keep going out after a restart. One object a line, its fields
// separated by tabs, the first field "KVOBJ1" naming the layout:
//
//   KVOBJ1 name form state passes table code x y course speed objectTime
//          phg altitude comment wind speed gust temperature rainHour
//          rain24Hours rainMidnight humidity pressure
//
// form is "O" object, "I" item, "W" weather object; state "+" live, "_"
// killed (passes: killed passes left); x and y internal coordinates; an
// absent weather value is an empty field. Texts hold no tabs or line ends
// (the editor admits none). The file is written whole to a temporary file
// in the same folder, flushed and renamed over the old one, so a crash
// while writing leaves the old file as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/objects/own_object_store.hpp"
#include "platform/file_error.hpp"

namespace korvane {

inline constexpr std::string_view kOwnObjectsFileName = "OwnObjects.txt";

std::string OwnObjectsText(const std::vector<OwnObjectValues>& objects);
// The objects of the text; a line that is not of the layout (another
// version, too few fields, a bad number or name) is skipped and counted.
std::vector<OwnObjectValues> ParseOwnObjects(std::string_view text, int* skippedLines = nullptr);

}  // namespace korvane
