#pragma once
// UTF-8 to code points and back. Broken input never stops the decoder: a byte that does not
// start a valid sequence (bad lead, overlong form, surrogate, beyond U+10FFFF, cut short) is
// skipped, so stray bytes vanish instead of turning into boxes on screen.
#include <string>
#include <string_view>

namespace eng {

std::u32string DecodeUtf8(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t cp);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace eng
