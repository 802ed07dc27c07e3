#pragma once

#include <QStringView>

// The characters that end a folder in a path on this system.
#if defined(Q_OS_WIN)
inline constexpr QStringView PathDelimiters = u"\\:/";
#else
inline constexpr QStringView PathDelimiters = u"/";
#endif
