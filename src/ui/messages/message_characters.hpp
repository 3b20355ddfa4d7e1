// The characters of a message text as it is shown. A text that is valid
// UTF-8 shows as UTF-8 and is walked by its UTF-8 characters; any other
// text shows one character per byte (Latin-1). What is cut for showing (the
// header strip's two lines) is cut between whole characters of the text as
// it shows.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace korvane {

// Whether the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF, no sequence cut at the end): the same
// test that decides how the Qt layer shows a text.
bool IsUtf8(std::string_view bytes);

// The byte offsets where the shown characters of a text begin, then the
// text's size.
std::vector<std::size_t> CharacterStarts(std::string_view text);

}  // namespace korvane
