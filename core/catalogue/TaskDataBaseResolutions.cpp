// Resolution and frame-rate caches, each filled once when first asked, and
// the look-ups answered from them.

#include "CatalogueColumns.h"
#include "CoreLogging.h"
#include "ParamCode.h"
#include "TaskDataBase.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace kiv {

// The outputs are written only after every check passes, so on false they keep what the caller
// had. Traced: "50Hz:25fps(1920x1080)" splits into "50Hz" and "25fps(1920x1080)", then into
// "25fps" and "1920x1080)"; the rate loses its last three characters to give "25", the name loses
// its last one to give "1920x1080", and the slot is 0.
bool TaskDataBase::parseResolutionText(const QString &text, int &slot, QString &resolution,
                                       QString &frameRate)
{
    // "50Hz:25fps(1920x1080)": standard, frame rate with a three-character
    // unit, resolution in parentheses.
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return false;
    const QStringList rest = parts.at(1).split(QLatin1Char('('), Qt::KeepEmptyParts);
    if (rest.size() != 2)
        return false;
    const QString rate = rest.at(0).trimmed();
    if (rate.size() < 3)
        return false;
    QString name = rest.at(1).trimmed();
    name.chop(1); // the closing parenthesis
    if (name.isEmpty())
        return false;
    // Only the trimmed text "50Hz" gives slot 0; any other standard text gives slot 1.
    slot = parts.at(0).trimmed() == QLatin1String("50Hz") ? 0 : 1;
    frameRate = rate.chopped(3);
    resolution = name;
    return true;
}

// The flag is set before the load and the load's result is dropped, so each kind is loaded at most
// once: a load that fails or stops part way is not tried again, and later look-ups answer from
// whatever it filled.
void TaskDataBase::ensureCache(CacheKind kind)
{
    if (m_cacheFilled[kind])
        return;
    m_cacheFilled[kind] = true;
    (void)loadCache(kind);
}

// Reads the device rows of the kind's class whose codes fall under its heading, takes each code's
// parameter text and files it by device type into the kind's cache. Returns false when the
// database is closed or a statement fails; rows filed before a failure stay cached.
bool TaskDataBase::loadCache(CacheKind kind)
{
    if (!isOpen())
        return false;

    DeviceClass deviceClass = NetworkCamera;
    const char *fallbackPattern = "";
    const char *fallbackHeading = "";
    bool (ParamCode::*getter)(ParamCodeItem &) = nullptr;
    switch (kind) {
    case IpcResolutions:
        deviceClass = NetworkCamera;
        fallbackPattern = "0415%";
        fallbackHeading = "041500";
        getter = &ParamCode::getIPCResolution;
        break;
    case DomeResolutions:
        deviceClass = SpeedDome;
        fallbackPattern = "0602%";
        fallbackHeading = "060200";
        getter = &ParamCode::getDomeResolution;
        break;
    case DvrResolutions:
        deviceClass = Dvr;
        fallbackPattern = "0402%";
        fallbackHeading = "040200";
        getter = &ParamCode::getDVRResolution;
        break;
    case DvrFrameRates:
        deviceClass = Dvr;
        fallbackPattern = "0403%";
        fallbackHeading = "040300";
        getter = &ParamCode::getDVRFrameRate;
        break;
    case CacheKinds:
        return false;
    }

    QString pattern = QLatin1String(fallbackPattern);
    QString heading = QLatin1String(fallbackHeading);
    ParamCodeItem item;
    // When the singleton has the tag, its LIKE pattern selects the rows and its own code becomes
    // the heading left out, replacing both fallbacks.
    if ((ParamCode::GetInstance()->*getter)(item)) {
        pattern = item.likeCode;
        heading = item.code;
    }

    QSqlQuery rows(m_database);
    // With the IPC fallbacks, "041501" matches "0415%" and is kept, while "041500" matches too but
    // the != test drops it.
    const QString rowSql = QStringLiteral("select* from %1 where %2 like ? and %2 !=  ?")
                               .arg(m_deviceTables[deviceClass], catalogue::kCode);
    if (!exec(rows, rowSql, {pattern, heading}, "getResolution"))
        return false;

    // Every model of a class shares the same few codes: each code's text is
    // looked up, and read, once, by one statement compiled once, not once per
    // row.
    const QString paramSql = QStringLiteral("select* from %1 where  %2 = ?")
                                 .arg(m_paramTables[deviceClass], catalogue::kCode);
    QSqlQuery param(m_database);
    param.setForwardOnly(true);
    // Prepared once and only rebound and run for each new code below; a failed prepare ends the
    // load with false.
    if (!param.prepare(paramSql))
        return false;
    // What one code yields, kept in texts so a code met on many rows costs one statement; a code
    // with no parameter row is kept too, with found false, and skipped each time it reappears.
    struct CodeText
    {
        bool found = false;
        QString text;
        // A resolution text, split.
        bool parsed = false;
        int slot = 0;
        QString resolution;
        QString frameRate;
    };
    QHash<QString, CodeText> texts;
    const int typeColumn = rows.record().indexOf(catalogue::kDeviceType);
    const int codeColumn = rows.record().indexOf(catalogue::kCode);
    while (rows.next()) {
        const QString deviceType = rows.value(typeColumn).toString();
        const QString code = rows.value(codeColumn).toString();
        auto known = texts.constFind(code);
        if (known == texts.cend()) {
            param.bindValue(0, code);
            if (!param.exec())
                return false;
            CodeText read;
            read.found = param.next();
            if (read.found)
                read.text = param.value(catalogue::kName).toString();
            // Only the two resolution kinds split the text; DVR kinds file it whole.
            if (read.found && (kind == IpcResolutions || kind == DomeResolutions))
                read.parsed =
                    parseResolutionText(read.text, read.slot, read.resolution, read.frameRate);
            // Releases the result so the prepared statement can run again with the next binding.
            param.finish();
            known = texts.insert(code, read);
        }
        if (!known->found)
            continue;
        const QString &text = known->text;

        switch (kind) {
        case IpcResolutions:
        case DomeResolutions: {
            if (!known->parsed) {
                // An unset slot or an empty resolution would become the
                // stream editor's default choice.
                qCDebug(lcCore).noquote()
                    << QStringLiteral("qeb TaskDataBase::getResolution drops ") + deviceType +
                           QStringLiteral(" ") + code + QStringLiteral(" \"") + text +
                           QStringLiteral("\"");
                break;
            }
            auto &cache = kind == IpcResolutions ? m_ipcResolutions : m_domeResolutions;
            // Resolution maps to frame rate: a later row with the same resolution for the same
            // type and slot replaces the frame rate stored before.
            cache[known->slot][deviceType].insert(known->resolution, known->frameRate);
            break;
        }
        case DvrResolutions: {
            // DVR resolutions have no standard slot; each text is listed once per type, in the
            // order first met.
            QStringList &list = m_dvrResolutions[deviceType];
            if (!list.contains(text))
                list.append(text);
            break;
        }
        case DvrFrameRates: {
            // A text containing "30" goes to slot 1, any other to slot 0: "30fps" lands in 1,
            // "25fps" in 0.
            const int slot = text.contains(QLatin1String("30")) ? 1 : 0;
            QStringList &list = m_dvrFrameRates[slot][deviceType];
            if (!list.contains(text))
                list.append(text);
            break;
        }
        case CacheKinds:
            break;
        }
    }
    return true;
}

// Loads the IPC cache on first use; returns false when the type has no entry in the standard's
// slot, otherwise replaces maps with a one-element list holding that type's
// resolution-to-frame-rate map.
bool TaskDataBase::getIPCResolution(const QString &deviceType, int standard,
                                    QList<QMap<QString, QString>> &maps)
{
    if (!isOpen())
        return false;
    ensureCache(IpcResolutions);
    const auto &cache = m_ipcResolutions[standardSlot(standard)];
    const auto it = cache.constFind(deviceType);
    if (it == cache.cend())
        return false;
    maps = {it.value()};
    return true;
}

bool TaskDataBase::getDomeResolution(const QString &deviceType, int standard,
                                     QList<QMap<QString, QString>> &maps)
{
    if (!isOpen())
        return false;
    ensureCache(DomeResolutions);
    const auto &cache = m_domeResolutions[standardSlot(standard)];
    const auto it = cache.constFind(deviceType);
    if (it == cache.cend())
        return false;
    maps = {it.value()};
    return true;
}

// The type's list in first-met order; false when the type has none, including after a failed load.
bool TaskDataBase::getDVRResolution(const QString &deviceType, QStringList &resolutions)
{
    if (!isOpen())
        return false;
    ensureCache(DvrResolutions);
    const auto it = m_dvrResolutions.constFind(deviceType);
    if (it == m_dvrResolutions.cend())
        return false;
    resolutions = it.value();
    return true;
}

// Frame-rate texts of the standard's slot, as split by the "30" test in loadCache.
bool TaskDataBase::getDVRFrameRate(const QString &deviceType, int standard, QStringList &frameRates)
{
    if (!isOpen())
        return false;
    ensureCache(DvrFrameRates);
    const auto &cache = m_dvrFrameRates[standardSlot(standard)];
    const auto it = cache.constFind(deviceType);
    if (it == cache.cend())
        return false;
    frameRates = it.value();
    return true;
}

} // namespace kiv
