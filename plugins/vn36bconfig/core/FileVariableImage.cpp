#include "FileVariableImage.h"

#include "StoreScope.h"

namespace vn36b {

namespace {
ControllerData Keys(int networkId, uint8_t subnetId, uint8_t controllerId, int controllerType)
{
    ControllerData controller;
    controller.Network_ID = networkId;
    controller.Subnet_ID = subnetId;
    controller.Controller_ID = controllerId;
    controller.Controller_Type = controllerType;
    return controller;
}
} // namespace

FileVariableImage::FileVariableImage(int networkId, uint8_t subnetId, uint8_t controllerId, int controllerType,
                                     const QString& name)
    : CConfigImage(Keys(networkId, subnetId, controllerId, controllerType), pluginkit::ImageKind::FV, name)
{
}

int FileVariableImage::Store()
{
    if (!m_strSetError.isEmpty())
        return pluginkit::RefuseStore(Name(), m_strSetError) ? 1 : 0;
    if (CConfigImage::Store())
        return 1;
    if (!IsStored())
        pluginkit::RefuseStore(Name(), Error());
    return 0;
}

} // namespace vn36b
