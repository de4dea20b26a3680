/*
 * Reads one 16-bit value from a live drive and clears it by command. Refresh checks the status
 * before reading, so a silent node is told apart from a failed fetch. Reset writes, waits and
 * reads back, and m_value changes only on success.
 */
#include "DriveDiagnostics.h"

#include "Clock.h"

namespace drives {

CDriveDiagnostics::CDriveDiagnostics(const DriveModel& model, DiagnosticsMode mode, const ControllerData& drive)
    : m_model(model), m_mode(mode), m_device(drive)
{
}

bool CDriveDiagnostics::QueryStatus()
{
    return m_device.QueryStatus().has_value();
}

std::optional<int> CDriveDiagnostics::ReadValue()
{
    const std::optional<QByteArray> value = m_device.FetchNV(ReadNv(m_model, m_mode));
    if (!value || value->size() < 2)
        return std::nullopt;
    return (std::uint8_t(value->at(0)) << 8) | std::uint8_t(value->at(1));
}

CDriveDiagnostics::Outcome CDriveDiagnostics::Refresh()
{
    if (!QueryStatus())
        return Outcome::NotResponding;
    const std::optional<int> value = ReadValue();
    if (!value)
        return Outcome::FetchFailed;
    m_value = value;
    return Outcome::Done;
}

CDriveDiagnostics::Outcome CDriveDiagnostics::Reset()
{
    const std::optional<std::uint16_t> selector = m_device.FetchSelector(CommandNv(m_model, m_mode));
    if (!selector)
        return Outcome::SelectorFailed;
    for (int attempt = 0; attempt < kResetAttempts; ++attempt) {
        if (!m_device.UpdateSelector(*selector, CommandData(m_model, m_mode)))
            continue;
        platform::clock().sleep(m_model.waitMs);
        // A failed read gives an empty optional, which is not equal to 0, so it uses up an attempt
        // just as a nonzero value does; a refused update does too, without the wait.
        if (ReadValue() == 0) {
            m_value = 0;
            return Outcome::Done;
        }
    }
    return Outcome::ResetFailed;
}

QString CDriveDiagnostics::ValueText() const
{
    if (!m_value)
        return {};
    if (m_mode == DiagnosticsMode::Reset)
        return QString::number(*m_value);
    return FaultText(m_model, *m_value);
}

} // namespace drives
