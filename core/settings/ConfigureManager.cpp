/*
 * Holds the settings of one settings file as name and value pairs allocated on the heap and owned
 * here, and writes single values back through the toolkit's settings file. load replaces them all
 * and records the path that later writes go to. The typed getters all go through find, which maps
 * a key index to its tag and returns the first entry with that name. setValue changes the file
 * first and memory only afterwards, so memory never holds a value the file lacks.
 */
#include "ConfigureManager.h"

#include <SettingsFile.h>

namespace kiv {

ConfigureManager::~ConfigureManager()
{
    clear();
}

bool ConfigureManager::load(const QString &path)
{
    // A failed load must not leave the settings of an earlier file behind.
    clear();

    const KavrinGUIToolkit::CSettingsFile file(path);
    // Kept for problem() on success and failure alike; a failed load keeps m_filePath from the
    // last successful one, so setValue still writes there.
    m_problem = file.Problem();
    if (m_problem != XmlFileProblem::None)
        return false;
    m_filePath = path;
    for (const KavrinGUIToolkit::CSettingsFile::Setting &setting : file.Settings()) {
        auto *entry = new Configure;
        entry->setName(setting.name);
        entry->setValue(setting.value);
        m_entries.append(entry);
    }
    return true;
}

Configure *ConfigureManager::find(int key) const
{
    const QString tag = keyName(key);
    if (tag.isEmpty())
        return nullptr;
    for (Configure *entry : m_entries) {
        if (entry->name() == tag)
            return entry;
    }
    return nullptr;
}

QString ConfigureManager::keyName(int key)
{
    switch (key) {
    case KeyTranslator:
        return QStringLiteral("Translator");
    case KeyLanguages:
        return QStringLiteral("Languages");
    case KeyLogLevel:
        return QStringLiteral("LogLevel");
    case KeyVersionType:
        return QStringLiteral("VersionType");
    case KeyThread:
        return QStringLiteral("Thread");
    case KeyLogSaveDay:
        return QStringLiteral("LogSaveDay");
    case KeySkin:
        return QStringLiteral("Skin");
    default:
        return QString();
    }
}

unsigned int ConfigureManager::translator() const
{
    const Configure *entry = find(KeyTranslator);
    // Without an ok flag, a non-numeric text converts to 0, the same as a missing key.
    return entry ? entry->value().toUInt(nullptr, 10) : 0u;
}

int ConfigureManager::intValue(int key) const
{
    const Configure *entry = find(key);
    // A stored "-1" cannot be told from a missing key.
    return entry ? entry->value().toInt(nullptr, 10) : -1;
}

int ConfigureManager::versionType() const
{
    const int value = intValue(KeyVersionType);
    // Missing or "-1" gives 1; "abc" gives 0; "2" gives 2.
    return value == -1 ? 1 : value;
}

int ConfigureManager::thread() const
{
    return intValue(KeyThread);
}

int ConfigureManager::logSaveDay() const
{
    return intValue(KeyLogSaveDay);
}

QList<unsigned int> ConfigureManager::languages() const
{
    QList<unsigned int> result;
    const Configure *entry = find(KeyLanguages);
    if (!entry)
        return result;
    // KeepEmptyParts keeps positions: "1,,3" gives 1, 0, 3, and an empty value gives a single 0.
    const QStringList parts = entry->value().split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (const QString &part : parts)
        result.append(part.toUInt(nullptr, 10));
    return result;
}

void ConfigureManager::clear()
{
    qDeleteAll(m_entries);
    m_entries.clear();
}

bool ConfigureManager::setValue(int key, const QString &value)
{
    if (m_filePath.isEmpty())
        return false;
    const QString tag = keyName(key);
    if (tag.isEmpty())
        return false;

    KavrinGUIToolkit::CSettingsFile file(m_filePath);
    if (!file.WriteValue(tag, value))
        return false;
    // Memory follows the file only once the file holds the new value.
    if (Configure *entry = find(key))
        entry->setValue(value);
    return true;
}

} // namespace kiv
