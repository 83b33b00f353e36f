#pragma once
// UTF-8 helpers for text widgets. Malformed bytes never stop a walk: each one
// decodes as U+FFFD and the walk moves on by one byte, so any string is safe.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng::utf8 {

/// Decodes the code point starting at byte `i` and moves `i` past it.
uint32_t Next(std::string_view s, size_t& i);
/// Byte offset of the code point that ends at `i` (0 stays 0).
size_t Prev(std::string_view s, size_t i);
/// Number of code points.
size_t Count(std::string_view s);
/// Byte offset of the n-th code point (s.size() when there are fewer).
size_t OffsetOf(std::string_view s, size_t n);
/// Appends the code point as UTF-8 (invalid values become U+FFFD).
void Append(std::string& out, uint32_t cp);

}  // namespace eng::utf8
