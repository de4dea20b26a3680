#pragma once
// What every page core of the family holds: the call's context, and through it the module's
// variant, texts, enumeration table and units.
#include "CReportWriter.h"
#include "FamilyContext.h"
#include "CImageSet.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace fancoil {

// The entries and the enabled state a page's list shows.
struct ListState {
    QStringList entries;
    bool enabled = true;
    bool operator==(const ListState&) const = default;
};

// A value the page's data exchange refuses: the control, the bounds it was held to, the value.
struct RangeFailure {
    int controlId = 0;
    double low = 0, high = 0;
    bool integer = false;
    double value = 0;
    bool operator==(const RangeFailure&) const = default;
};
using Refusal = std::optional<RangeFailure>;

// value within low..high; nothing for a disabled control, which is not validated and keeps its value.
inline Refusal CheckInt(int id, int value, int low, int high, bool enabled = true)
{
    if (!enabled || (value >= low && value <= high))
        return std::nullopt;
    return RangeFailure{id, double(low), double(high), true, double(value)};
}
inline Refusal CheckFloat(int id, float value, float low, float high, bool enabled = true)
{
    if (!enabled || (value >= low && value <= high))
        return std::nullopt;
    return RangeFailure{id, double(low), double(high), false, double(value)};
}

// The raw value each field was read as and the shown value it gives, so that a field whose shown
// value neither the user nor a page rule changed is written back as it was stored (a fraction that
// the shown unit drops stays in the image).
class KeptFields {
public:
    void Read(const QString& field, std::int64_t raw, double shown) { m_fields.insert(field, {raw, shown}); }
    // The raw value to store for the shown value: the one read while the shown value is the one it gave.
    std::int64_t Raw(const QString& field, double shown, std::int64_t computed) const
    {
        const auto found = m_fields.constFind(field);
        return found != m_fields.constEnd() && found->shown == shown ? found->raw : computed;
    }
    void Clear() { m_fields.clear(); }

private:
    struct Field {
        std::int64_t raw;
        double shown;
    };
    QHash<QString, Field> m_fields;
};

class PageCore {
public:
    explicit PageCore(FamilyContext& context) : m_context(context) {}
    virtual ~PageCore() = default;

    FamilyContext& Context() const { return m_context; }
    const Variant& V() const { return m_context.variant(); }
    const FamilyStrings& Str() const { return m_context.strings(); }
    QString T(S key) const { return m_context.Text(key); }
    bool Is(const QString& text, S key) const { return m_context.Is(text, key); }
    bool British() const { return m_context.British(); }
    pluginkit::CEnumStringTable& Enum() const { return m_context.m_EnumTable; }
    const ControllerData& Controller() const { return m_context.Controller(); }

    // The page's report section; false without a writer (nothing is written).
    virtual bool Document(platform::CReportWriter* writer, pluginkit::CImageSet& images) = 0;

protected:
    // The shared selections' tests every page makes.
    bool ModeIs(const QString& mode, std::initializer_list<S> keys) const;
    bool AnyModeIs(std::initializer_list<S> keys) const;
    bool ReheatPresent() const;

    QStringList Texts(std::initializer_list<S> keys) const;
    void Title(platform::CReportWriter& writer, S key) const { writer.WriteTitle(T(key), 70); }
    void Banner(platform::CReportWriter& writer, S key) const { writer.WriteBanner(T(key), 70); }

private:
    FamilyContext& m_context;
};

} // namespace fancoil
