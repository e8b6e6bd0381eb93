// Parameter trees, models by code and a model's full parameter sheet.

#include "TaskDataBase.h"

#include "CatalogueColumns.h"
#include "CoreLogging.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <string>
#include <string_view>

namespace kiv {

namespace {

/// The places of a parameter row's columns in a statement's rows, found by
/// name once: a statement that reads many rows does not look each column up
/// by name again on every one.
struct ParamColumns
{
    explicit ParamColumns(const QSqlQuery &query)
        : name(query.record().indexOf(catalogue::kName)),
          code(query.record().indexOf(catalogue::kCode)),
          type(query.record().indexOf(catalogue::kType)),
          unit(query.record().indexOf(catalogue::kUnit)),
          upperUnit(query.record().indexOf(catalogue::kUpperUnit))
    {
    }
    int name;
    int code;
    int type;
    int unit;
    int upperUnit;
};

ParamItem paramItemFromRow(const QSqlQuery &query, const ParamColumns &columns)
{
    ParamItem item;
    item.text = query.value(columns.name).toString();
    item.code = query.value(columns.code).toString();
    item.kind = query.value(columns.type).toString().toInt(nullptr, 10);
    item.unit = query.value(columns.unit).toString();
    item.upperUnit = query.value(columns.upperUnit).toString();
    return item;
}

// The rows under a heading or a group, that row itself left out. The debug
// lines show the statement without a blank before "and", as it always read.
QString groupStatement(const QString &table)
{
    return QStringLiteral("select* from %1 where %2 like ? and %2 != ?")
        .arg(table, catalogue::kCode);
}

QString groupStatementShown(const QString &table)
{
    return QStringLiteral("select* from %1 where %2 like ?and %2 != ?")
        .arg(table, catalogue::kCode);
}

char32_t asciiLower(char32_t c)
{
    return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
}

/// Whether @p text matches @p pattern as SQLite's LIKE matches them: '%' any
/// run of characters, '_' any one, and ASCII letters in either case.
bool likeMatches(const std::u32string_view text, const std::u32string_view pattern)
{
    size_t t = 0;
    size_t p = 0;
    // Where the last '%' stood, and the text it was tried against: a
    // mismatch after it lets it take one character more.
    size_t starP = std::u32string_view::npos;
    size_t starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == U'%') {
            starP = ++p;
            starT = t;
        } else if (p < pattern.size() &&
                   (pattern[p] == U'_' || asciiLower(pattern[p]) == asciiLower(text[t]))) {
            ++p;
            ++t;
        } else if (starP != std::u32string_view::npos) {
            p = starP;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'%')
        ++p;
    return p == pattern.size();
}

std::u32string characters(const QString &text)
{
    const QList<uint> units = text.toUcs4();
    return std::u32string(units.cbegin(), units.cend());
}

/// One row of a parameter table as the tree statement reads it.
struct ParamRow
{
    ParamItem item;
    std::u32string code;
    bool hasCode = false;
};

/// Whether the row passes "code like @p pattern", and "code != @p other"
/// when given.
bool rowMatches(const ParamRow &row, const std::u32string &pattern, const QString *other)
{
    return row.hasCode && (!other || row.item.code != *other) && likeMatches(row.code, pattern);
}

} // namespace

bool TaskDataBase::getMainParam(int deviceClass, QMap<QString, QString> &codeToText)
{
    if (!m_opened || !validClass(deviceClass, "getMainParam"))
        return false;
    QSqlQuery query(m_database);
    // The pattern, with its '%', is added after arg(), out of reach of its
    // place markers.
    const QString sql = QStringLiteral("select* from %1 where %2")
                            .arg(m_paramTables[deviceClass], catalogue::kCode) +
                        QStringLiteral(" like '%0000'");
    if (!exec(query, sql, {}, "getMainParam"))
        return false;
    while (query.next())
        codeToText.insert(query.value(catalogue::kCode).toString(),
                          query.value(catalogue::kName).toString());
    return true;
}

bool TaskDataBase::getSub1Param(int deviceClass, const QString &headingCode,
                                QMap<QString, QString> &codeToText)
{
    if (!m_opened || !validClass(deviceClass, "getSub1Param"))
        return false;
    QSqlQuery query(m_database);
    const QString table = m_paramTables[deviceClass];
    const QString pattern = headingCode.left(2) + QStringLiteral("%00");
    if (!exec(query, groupStatement(table), {pattern, headingCode}, "getSub1Param",
              groupStatementShown(table)))
        return false;
    while (query.next())
        codeToText.insert(query.value(catalogue::kCode).toString(),
                          query.value(catalogue::kName).toString());
    return true;
}

bool TaskDataBase::getSub2Param(int deviceClass, const QString &groupCode,
                                QVector<ParamItem> &items)
{
    if (!m_opened || !validClass(deviceClass, "getSub2Param"))
        return false;
    QSqlQuery query(m_database);
    const QString table = m_paramTables[deviceClass];
    const QString pattern = groupCode.left(4) + QStringLiteral("%");
    if (!exec(query, groupStatement(table), {pattern, groupCode}, "getSub2Param",
              groupStatementShown(table)))
        return false;
    const ParamColumns columns(query);
    while (query.next())
        items.append(paramItemFromRow(query, columns));
    return true;
}

bool TaskDataBase::getParamTree(int deviceClass, QVector<ParamHeading> &headings)
{
    if (!m_opened || !validClass(deviceClass, "getParamTree"))
        return false;
    QSqlQuery query(m_database);
    if (!exec(query, QStringLiteral("select* from %1").arg(m_paramTables[deviceClass]), {},
              "getParamTree"))
        return false;
    // The rows in table order, as each of the three statements reads them;
    // a row without a code is matched by none of their patterns.
    QVector<ParamRow> rows;
    const ParamColumns columns(query);
    while (query.next()) {
        ParamRow row;
        row.item = paramItemFromRow(query, columns);
        row.hasCode = !query.value(columns.code).isNull();
        row.code = characters(row.item.code);
        rows.append(row);
    }

    // Each map by code, a later row with the same code taking its place.
    const auto byCode = [&rows](const std::u32string &pattern, const QString *other) {
        QMap<QString, QString> found;
        for (const ParamRow &row : std::as_const(rows)) {
            if (rowMatches(row, pattern, other))
                found.insert(row.item.code, row.item.text);
        }
        return found;
    };
    const QMap<QString, QString> headingTexts = byCode(U"%0000", nullptr);
    headings.clear();
    for (auto heading = headingTexts.cbegin(); heading != headingTexts.cend(); ++heading) {
        ParamHeading branch{heading.key(), heading.value(), {}};
        const QMap<QString, QString> groupTexts =
            byCode(characters(heading.key().left(2) + QStringLiteral("%00")), &heading.key());
        for (auto group = groupTexts.cbegin(); group != groupTexts.cend(); ++group) {
            ParamGroup leaf{group.key(), group.value(), {}};
            const std::u32string pattern = characters(group.key().left(4) + QStringLiteral("%"));
            for (const ParamRow &row : std::as_const(rows)) {
                if (rowMatches(row, pattern, &group.key()))
                    leaf.values.append(row.item);
            }
            branch.groups.append(leaf);
        }
        headings.append(branch);
    }
    return true;
}

bool TaskDataBase::getDeviceByCodes(int deviceClass, const QVector<QString> &codes,
                                    QVector<QString> &deviceTypes)
{
    if (!m_opened || !validClass(deviceClass, "getDeviceByCodes"))
        return false;
    // QMap walks its keys in ascending order: the result comes sorted by name.
    QMap<QString, int> counts;
    const QString sql = QStringLiteral("select* from %1 where %2 = ?")
                            .arg(m_deviceTables[deviceClass], catalogue::kCode);
    for (const QString &code : codes) {
        qCDebug(lcCatalogue).noquote() << QStringLiteral("qeb test sql: ") + sqlText(sql, {code});
        QSqlQuery query(m_database);
        if (!exec(query, sql, {code}, "getSub2Param"))
            return false;
        // Found by name once, not again on every row.
        const int typeColumn = query.record().indexOf(catalogue::kDeviceType);
        while (query.next())
            ++counts[query.value(typeColumn).toString()];
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() == codes.size())
            deviceTypes.append(it.key());
    }
    return true;
}

bool TaskDataBase::getDeviceTypesOfCode(int deviceClass, const QString &code,
                                        QSet<QString> &deviceTypes)
{
    if (!m_opened || !validClass(deviceClass, "getDeviceTypesOfCode"))
        return false;
    const QString sql = QStringLiteral("select* from %1 where %2 = ?")
                            .arg(m_deviceTables[deviceClass], catalogue::kCode);
    qCDebug(lcCatalogue).noquote() << QStringLiteral("qeb test sql: ") + sqlText(sql, {code});
    QSqlQuery query(m_database);
    if (!exec(query, sql, {code}, "getSub2Param"))
        return false;
    while (query.next())
        deviceTypes.insert(query.value(catalogue::kDeviceType).toString());
    return true;
}

bool TaskDataBase::getDeviceAllParam(int deviceClass, const QString &deviceType, ParamSheet &sheet,
                                     QVector<QString> &headingOrder)
{
    if (!m_opened || !validClass(deviceClass, "getDeviceAllParam"))
        return false;

    QSqlQuery devices(m_database);
    const QString deviceSql =
        QStringLiteral("select* from %1 where %2 = ? order by %3")
            .arg(m_deviceTables[deviceClass], catalogue::kDeviceType, catalogue::kCode);
    if (!exec(devices, deviceSql, {deviceType}, "getDeviceAllParam"))
        return false;

    const QString paramSql = QStringLiteral("select* from %1 where  %2 = ? order by %2")
                                 .arg(m_paramTables[deviceClass], catalogue::kCode);
    QSqlQuery param(m_database);
    // The first parameter row of a code; false when the statement fails.
    auto lookUp = [&](const QString &code, bool &found) {
        found = false;
        if (!exec(param, paramSql, {code}, "getDeviceAllParam"))
            return false;
        found = param.next();
        return true;
    };

    while (devices.next()) {
        const QString code = devices.value(catalogue::kCode).toString();
        bool found = false;

        if (!lookUp(code, found))
            return false;
        if (!found) {
            qCDebug(lcCore).noquote()
                << QStringLiteral("qeb TaskDataBase::getDeviceAllParam has no row for ") + code;
            continue;
        }
        const ParamItem item = paramItemFromRow(param, ParamColumns(param));

        const QString groupCode = code.left(code.size() - 2) + QStringLiteral("00");
        if (!lookUp(groupCode, found))
            return false;
        if (!found) {
            qCDebug(lcCore).noquote()
                << QStringLiteral("qeb TaskDataBase::getDeviceAllParam has no row for ") +
                       groupCode;
            continue;
        }
        const QString groupText = param.value(catalogue::kName).toString();
        const QString groupRowCode = param.value(catalogue::kCode).toString();

        const QString headingCode =
            groupRowCode.left(groupRowCode.size() - 4) + QStringLiteral("0000");
        if (!lookUp(headingCode, found))
            return false;
        if (!found) {
            qCDebug(lcCore).noquote()
                << QStringLiteral("qeb TaskDataBase::getDeviceAllParam has no row for ") +
                       headingCode;
            continue;
        }
        const QString headingText = param.value(catalogue::kName).toString();

        auto heading = sheet.find(headingText);
        if (heading == sheet.end()) {
            heading = sheet.insert(headingText, {});
            headingOrder.append(headingText);
        }
        (*heading)[groupText].append(item);
    }
    return true;
}

} // namespace kiv
