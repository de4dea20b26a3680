#pragma once
// A restore-log line made from one of the steps' fixed formats: texts go in as UTF-8 for "%s",
// numbers as they are. The texts are arguments, never part of the format.
#include "CProject.h"

#include <QByteArray>
#include <QString>
#include <type_traits>

namespace repair {

namespace detail {
inline QByteArray FormatArg(const QString& text)
{
    return text.toUtf8();
}
inline int FormatArg(int value)
{
    return value;
}
template <class T> auto Pass(const T& value)
{
    if constexpr (std::is_same_v<T, QByteArray>)
        return value.constData();
    else
        return value;
}
} // namespace detail

template <class... Args> QString FormatLine(const char* format, const Args&... args)
{
    return [format](const auto&... converted) {
        return QString::asprintf(format, detail::Pass(converted)...);
    }(detail::FormatArg(args)...);
}

template <class... Args> void LogLine(const QString& logFileName, const char* format, const Args&... args)
{
    CProject::WriteRestoreLog(FormatLine(format, args...), logFileName);
}

inline void LogEmptyLine(const QString& logFileName)
{
    CProject::WriteRestoreLog(QString(), logFileName);
}

} // namespace repair
