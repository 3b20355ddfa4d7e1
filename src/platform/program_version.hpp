// The program's version, as --version and the installed package give it.
#pragma once

namespace korvane {

inline constexpr int kProgramVersionMajor = 2;
inline constexpr int kProgramVersionMinor = 2;
inline constexpr int kProgramVersionPatch = 7;
inline constexpr const char* kProgramVersionText = "2.2.7";

}  // namespace korvane
