// Industry solutions and the device-type lists of each device class.

#include "CatalogueColumns.h"
#include "ParamCode.h"
#include "TaskDataBase.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include <utility>

namespace kiv {

namespace {

/// The distinct texts of one column, in the order the rows come. A task
/// stores its type as an index into such a list, so the order must not
/// depend on a hash seed.
QStringList distinctColumn(QSqlQuery &query, const QString &column)
{
    // The set answers each seen-before check without scanning values, while values keeps
    // first-appearance order; later duplicates are dropped.
    QStringList values;
    QSet<QString> seen;
    while (query.next()) {
        const QString value = query.value(column).toString();
        if (!seen.contains(value)) {
            seen.insert(value);
            values.append(value);
        }
    }
    return values;
}

/// The code of a parameter-code tag, or @p fallback when the table lacks it.
QString tagCode(bool (ParamCode::*getter)(ParamCodeItem &), const char *fallback)
{
    // When the ParamCode singleton's getter returns false, the fallback code is used instead.
    ParamCodeItem item;
    if ((ParamCode::GetInstance()->*getter)(item))
        return item.code;
    return QLatin1String(fallback);
}

} // namespace

// Rows come sorted by industry, so solution types appear in the order of their first industry, not
// sorted among themselves.
bool TaskDataBase::getAllSolutionType(QStringList &solutionTypes)
{
    if (!m_opened)
        return false;
    QSqlQuery query(m_database);
    if (!exec(query,
              QStringLiteral("select* from %1 order by %2")
                  .arg(catalogue::kIndustryTable, catalogue::kIndustry),
              {}, "getAllIndustry"))
        return false;
    solutionTypes = distinctColumn(query, catalogue::kSolutionType);
    return true;
}

// Industries of one solution type, sorted by the statement's order by, each listed once.
bool TaskDataBase::getAllIndustry(const QString &solutionType, QStringList &industries)
{
    if (!m_opened)
        return false;
    QSqlQuery query(m_database);
    if (!exec(query,
              QStringLiteral("select* from %1 where %2 = ? order by %3")
                  .arg(catalogue::kIndustryTable, catalogue::kSolutionType, catalogue::kIndustry),
              {solutionType}, "getAllIndustry"))
        return false;
    industries = distinctColumn(query, catalogue::kIndustry);
    return true;
}

// No order by here: scenes come in the rows' own order, each listed once.
bool TaskDataBase::getScene(const QString &industry, QStringList &scenes)
{
    if (!m_opened)
        return false;
    QSqlQuery query(m_database);
    if (!exec(query,
              QStringLiteral("select* from %1 where %2 = ?")
                  .arg(catalogue::kIndustryTable, catalogue::kIndustry),
              {industry}, "getScene"))
        return false;
    scenes = distinctColumn(query, catalogue::kScene);
    return true;
}

// Entries are added without clearing typeCounts; a device type met twice keeps the later row's
// count, and a count that is not a decimal number becomes 0.
bool TaskDataBase::getDevice(const QString &industry, const QString &scene,
                             const QString &solutionType, QMap<QString, int> &typeCounts)
{
    if (!m_opened)
        return false;
    QSqlQuery query(m_database);
    if (!exec(query,
              QStringLiteral("select* from %1 where %2 = ? and %3 = ? and %4 = ?")
                  .arg(catalogue::kIndustryTable, catalogue::kIndustry, catalogue::kScene,
                       catalogue::kSolutionType),
              {industry, scene, solutionType}, "getDevice"))
        return false;
    while (query.next())
        typeCounts.insert(query.value(catalogue::kDeviceType).toString(),
                          query.value(catalogue::kCount).toString().toInt(nullptr, 10));
    return true;
}

bool TaskDataBase::getDeviceList(int deviceClass, QStringList &deviceTypes)
{
    // A language of 0 selects the English lists; any other value the CN ones.
    return m_language == 0 ? getDeviceListEN(deviceClass, deviceTypes)
                           : getDeviceListCN(deviceClass, deviceTypes);
}

bool TaskDataBase::getDeviceListCN(int deviceClass, QStringList &deviceTypes)
{
    if (!m_opened || !validClass(deviceClass, "getDeviceListCN"))
        return false;

    // DVRs and NVRs are listed by parameter code, not by scanning the table: found gets the types
    // under the class's own type code, sorted, then those under the HNVR code, sorted, as each
    // getDeviceByCodes call appends its sorted names.
    if (deviceClass == Dvr || deviceClass == Nvr) {
        const QString first = deviceClass == Nvr ? tagCode(&ParamCode::getNVRType, kNvrTypeFallback)
                                                 : tagCode(&ParamCode::getDVRType, "010402");
        const QString second = tagCode(&ParamCode::getHNVRType, "010401");
        QVector<QString> found;
        if (!getDeviceByCodes(deviceClass, {first}, found) ||
            !getDeviceByCodes(deviceClass, {second}, found))
            return false;
        // deviceTypes is replaced only after both look-ups succeed; on failure it keeps what the
        // caller had.
        deviceTypes = QStringList(found.cbegin(), found.cend());
        return true;
    }

    QSqlQuery query(m_database);
    if (!exec(query, QStringLiteral("select* from %1").arg(m_deviceTables[deviceClass]), {},
              "getDevice"))
        return false;
    // Every other class lists each distinct device type of its table in row order.
    deviceTypes = distinctColumn(query, catalogue::kDeviceType);
    return true;
}

bool TaskDataBase::getDeviceListEN(int deviceClass, QStringList &deviceTypes)
{
    if (!m_opened || !validClass(deviceClass, "getDeviceListEN"))
        return false;

    // Each inner list is one query: getDeviceByCodes keeps a type only when its row count equals
    // the list's size, so for an NVR the first pass keeps types having both the NVR type code and
    // the English code, the second those having both the HNVR and English codes.
    QVector<QVector<QString>> codeLists;
    switch (deviceClass) {
    case Dvr:
    case Nvr: {
        const QString english = tagCode(&ParamCode::getEnglistDVRDevice, "010501");
        const QString first = deviceClass == Nvr ? tagCode(&ParamCode::getNVRType, kNvrTypeFallback)
                                                 : tagCode(&ParamCode::getDVRType, "010402");
        const QString hybrid = tagCode(&ParamCode::getHNVRType, "010401");
        codeLists = {{first, english}, {hybrid, english}};
        break;
    }
    case Cvr:
        codeLists = {{tagCode(&ParamCode::getEnglistCVRDevice, "010201")}};
        break;
    case NetworkCamera:
        codeLists = {{tagCode(&ParamCode::getIPCType, "011001")}};
        break;
    case SpeedDome:
        codeLists = {{tagCode(&ParamCode::getEnglistDomeDevice, "010701")}};
        break;
    }

    // A class not named in the switch leaves codeLists empty, so the result is an empty list and
    // true.
    QVector<QString> found;
    for (const QVector<QString> &codes : std::as_const(codeLists)) {
        if (!getDeviceByCodes(deviceClass, codes, found))
            return false;
    }
    deviceTypes = QStringList(found.cbegin(), found.cend());
    return true;
}

} // namespace kiv
