#include "RuntimeError.h"

namespace rotavel {

QString RuntimeError::standardText(int number)
{
    switch (number) {
    case Overflow: return QStringLiteral("Overflow");
    case SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case DivisionByZero: return QStringLiteral("Division by zero");
    case TypeMismatch: return QStringLiteral("Type mismatch");
    case FileNotFound: return QStringLiteral("File not found");
    case InputPastEnd: return QStringLiteral("Input past end of file");
    case DeviceUnavailable: return QStringLiteral("Device unavailable");
    case PathFileAccess: return QStringLiteral("Path/File access error");
    case PathNotFound: return QStringLiteral("Path not found");
    case InvalidPropertyValue: return QStringLiteral("Invalid property value");
    case CancelError: return QStringLiteral("Cancel was selected");
    default: return QStringLiteral("Application-defined or object-defined error %1").arg(number);
    }
}

} // namespace rotavel
