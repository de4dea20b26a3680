#pragma once
// What the backup and restore tests share: a file's bytes and a controller added as New Controller
// adds it.
#include "CController.h"
#include "ModelTestSupport.h"

namespace backuptest {

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Null, and a test failure, when the subnet refuses it.
inline CController* AddController(CSubnet& subnet, const QString& name, int type)
{
    auto* controller = new CController;
    controller->SetName(name);
    controller->SetControllerType(type);
    controller->SetNeuronID("000000000000");
    if (subnet.AddController(controller, 1, 0) != 1) {
        delete controller;
        ADD_FAILURE() << "cannot add " << name.toStdString();
        return nullptr;
    }
    return controller;
}

} // namespace backuptest
