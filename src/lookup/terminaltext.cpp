#include "lookup/terminaltext.h"

#include <QList>

#include <algorithm>
#include <iterator>

static void appendVisible(QString &text, char32_t character)
{
    if (character < 0x20 || character == 0x7F)
        text += u'^' + QChar(character == 0x7F ? u'?' : char16_t(character + 0x40));
    else
        text += QStringLiteral("<U+")
                + QString::number(uint(character), 16).toUpper().rightJustified(4, u'0') + u'>';
}

QString visibleText(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (const uint character : text.toUcs4()) {
        if (QChar::category(character) == QChar::Other_Control)
            appendVisible(shown, character);
        else
            shown += QStringView(QChar::fromUcs4(char32_t(character)));
    }
    return shown;
}

// The characters that take two columns: East Asian Wide and Fullwidth (Unicode's
// EastAsianWidth.txt, its larger ranges) and the emoji shown as pictures. Qt tells no width, and
// the C library's wcwidth() depends on the locale, where the output is UTF-8 in any.
struct Range
{
    char32_t first;
    char32_t last;
};

static constexpr Range WideRanges[]{
        {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
        {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},
        {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
        {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
        {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
        {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},
        {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
        {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
        {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x2E80, 0x303E},
        {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
        {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},
        {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4},
        {0x17000, 0x18CFF}, {0x1B000, 0x1B2FF}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
        {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251}, {0x1F300, 0x1F64F},
        {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F900, 0x1F9FF}, {0x1FA70, 0x1FAFF},
        {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD}};

static bool isWide(char32_t character)
{
    const Range *after = std::upper_bound(
            std::begin(WideRanges), std::end(WideRanges), character,
            [](char32_t wanted, const Range &range) { return wanted < range.first; });
    return after != std::begin(WideRanges) && character <= std::prev(after)->last;
}

static qsizetype columnsOf(char32_t character)
{
    switch (QChar::category(character)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return 0;
    default:
        return isWide(character) ? 2 : 1;
    }
}

qsizetype columnsOf(QStringView text)
{
    qsizetype columns = 0;
    for (const uint character : text.toUcs4())
        columns += columnsOf(char32_t(character));
    return columns;
}
