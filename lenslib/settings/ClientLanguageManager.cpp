/*
 * Builds the library's four languages when the manager is first created and keeps each one whose
 * required catalogues load, each with three translators of its own. Which language is in force is
 * worked out on every call from the "Translator" and "VersionType" entries of the settings
 * manager, so settings should be loaded before asking. A missing or non-numeric entry counts as 0.
 * The manager owns its properties and each property owns its translators, so clear() and the
 * destructor free both.
 */
#include "ClientLanguageManager.h"

#include "ClientConfig.h"
#include "ClientConfigManager.h"
#include "ClientLanguageProperty.h"
#include "TextTools.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTranslator>

namespace {

// Loads exactly the named catalogue. QTranslator::load would otherwise try
// shortened names ("qt_zh.qm", "qt.qm") and could pick up another file.
bool loadCatalogue(QTranslator *translator, const QString &relative)
{
    const QString path = pendrik::translationsBase() + relative;
    // A missing file, or a folder of that name, fails here before the translator is asked.
    if (!QFileInfo(path).isFile())
        return false;
    return translator->load(path);
}

int settingValue(int key)
{
    const ClientConfig *config = ClientConfigManager::instance()->getConfig(key);
    if (!config)
        return 0;
    bool ok = false;
    // "2" gives 2; "abc" fails to parse, and so does an empty value, and both give 0.
    const int value = config->getValue().toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

ClientLanguageManager *ClientLanguageManager::instance()
{
    return pendrik::libraryInstance<ClientLanguageManager>();
}

ClientLanguageManager::ClientLanguageManager()
{
    loadLanguages();
}

ClientLanguageManager::~ClientLanguageManager()
{
    clear();
}

void ClientLanguageManager::loadLanguages()
{
    // Ids go in ascending order, so the list keeps that order for the ones that load.
    for (int id = 0; id < 4; ++id)
        loadLanguage(id);
}

bool ClientLanguageManager::loadLanguage(int id)
{
    // Checked before anything is allocated, and it keeps images[id] below in bounds.
    if (id < 0 || id > 3)
        return false;

    auto *property = new ClientLanguageProperty(id);
    auto *app = new QTranslator;
    auto *qt = new QTranslator;
    auto *toolkit = new QTranslator;
    property->setTranslators(app, qt, toolkit);

    bool loaded = true;
    const bool chinese = id == 1 || id == 3;
    if (chinese) {
        // For Chinese the application and Qt catalogues are required; the toolkit result is
        // ignored, so a missing toolkit catalogue still keeps the language.
        loaded = loadCatalogue(app, QStringLiteral("translations/Pendrik_zh.qm"));
        if (loaded)
            loaded = loadCatalogue(qt, QStringLiteral("translations/qt_zh_CN.qm"));
        if (loaded) {
            loadCatalogue(toolkit, QStringLiteral("translations/KavrinGUIToolkit_zh.qm"));
            property->setLocale(QLocale(QLocale::Chinese, QLocale::China));
        }
    } else {
        // English results are all ignored, so ids 0 and 2 are always kept, even with no catalogue
        // found.
        loadCatalogue(app, QStringLiteral("translations/Pendrik_en.qm"));
        loadCatalogue(toolkit, QStringLiteral("translations/KavrinGUIToolkit_en.qm"));
        property->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    if (!loaded) {
        // The property's destructor also deletes the three translators made above.
        delete property;
        return false;
    }
    static const char *const images[] = {
        ":images/Loading_bg_English.png", ":images/Loading_bg_Chinese.png",
        ":images/Loading_bg_English_Zorv.png", ":images/Loading_bg_Chinese_Zorv.png"};
    // Pictures need a GUI application; a console process gets none.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        property->setLoadingImage(QPixmap(QString::fromLatin1(images[id])));
    // Calling loadLanguage again for an id appends a second property; propertyById, and so
    // currentProperty, keep using the first.
    m_properties.append(property);
    return true;
}

ClientLanguageProperty *ClientLanguageManager::propertyById(int id) const
{
    for (ClientLanguageProperty *property : m_properties) {
        if (property->id() == id)
            return property;
    }
    return nullptr;
}

// Translator 0 with VersionType 1 gives 0, with 0 or missing gives 2; Translator 1 gives 1 or 3
// the same way. Any other value is returned as is: 7 matches no language, and currentProperty then
// falls back to 0.
int ClientLanguageManager::configuredLanguageId()
{
    const int translator = settingValue(ClientConfigManager::TranslatorKey);
    const int versionType = settingValue(ClientConfigManager::VersionTypeKey);
    if (translator == 0)
        return versionType != 0 ? 0 : 2;
    if (translator == 1)
        return versionType != 0 ? 1 : 3;
    return translator;
}

ClientLanguageProperty *ClientLanguageManager::currentProperty() const
{
    if (ClientLanguageProperty *property = propertyById(configuredLanguageId()))
        return property;
    // After clear() this finds nothing as well, and the result is null.
    return propertyById(0);
}

void ClientLanguageManager::clear()
{
    qDeleteAll(m_properties);
    m_properties.clear();
}
