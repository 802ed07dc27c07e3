/*
 * Finds and counts line ends and separators, a block of 16 bytes at a time under SSE2 and byte by
 * byte otherwise. Both ways must agree on which bytes they look for, so a change to one set of
 * comparisons belongs in the other too.
 */
#include "core/linebytes.h"

#include <algorithm>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

static bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

static bool isLineByte(char c)
{
    return isLineEnd(c) || c == ';';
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
    // Takes the top bit of each byte, byte 0 giving bit 0, the same order as lineByteMask().
    return unsigned(_mm_movemask_epi8(found));
#else
    return lineByteMask(bytes, 16);
#endif
}

#if defined(__SSE2__) || defined(_M_X64)
// Counts the CRs and LFs in up to 255 blocks of 16 bytes: each byte of the tally counts the line
// ends in its place of the blocks, and is summed before it could wrap.
static int countLineEndsInBlocks(const char *bytes, int blocks)
{
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    __m128i tally = _mm_setzero_si128();
    for (int block = 0; block < blocks; ++block) {
        const __m128i chunk
                = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + 16 * block));
        const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf));
        // A match compares as 0xFF, which is -1, so subtracting it adds one to that byte's tally.
        tally = _mm_sub_epi8(tally, ends);
    }
    // Sums each half of the tally into its own 64-bit lane. A half is at most 8 * 255 = 2040, so
    // 16-bit word 4 holds the whole upper sum.
    const __m128i sums = _mm_sad_epu8(tally, _mm_setzero_si128());
    return _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
}
#endif

long long countLineEndBytes(const char *bytes, long long count)
{
    long long found = 0;
    long long at = 0;
#if defined(__SSE2__) || defined(_M_X64)
    while (count - at >= 16) {
        const int blocks = int(std::min<long long>((count - at) / 16, 255));
        found += countLineEndsInBlocks(bytes + at, blocks);
        at += 16LL * blocks;
    }
#endif
    // With SSE2 this takes the last 0 to 15 bytes; without it, all of them.
    for (; at < count; ++at)
        found += isLineEnd(bytes[at]);
    return found;
}
