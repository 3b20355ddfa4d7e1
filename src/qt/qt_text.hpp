// The one boundary between the program's texts and Qt's QString.
//
// The program keeps every text as bytes: what a station sent, what a file
// held, what the operator typed. Bytes that are valid UTF-8 show as UTF-8;
// any other bytes show one character per byte (Latin-1), so that a station's
// status reads the same in a window title, a list, a menu, a dialog and on
// the map, and a text from the air never shows replacement marks. Back from
// Qt, a text becomes UTF-8 bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <QString>

namespace korvane {

QString TextFromBytes(std::string_view bytes);

// The text as UTF-8 bytes; past `maxBytes` it is cut after the last whole
// character that fits, so a cut never leaves half a character behind.
std::string BytesFromText(const QString& text, std::size_t maxBytes = std::string::npos);

}  // namespace korvane
