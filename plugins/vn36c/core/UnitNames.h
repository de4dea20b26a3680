#pragma once
// How the VN36C's pages show the units catalogue: the no-unit (unit 95, the one unit of the
// "Unassigned" measure) shows as "Not Assigned", as its measure does; every other unit and measure by
// its catalogue name. A shown unit may carry the "[default] " mark.
//
//     edit->setText(ShownUnitName(code));             // "Not Assigned", "Deg F"
//     const int code = UnitCodeOfShownName(text);      // 95 for "Not Assigned" or a name the catalogue lacks
#include <QString>
#include <QStringList>

namespace vn36c {

inline const QString kDefaultMark = QStringLiteral("[default] ");

// The no-unit's code, found by its measure.
int NoUnitCode();
QString NotAssigned();

QString ShownUnitName(int unitCode);
// The code of a shown unit, its mark removed; the no-unit for "Not Assigned" and a name unknown.
int UnitCodeOfShownName(const QString& text);

// Every measure of the catalogue as shown ("Unassigned" as "Not Assigned"), and the catalogue's name
// of a shown one.
QStringList ShownMeasures();
QString CatalogueMeasure(const QString& shown);

// The project's default unit of the measure in the project's unit system (metric or British), marked;
// the no-unit's name for the "Not Assigned" measure (marked when it is the default); empty when the
// project has no default for the measure.
QString MarkedDefaultUnit(const QString& shownMeasure, bool metric);
// The number of units of the measure in both systems.
int UnitCount(const QString& shownMeasure);

} // namespace vn36c
