#include "core/linebytes.h"

#include <bit>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

static bool isLineByte(char c)
{
    return c == '\r' || c == '\n' || c == ';';
}

unsigned lineByteMask(const char *bytes, int count)
{
    unsigned mask = 0;
    for (int i = 0; i < count; ++i) {
        if (isLineByte(bytes[i]))
            mask |= 1u << i;
    }
    return mask;
}

unsigned lineByteMask16(const char *bytes)
{
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
    const __m128i found = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\r')),
                                                    _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n'))),
                                       _mm_cmpeq_epi8(chunk, _mm_set1_epi8(';')));
    return unsigned(_mm_movemask_epi8(found));
#else
    return lineByteMask(bytes, 16);
#endif
}

static bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

long long countLineEndBytes(const char *bytes, long long count)
{
    long long found = 0;
    long long at = 0;
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; at + 16 <= count; at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at));
        const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf));
        found += std::popcount(unsigned(_mm_movemask_epi8(ends)));
    }
#endif
    for (; at < count; ++at)
        found += isLineEnd(bytes[at]);
    return found;
}
