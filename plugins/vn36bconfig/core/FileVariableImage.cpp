#include "FileVariableImage.h"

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

} // namespace vn36b
