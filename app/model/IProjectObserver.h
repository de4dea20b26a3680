#pragma once
// What the model tells the window of changes to the projects, networks, subnets and controllers: the
// project tree (and through it the network view) follows it, tests record it. Every call does
// nothing by default. Subnet and controller notices concern the project's current network.
#include <QString>

class CNetwork;

class IProjectObserver {
public:
    virtual ~IProjectObserver() = default;

    // The master catalogue's projects were read again.
    virtual void ProjectListReloaded() {}
    virtual void ProjectAdded(const QString& /*name*/) {}
    // The master catalogue lists the networks of a project that was not open (a copy).
    virtual void ProjectNetworksAdded(const QString& /*name*/) {}
    virtual void ProjectDeleted(const QString& /*name*/) {}
    virtual void ProjectOpened(const QString& /*name*/) {}
    virtual void ProjectClosed(const QString& /*name*/) {}
    virtual void ProjectRenamed(const QString& /*oldName*/, const QString& /*newName*/) {}

    // A network stored in the open project, and one deleted from it.
    virtual void NetworkAdded(const QString& /*name*/) {}
    virtual void NetworkDeleted(const QString& /*name*/) {}
    virtual void NetworkRenamed(const QString& /*oldName*/, const QString& /*newName*/) {}
    // A network loaded with its subnets and controllers, and one closed (its objects still exist).
    virtual void NetworkLoaded(CNetwork& /*network*/) {}
    virtual void NetworkClosed(CNetwork& /*network*/) {}
    // The project's current network was opened or chosen again.
    virtual void CurrentNetworkChanged() {}

    virtual void SubnetAdded(const QString& /*name*/, int /*subnetId*/) {}
    virtual void SubnetDeleted(const QString& /*name*/, int /*subnetId*/) {}
    virtual void SubnetRenamed(const QString& /*oldName*/, const QString& /*newName*/) {}

    virtual void ControllerAdded(const QString& /*name*/, const QString& /*subnet*/, int /*subnetId*/) {}
    virtual void ControllerDeleted(const QString& /*name*/, const QString& /*subnet*/, int /*subnetId*/,
                                   int /*nodeId*/) {}
    virtual void ControllerRenamed(const QString& /*oldName*/, const QString& /*newName*/) {}
    // Configuration states changed (the project's current controller's, or several): the views
    // redraw their controllers.
    virtual void ControllerStatesChanged() {}
};
