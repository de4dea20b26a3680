#pragma once
// One export call of the thermostat plug-in: the record and the host's settings, the enumeration
// table, the configuration that several pages of the sheet share, and the result of the last page's
// leaving check. Everything starts afresh with each call.
#include "CCallContext.h"
#include "CEnumStringTable.h"
#include "SharedConfig.h"

namespace k2410 {

class CK2410Context : public pluginkit::CCallContext {
public:
    CK2410Context();
    using CCallContext::Begin;
    // A new record: the shared state goes back to its load-time values.
    void Begin(const ControllerData& record) override;
    // The context of the running export (the plug-in's own calls only).
    static CK2410Context& Current();

    // The help file beside the database library; until then "Lumetra.hlp" alone.
    void SetHelpFilePath();
    // The General page stored the configuration: the caller is told at return.
    void SetConfigurationChanged() { MarkConfigChanged(); }
    bool ConfigurationChanged() const { return ConfigChanged(); }

    pluginkit::CEnumStringTable& EnumTable() { return m_enumTable; }
    const pluginkit::CEnumStringTable& EnumTable() const { return m_enumTable; }
    SharedConfig m_shared;

private:
    pluginkit::CEnumStringTable m_enumTable;
};

} // namespace k2410
