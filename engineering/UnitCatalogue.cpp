#include "UnitCatalogue.h"

#include "MessageBox.h"
#include "Paths.h"
#include "UnitCatalogueSets.h"
#include "UnitStrings.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <mutex>

namespace engineering {

namespace {

UnitCatalogue theCatalogue;
QString overridePath;
std::mutex loadMutex;

const QString kConnectionName = QStringLiteral("engineering-units");

// One read-only connection for the length of one step; removed again when the step ends.
class UnitsConnection {
public:
    UnitsConnection()
    {
        QString path = UnitsDatabasePath();
        if (!QFileInfo(path).isFile())
            return;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        m_open = db.open();
    }
    ~UnitsConnection()
    {
        if (QSqlDatabase::contains(kConnectionName)) {
            QSqlDatabase::database(kConnectionName, false).close();
            QSqlDatabase::removeDatabase(kConnectionName);
        }
    }
    UnitsConnection(const UnitsConnection&) = delete;
    UnitsConnection& operator=(const UnitsConnection&) = delete;

    bool isOpen() const { return m_open; }
    QSqlDatabase db() const { return QSqlDatabase::database(kConnectionName, false); }

private:
    bool m_open = false;
};

bool readConversions(const QSqlDatabase& db, QHash<unsigned, ConversionData>& conversions)
{
    CConversionDataSet set(db);
    if (!set.Open())
        return false;
    for (; !set.IsEOF(); set.MoveNext()) {
        ConversionData data{set.m_Index, set.m_FromIndex, set.m_ToIndex, set.m_Factor, set.m_Offset};
        conversions.insert(ConversionKey(data.fromIndex, data.toIndex), data);
    }
    return true;
}

bool readMeasurementTypes(const QSqlDatabase& db, UnitCatalogue& target)
{
    CMeasurementTypesSet set(db);
    if (!set.Open())
        return false;
    for (; !set.IsEOF(); set.MoveNext()) {
        target.typeNames.append(set.m_Name);
        target.typeNumbers.append(set.m_Index);
    }
    return true;
}

bool readUnits(const QSqlDatabase& db, UnitCatalogue& target)
{
    CEngineeringUnitsSet set(db);
    if (!set.Open())
        return false;
    for (; !set.IsEOF(); set.MoveNext()) {
        UnitInfo unit;
        unit.lookupKind = 0;
        unit.measurementType = set.m_Index;
        qsizetype type = target.typeNumbers.indexOf(set.m_Index);
        if (type >= 0)
            unit.measurementTypeName = target.typeNames.at(type);
        unit.unitName = set.m_Name;
        unit.unitIndex = set.m_EnggUnitIndex;
        unit.enggUnitType = set.m_EnggUnitType;
        unit.defaultNative = set.m_DefaultNative;
        unit.precision = set.m_Precision;
        target.units.push_back(unit);
    }
    return true;
}

void loadInto(UnitCatalogue& target, std::vector<int>& failures)
{
    {
        UnitsConnection connection;
        if (!connection.isOpen() || !readConversions(connection.db(), target.conversions)) {
            target.conversions.clear();
            failures.push_back(IDS_CONVERSION_SET_FAILED);
        }
    }

    UnitsConnection connection;
    if (!connection.isOpen()) {
        failures.push_back(IDS_UNITS_DATABASE_OPEN_FAILED);
        return;
    }
    if (!readMeasurementTypes(connection.db(), target)) {
        target.typeNames.clear();
        target.typeNumbers.clear();
        failures.push_back(IDS_MEASUREMENT_SET_FAILED);
    }
    if (!readUnits(connection.db(), target)) {
        target.units.clear();
        failures.push_back(IDS_UNITS_SET_FAILED);
    }
}

} // namespace

const UnitCatalogue& catalogue()
{
    return theCatalogue;
}

QString UnitsDatabasePath()
{
    if (!overridePath.isEmpty())
        return overridePath;
    return platform::moduleDirectory(reinterpret_cast<const void*>(&LoadUnitCatalogue))
           + QStringLiteral("/Database/LumtEnginneringUnits.mdb");
}

void SetUnitsDatabasePath(const QString& path)
{
    overridePath = path;
}

void ResetUnitCatalogue()
{
    std::lock_guard lock(loadMutex);
    theCatalogue = UnitCatalogue{};
}

// An empty conversion map means "not loaded": every construction tries again until the database
// could be read, and the lists are rebuilt from scratch on each try. Messages are shown after the
// lock is released, since a message box may run events that construct units objects.
void LoadUnitCatalogue()
{
    std::vector<int> failures;
    {
        std::lock_guard lock(loadMutex);
        if (!theCatalogue.conversions.isEmpty())
            return;
        theCatalogue = UnitCatalogue{};
        loadInto(theCatalogue, failures);
    }
    for (int id : failures)
        platform::MessageBox(strings().text(id));
}

} // namespace engineering
