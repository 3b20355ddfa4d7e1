// Little-endian byte codecs for the logs' binary files, and the folder
// helper their savers share. Reads past the end of the bytes give 0.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace korvane {

inline void PutLittle16(std::string& bytes, std::size_t offset, std::uint16_t value) {
  if (offset + 2 > bytes.size()) return;
  bytes[offset] = static_cast<char>(value & 0xFF);
  bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

inline void PutLittle32(std::string& bytes, std::size_t offset, std::uint32_t value) {
  if (offset + 4 > bytes.size()) return;
  PutLittle16(bytes, offset, static_cast<std::uint16_t>(value & 0xFFFF));
  PutLittle16(bytes, offset + 2, static_cast<std::uint16_t>(value >> 16));
}

inline std::uint16_t GetLittle16(std::string_view bytes, std::size_t offset) {
  if (offset + 2 > bytes.size()) return 0;
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                    (static_cast<unsigned char>(bytes[offset + 1]) << 8));
}

inline std::uint32_t GetLittle32(std::string_view bytes, std::size_t offset) {
  if (offset + 4 > bytes.size()) return 0;
  return static_cast<std::uint32_t>(GetLittle16(bytes, offset)) |
         (static_cast<std::uint32_t>(GetLittle16(bytes, offset + 2)) << 16);
}

// Creates the folder that will hold `hostPath` ("Logs" may have been removed).
inline void MakeParentFolder(const std::string& hostPath) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(hostPath).parent_path(), ignored);
}

}  // namespace korvane
