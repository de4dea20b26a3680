#pragma once
// What the project tree tells the network graphic view on every change of the open networks, subnets
// and controllers. The view (CTestView) implements it; every call does nothing by default, so a
// frame without a view works the same.
#include <QString>

class CNetwork;

class INetworkView {
public:
    virtual ~INetworkView() = default;

    virtual void AddNetworkTab(CNetwork* /*network*/) {}
    virtual void RemoveNetworkTab(const QString& /*networkName*/) {}
    virtual void RenameNetworkTab(const QString& /*oldName*/, const QString& /*newName*/) {}
    virtual void AddSubnet(int /*subnetId*/) {}
    virtual void DeleteSubnet(int /*subnetId*/) {}
    virtual void UpdateSubnetNames() {}
    virtual void AddController(int /*subnetId*/) {}
    virtual void DeleteController(int /*subnetId*/, int /*nodeId*/) {}
    virtual void RedrawRows() {}
    virtual void ShowController(int /*subnetId*/, const QString& /*controllerName*/) {}
};
