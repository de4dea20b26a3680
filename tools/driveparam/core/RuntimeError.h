#pragma once
// A run-time error of the drive program with the number its error handlers test (53 file not found,
// 62 input past end of file, ...). Routines catch it where their Part says how an error is handled.
#include <QString>
#include <exception>

namespace rotavel {

class RuntimeError : public std::exception {
public:
    enum Number {
        Overflow = 6,
        SubscriptOutOfRange = 9,
        DivisionByZero = 11,
        TypeMismatch = 13,
        FileNotFound = 53,
        InputPastEnd = 62,
        DeviceUnavailable = 68,
        PathFileAccess = 75,
        PathNotFound = 76,
        InvalidPropertyValue = 380,
        CancelError = 32755,
    };

    explicit RuntimeError(int number, QString detail = {}) : m_number(number), m_detail(std::move(detail)) {}
    int number() const { return m_number; }
    QString detail() const { return m_detail; }
    const char* what() const noexcept override { return "drive program run-time error"; }

    // The standard text of a run-time error number.
    static QString standardText(int number);

private:
    int m_number;
    QString m_detail;
};

} // namespace rotavel
