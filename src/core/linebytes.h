#pragma once

// The bytes that end a line or part its cells: CR, LF and ";". A mask of them has bit i set when
// byte i is one.

// Reads up to 16 bytes one at a time.
unsigned lineByteMask(const char *bytes, int count);

// Reads 16 bytes at once where the processor can (SSE2), else one at a time.
unsigned lineByteMask16(const char *bytes);

// How many of the bytes are CR or LF, 16 at a time where the processor can.
long long countLineEndBytes(const char *bytes, long long count);

// A to z as capitals, every other byte as it is.
constexpr char capital(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}
