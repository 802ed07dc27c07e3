#include "core/linebytes.h"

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
