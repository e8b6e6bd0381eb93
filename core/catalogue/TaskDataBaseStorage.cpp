// RAID types, disk bays and the NVR model table.

#include "CatalogueColumns.h"
#include "ParamCode.h"
#include "TaskDataBase.h"

#include <QSqlQuery>
#include <QVariant>

#include <limits>

namespace kiv {

namespace {

/// The LIKE pattern of a tag, or @p fallback when the table lacks the tag.
QString tagPattern(bool (ParamCode::*getter)(ParamCodeItem &), const char *fallback)
{
    // Returns the tag's LIKE pattern rather than its code.
    ParamCodeItem item;
    if ((ParamCode::GetInstance()->*getter)(item))
        return item.likeCode;
    return QLatin1String(fallback);
}

// Only CVRs and NVRs have a RAID tag; any other class gets an empty pattern.
QString raidPattern(int deviceClass)
{
    if (deviceClass == Cvr)
        return tagPattern(&ParamCode::getCVRRAID, "0206%");
    if (deviceClass == Nvr)
        return tagPattern(&ParamCode::getNVRRAID, "1001%");
    return QString();
}

// As raidPattern, for disk bays.
QString bayPattern(int deviceClass)
{
    if (deviceClass == Cvr)
        return tagPattern(&ParamCode::getCVRHDDBay, "0201%");
    if (deviceClass == Nvr)
        return tagPattern(&ParamCode::getNVRHDDBay, "0501%");
    return QString();
}

/// The catalogue's bandwidth figure (Mbps) in Kbps. The figure is read in
/// 64 bits and clamped, so no catalogue text can overflow the product; a
/// negative figure counts as none.
qint64 bandwidthKbps(const QString &figure)
{
    bool ok = false;
    const qint64 mbps = figure.toLongLong(&ok, 10);
    if (!ok || mbps <= 0)
        return 0;
    constexpr qint64 largest = std::numeric_limits<qint64>::max() >> 10;
    // Shifting by 10 multiplies by 1024: "100" gives 102400, while "abc", "0" or "-5" give 0.
    return qMin(mbps, largest) << 10;
}

} // namespace

// Only the first device row whose type and code fit is used, and its code is looked up in the
// parameter table. found is true only when both rows exist, text is written only then, and false
// means a statement failed, so callers must test found before reading text.
bool TaskDataBase::firstParamText(int deviceClass, const QString &deviceType,
                                  const QString &pattern, const char *logName, QString &text,
                                  bool &found)
{
    found = false;
    QSqlQuery rows(m_database);
    const QString rowSql =
        QStringLiteral("select* from %1 where %2 = ? and %3 like ?")
            .arg(m_deviceTables[deviceClass], catalogue::kDeviceType, catalogue::kCode);
    if (!exec(rows, rowSql, {deviceType, pattern}, logName))
        return false;
    if (!rows.next())
        return true;

    QSqlQuery param(m_database);
    const QString paramSql = QStringLiteral("select* from %1 where  %2 = ?")
                                 .arg(m_paramTables[deviceClass], catalogue::kCode);
    if (!exec(param, paramSql, {rows.value(catalogue::kCode).toString()}, nullptr))
        return false;
    if (param.next()) {
        text = param.value(catalogue::kName).toString();
        found = true;
    }
    return true;
}

// Every matching row appends its parameter name to types, which is not cleared first; a code with
// no parameter row adds nothing. The one param query is rerun for each row.
bool TaskDataBase::getRAIDType(int deviceClass, const QString &deviceType, QStringList &types)
{
    if (!isOpen() || !validClass(deviceClass, "getRAIDType"))
        return false;
    QSqlQuery rows(m_database);
    const QString rowSql =
        QStringLiteral("select* from %1 where %2 = ? and %3 like ?")
            .arg(m_deviceTables[deviceClass], catalogue::kDeviceType, catalogue::kCode);
    if (!exec(rows, rowSql, {deviceType, raidPattern(deviceClass)}, "getResolution"))
        return false;

    QSqlQuery param(m_database);
    const QString paramSql = QStringLiteral("select* from %1 where  %2 = ?")
                                 .arg(m_paramTables[deviceClass], catalogue::kCode);
    while (rows.next()) {
        if (!exec(param, paramSql, {rows.value(catalogue::kCode).toString()}, nullptr))
            return false;
        if (param.next())
            types.append(param.value(catalogue::kName).toString());
    }
    return true;
}

bool TaskDataBase::getHDDBayNumber(int deviceClass, const QString &deviceType, int &bays)
{
    if (!isOpen() || !validClass(deviceClass, "getHDDBayNumber"))
        return false;
    QString text;
    bool found = false;
    if (!firstParamText(deviceClass, deviceType, bayPattern(deviceClass), "getSub2Param", text,
                        found))
        return false;
    // When no bay row is found bays keeps its value; a non-numeric text gives 0.
    if (found)
        bays = text.toInt(nullptr, 10);
    return true;
}

// One model per NVR in getDeviceList's order, so the list and its ids follow the language setting.
bool TaskDataBase::getNVRInfo(QList<NvrModel> &models)
{
    if (!isOpen())
        return false;
    QStringList names;
    if (!getDeviceList(Nvr, names))
        return false;

    const QString analogPattern = tagPattern(&ParamCode::getNVRAnalogInputNumber, "0201%");
    const QString bandwidthPattern = tagPattern(&ParamCode::getNVRBandWidth, "0204%");
    const QString netPattern = tagPattern(&ParamCode::getNVRNetInputNumber, "0203%");

    for (int i = 0; i < names.size(); ++i) {
        NvrModel model;
        // The id is the model's position in names.
        model.id = i;
        model.name = names.at(i);

        QString text;
        // Reused across the three look-ups: firstParamText resets found each time and text is read
        // only when found is true, so one look-up's value never leaks into another field.
        bool found = false;
        if (!firstParamText(Nvr, model.name, analogPattern, "getResolution", text, found))
            return false;
        if (found)
            model.analogInputNumber = text.toInt(nullptr, 10);

        if (!firstParamText(Nvr, model.name, bandwidthPattern, "getResolution", text, found))
            return false;
        // Bandwidth goes through bandwidthKbps, while the two input counts are plain decimal
        // numbers, 0 when not numeric.
        if (found)
            model.bandwidth = bandwidthKbps(text);

        if (!firstParamText(Nvr, model.name, netPattern, "getResolution", text, found))
            return false;
        if (found)
            model.netInputNumber = text.toInt(nullptr, 10);

        models.append(model);
    }
    return true;
}

} // namespace kiv
