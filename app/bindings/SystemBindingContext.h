#pragma once
// What the system-binding operations of one subnet share: its network's project database, the
// bind helper reporting through the open network's objects by name, and the look-ups by name and by
// node.
#include "BindingLookups.h"
#include "CNVBindHelper.h"
#include "CSubnet.h"

#include <optional>

class SystemBindingContext {
public:
    explicit SystemBindingContext(CSubnet& subnet)
        : m_subnet(subnet), m_db(projectDatabaseOf()), m_network(subnet.GetNetworkID()),
          m_helper(static_cast<short>(m_network), &NotifyControllerChanged)
    {
    }

    // False when no project is open: the operation does nothing.
    bool Usable() const { return m_db != nullptr; }
    CCorvexProjectDatabase& Db() { return *m_db; }
    int Network() const { return m_network; }
    CSubnet& Subnet() { return m_subnet; }
    pluginkit::CNVBindHelper& Helper() { return m_helper; }

    std::optional<ControllerData> Record(const QString& name)
    {
        return bindinglookups::controllerByName(*m_db, m_network, name);
    }
    std::optional<ControllerData> RecordAt(int subnet, int node)
    {
        ControllerData record;
        if (!bindinglookups::controllerByNode(*m_db, m_network, subnet, node, record))
            return std::nullopt;
        return record;
    }
    QStringList Names(int type) { return bindinglookups::controllersOfType(*m_db, m_network, type); }
    std::optional<ControllerData> Master(bindinglookups::Master kind)
    {
        return bindinglookups::masterRecord(*m_db, m_network, kind);
    }
    // The record of the named controller when the open network has its object.
    std::optional<ControllerData> Listed(const QString& name)
    {
        return m_subnet.FindControllerByName(name) ? Record(name) : std::nullopt;
    }
    std::optional<ControllerData> ListedAt(int subnet, int node)
    {
        return m_subnet.FindControllerByNode(static_cast<std::uint8_t>(subnet), static_cast<std::uint8_t>(node))
                   ? RecordAt(subnet, node)
                   : std::nullopt;
    }
    // The NV of that name of the controller's model is not on any binding row (its side from the
    // catalogue); false when the catalogue does not know it.
    bool Free(const ControllerData& controller, const QString& nvName)
    {
        const auto nv = bindinglookups::nvByName(controller.Controller_Type, nvName);
        return nv && !m_db->CheckNVBound(m_network, controller.Subnet_ID, controller.Controller_ID,
                                         nv->Direction == 1 ? 1 : 0, nv->NV_Index);
    }
    std::optional<NVBindDetails> Bound(const ControllerData& controller, const QString& nvName)
    {
        return bindinglookups::boundRow(*m_db, controller, nvName);
    }

private:
    static CCorvexProjectDatabase* projectDatabaseOf()
    {
        CCorvexProjectDatabase* db = bindinglookups::projectDatabase();
        return db ? db : m_pDLLProjDbsPtr;
    }

    CSubnet& m_subnet;
    CCorvexProjectDatabase* m_db;
    int m_network;
    pluginkit::CNVBindHelper m_helper;
};
