#pragma once
// UTF-8 in, code points inside: text enters the engine as UTF-8 and is
// handled as Unicode code points.

#include <string>
#include <string_view>

namespace engine {

// Invalid or truncated sequences, overlong forms and surrogates each become
// U+FFFD, so any byte string decodes.
std::u32string DecodeUtf8(std::string_view text);
// Code points outside Unicode and surrogates are written as U+FFFD.
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
