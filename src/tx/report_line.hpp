// The length limit of a composed line, and the one place that keeps a line
// within it by cutting its comment.
//
// A line goes to a text-mode TNC in converse mode and becomes the
// information field of one AX.25 frame, which holds at most 256 bytes. The
// limit of a line is 255 bytes before its carriage return: within that
// field, within the packet length that text-mode TNCs can be set to
// (PACLEN 255 or more), and within the 255 bytes of an information
// field that the program's own intake keeps whole. A TNC splits
// a converse line longer than its packet length into several frames, so
// the initialisation files must set the packet length to its largest.
// Object and message lines need at most 127 characters before the
// carriage return and stay far within the limit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

inline constexpr std::size_t kMaxReportLineLength = 255;  // bytes before the carriage return

// head + comment + tail + "\r". When the three would exceed the limit the
// comment is cut (never inside a UTF-8 sequence), so the fixed fields of
// head and tail always go out whole. Only when head and tail alone exceed
// the limit (a field from outside of absurd length) is the line cut at the
// limit.
std::string FitReportLine(std::string_view head, std::string_view comment, std::string_view tail = {});

}  // namespace korvane
