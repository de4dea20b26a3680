#pragma once
// The plug-in's pictures, drawn in code under their resource ids.
#include <QIcon>
#include <QList>
#include <QPixmap>

namespace vn36b {

enum BitmapId {
    IDB_DEMAND_LIMIT = 114,
    IDB_SCHEDULES = 131,
    IDB_ALARMS = 132,
    IDB_TRENDS = 133,
    IDB_PRODUCT = 171,
    IDB_SCHEDULE_TREE = 212,  // a strip of three 16-pixel images; the tree shows the third
    IDB_STANDBY = 216,
    IDB_OCCUPIED = 217,
    IDB_UNOCCUPIED = 221,
    IDB_NO_EVENT = 222,
};

QPixmap VN36BBitmap(int id);
// A strip of 16-pixel images cut into icons, white as the mask colour.
QList<QIcon> VN36BImageList(int id);

} // namespace vn36b
