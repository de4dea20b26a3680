#pragma once
// The thermostat's alarm and temperature page: the titled boxes around runs of points of one group,
// and the alarm words its values show in red and green.
#include "CatalogueRecords.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

namespace monitoring {

struct GroupBox {
    QRect place; // layout units
    QString caption;
};

// The boxes for the points in list order: a run of points of one group id other than 0 gets a box
// when its id has a name; boxes stack per column.
QList<GroupBox> GroupBoxes(const QList<MonitorPointInfo>& points, const QHash<unsigned, QString>& names);
// The catalogue's names of the group ids of a model's alarm page.
QHash<unsigned, QString> GroupBoxNames(int controllerType);

enum class AlarmState { Alarm, Normal };
struct AlarmWord {
    QString text;
    AlarmState state;
};
// "TRUE", "ON", "ALARM" read as ALARM, "FALSE", "OFF", "NORMAL" as NORMAL (letter case ignored);
// nothing for any other text.
std::optional<AlarmWord> AlarmWordOf(const QString& text);

} // namespace monitoring
