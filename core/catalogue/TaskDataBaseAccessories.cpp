// Accessory types (stands, shields, lenses) of a model and device-code tests.

#include "CatalogueColumns.h"
#include "ParamCode.h"
#include "TaskDataBase.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace kiv {

// Chooses the class, code pattern and ParamCode getter for the kind. Finds the model's device rows
// whose code matches the pattern, then looks up each row's code in the parameter table and appends
// that row's name; a code without a parameter row adds nothing.
bool TaskDataBase::accessoryTypes(AccessoryKind kind, const QString &deviceType,
                                  QVector<QString> &types)
{
    // Checked before any work, so a closed catalogue returns false without a debug line.
    if (!isOpen())
        return false;

    // Every kind but DomeStand reads the network-camera tables.
    DeviceClass deviceClass = NetworkCamera;
    const char *fallbackPattern = "";
    bool (ParamCode::*getter)(ParamCodeItem &) = nullptr;
    switch (kind) {
    case IpcStand:
        fallbackPattern = "0102%";
        getter = &ParamCode::getIPCStand;
        break;
    case DomeStand:
        deviceClass = SpeedDome;
        fallbackPattern = "0103%";
        getter = &ParamCode::getDomeStand;
        break;
    case IpcShield:
        fallbackPattern = "0104%";
        getter = &ParamCode::getIPCShield;
        break;
    case IpcLens:
        fallbackPattern = "0103%";
        getter = &ParamCode::getIPCLens;
        break;
    }

    // The pattern ParamCode gives replaces the fixed one only when its getter returns true;
    // otherwise the fixed LIKE prefix applies, so "0102%" matches every code beginning with 0102.
    QString pattern = QLatin1String(fallbackPattern);
    ParamCodeItem item;
    if ((ParamCode::GetInstance()->*getter)(item))
        pattern = item.likeCode;

    QSqlQuery rows(m_database);
    const QString rowSql =
        QStringLiteral("select* from %1 where %2 = ? and %3 like ?")
            .arg(m_deviceTables[deviceClass], catalogue::kDeviceType, catalogue::kCode);
    if (!exec(rows, rowSql, {deviceType, pattern}, "getResolution"))
        return false;

    const QString paramSql = QStringLiteral("select* from %1 where  %2 = ?")
                                 .arg(m_paramTables[deviceClass], catalogue::kCode);
    QSqlQuery param(m_database);
    while (rows.next()) {
        // With no log name, a failure of this per-row statement writes no debug line; it still
        // returns false, and the types appended before it stay in the list.
        if (!exec(param, paramSql, {rows.value(catalogue::kCode).toString()}, nullptr))
            return false;
        // Only the first parameter row of a code is used.
        if (param.next())
            types.append(param.value(catalogue::kName).toString());
    }
    return true;
}

bool TaskDataBase::getIPCStand(const QString &deviceType, QVector<QString> &types)
{
    return accessoryTypes(IpcStand, deviceType, types);
}

bool TaskDataBase::getDomeStand(const QString &deviceType, QVector<QString> &types)
{
    return accessoryTypes(DomeStand, deviceType, types);
}

bool TaskDataBase::getIPCShield(const QString &deviceType, QVector<QString> &types)
{
    return accessoryTypes(IpcShield, deviceType, types);
}

bool TaskDataBase::getIPCLens(const QString &deviceType, QVector<QString> &types)
{
    return accessoryTypes(IpcLens, deviceType, types);
}

bool TaskDataBase::isDeviceCode(int deviceClass, const QString &deviceType, const QString &code)
{
    if (!isOpen() || !validClass(deviceClass, "isDeviceCode"))
        return false;
    QSqlQuery query(m_database);
    const QString sql =
        QStringLiteral("select* from %1 where %2 = ? and %3 = ?")
            .arg(m_deviceTables[deviceClass], catalogue::kDeviceType, catalogue::kCode);
    if (!exec(query, sql, {deviceType, code}, "isDeviceCode"))
        return false;
    // One row is enough; model and code must both match exactly, not by pattern.
    return query.next();
}

bool TaskDataBase::getDeviceByCodesOrdered(int deviceClass, const QVector<QString> &codes,
                                           QVector<QString> &deviceTypes)
{
    if (!isOpen() || !validClass(deviceClass, "getDeviceByCodesOrdered"))
        return false;
    const QString sql = QStringLiteral("select* from %1 where %2 = ?")
                            .arg(m_deviceTables[deviceClass], catalogue::kCode);
    // Seeding the set with what the list already holds keeps any model from being appended twice,
    // whether it came from an earlier call or another code.
    QSet<QString> listed(deviceTypes.cbegin(), deviceTypes.cend());
    // Codes are queried one by one in the given order, so models come out grouped under the first
    // code that carries them.
    for (const QString &code : codes) {
        QSqlQuery query(m_database);
        if (!exec(query, sql, {code}, "getSub2Param"))
            return false;
        // Found by name once, not again on every row.
        const int typeColumn = query.record().indexOf(catalogue::kDeviceType);
        while (query.next()) {
            const QString deviceType = query.value(typeColumn).toString();
            if (!listed.contains(deviceType)) {
                listed.insert(deviceType);
                deviceTypes.append(deviceType);
            }
        }
    }
    return true;
}

bool TaskDataBase::hasCodeGroup(int deviceClass, const QString &deviceType)
{
    if (!isOpen() || !validClass(deviceClass, "hasCodeGroup"))
        return false;
    // Only network cameras and speed domes get a pattern here.
    QString pattern;
    if (deviceClass == NetworkCamera)
        pattern = QStringLiteral("0410%");
    else if (deviceClass == SpeedDome)
        pattern = QStringLiteral("0604%");
    QSqlQuery query(m_database);
    const QString sql =
        QStringLiteral("select* from %1 where %2 = ? and %3 like ?")
            .arg(m_deviceTables[deviceClass], catalogue::kDeviceType, catalogue::kCode);
    if (!exec(query, sql, {deviceType, pattern}, "isDeviceCode"))
        return false;
    // True as soon as one row matches; the rows themselves are not read.
    return query.next();
}

} // namespace kiv
