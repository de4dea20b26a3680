#include "CSubnet.h"

#include "CController.h"

CSubnet::~CSubnet()
{
    DeleteAllControllers();
}

void CSubnet::DeleteAllControllers()
{
    for (CController* controller : m_controllers)
        delete controller;
    m_controllers.clear();
}
