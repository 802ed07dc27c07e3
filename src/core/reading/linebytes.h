#pragma once

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

// The bytes of a text that its lines are read by, in a block of up to 64 bytes: each mask has
// bit i set when byte i of the block is such a byte. One look at a block finds all five kinds of
// byte, where memchr would go over the text once for each.
struct LineBytes
{
    std::uint64_t lineFeeds = 0;
    std::uint64_t carriageReturns = 0;
    std::uint64_t separators = 0;
    std::uint64_t zeros = 0;
    std::uint64_t above127 = 0;
};

// Reads `count` bytes, up to 64, one at a time.
[[gnu::always_inline]] inline LineBytes lineBytesOf(const char *bytes, int count)
{
    LineBytes found;
    for (int i = 0; i < count; ++i) {
        const std::uint64_t bit = std::uint64_t(1) << i;
        const auto byte = static_cast<unsigned char>(bytes[i]);
        found.lineFeeds |= byte == '\n' ? bit : 0;
        found.carriageReturns |= byte == '\r' ? bit : 0;
        found.separators |= byte == ';' ? bit : 0;
        found.zeros |= byte == 0 ? bit : 0;
        found.above127 |= byte > 127 ? bit : 0;
    }
    return found;
}

#if defined(__SSE2__) || defined(_M_X64)
inline std::uint64_t maskOf16(__m128i equal, int at)
{
    return std::uint64_t(unsigned(_mm_movemask_epi8(equal))) << at;
}
#endif

// Reads 64 bytes, 16 at once where the processor can (SSE2), else one at a time. Always inline, so
// that a caller that needs only some of the masks has only those made.
[[gnu::always_inline]] inline LineBytes lineBytesOf64(const char *bytes)
{
#if defined(__SSE2__) || defined(_M_X64)
    LineBytes found;
    for (int at = 0; at < 64; at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at));
        found.lineFeeds |= maskOf16(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n')), at);
        found.carriageReturns |= maskOf16(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\r')), at);
        found.separators |= maskOf16(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(';')), at);
        found.zeros |= maskOf16(_mm_cmpeq_epi8(chunk, _mm_setzero_si128()), at);
        found.above127 |= std::uint64_t(unsigned(_mm_movemask_epi8(chunk))) << at;
    }
    return found;
#else
    return lineBytesOf(bytes, 64);
#endif
}

// The bytes of the block that start a line, given the byte before the block: those after an LF,
// and those after a CR that are no LF (a CR LF ends one line).
inline std::uint64_t lineStartsOf(const LineBytes &block, char byteBefore)
{
    const std::uint64_t afterLineFeed = block.lineFeeds << 1 | std::uint64_t(byteBefore == '\n');
    const std::uint64_t afterReturn
            = block.carriageReturns << 1 | std::uint64_t(byteBefore == '\r');
    return afterLineFeed | (afterReturn & ~block.lineFeeds);
}

// The bits of the bytes of a block that lie before `count`.
inline std::uint64_t bitsBelow(std::int64_t count)
{
    return count >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << count) - 1;
}

// A to z as capitals, every other byte as it is.
constexpr char capital(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// The bytes of a block of `count` bytes, up to 64, that are `capitalByte` once the letters a to z
// are taken as capitals, 16 at once where the processor can (SSE2).
[[gnu::always_inline]] inline std::uint64_t capitalsOf(const char *bytes, int count,
                                                       char capitalByte)
{
    const bool letter = capitalByte >= 'A' && capitalByte <= 'Z';
    const char small = letter ? char(capitalByte - 'A' + 'a') : capitalByte;
#if defined(__SSE2__) || defined(_M_X64)
    if (count == 64) {
        std::uint64_t found = 0;
        for (int at = 0; at < 64; at += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at));
            found |= maskOf16(_mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(capitalByte)),
                                           _mm_cmpeq_epi8(chunk, _mm_set1_epi8(small))),
                              at);
        }
        return found;
    }
#endif
    std::uint64_t found = 0;
    for (int i = 0; i < count; ++i)
        found |= bytes[i] == capitalByte || bytes[i] == small ? std::uint64_t(1) << i : 0;
    return found;
}

// The bytes of a block of `count` bytes, up to 64, where a key of capitals may begin: its first
// byte there and its second after it, as capitalsOf() finds them. The bytes after the block are
// read up to `available`, which counts from the block's start.
[[gnu::always_inline]] inline std::uint64_t keyStartsOf(const char *bytes, int count,
                                                        std::int64_t available, const char *key,
                                                        std::int64_t keySize)
{
    std::uint64_t found = capitalsOf(bytes, count, key[0]);
    if (keySize > 1) {
        const int seconds = int(std::min<std::int64_t>(count, available - 1));
        found &= seconds > 0 ? capitalsOf(bytes + 1, seconds, key[1]) : 0;
    }
    return found;
}
