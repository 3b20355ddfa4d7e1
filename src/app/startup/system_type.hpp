// The system-type code carried in the version trailer of outgoing reports
// and shown by the internal-state window: the system in bits 8 to 11 and
// the processor in bits 4 to 7. Korvane on Linux reports the system 1792;
// the processor code is 48 for a 64-bit processor (the highest of the
// table) and 32 for a 32-bit one.
#pragma once

namespace korvane {

inline constexpr int kSystemLinux = 1792;
inline constexpr int kProcessor64Bit = 48;
inline constexpr int kProcessor32Bit = 32;

constexpr int SystemTypeCode(int pointerBytes) {
  return kSystemLinux | (pointerBytes >= 8 ? kProcessor64Bit : kProcessor32Bit);
}

// This build's code: 0x730 on a 64-bit host.
inline constexpr int kSystemTypeCode = SystemTypeCode(static_cast<int>(sizeof(void*)));

}  // namespace korvane
