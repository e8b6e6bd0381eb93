/*
 * Sets the library up in a fixed order: add the plug-in path, read Setup.xml into the settings
 * manager, install the chosen language's translators, then apply the skin. The order matters
 * because both the language choice and the skin name come from the settings read first.
 * setUpLibrary runs the sequence once per process under a mutex.
 */
#include "LibrarySetup.h"

#include "ClientConfig.h"
#include "ClientConfigManager.h"
#include "ClientLanguageManager.h"
#include "ClientLanguageProperty.h"
#include "PendrikLogging.h"
#include "SkinLoader.h"
#include "TextTools.h"

#include <ktl.h>

#include <QCoreApplication>

namespace pendrik {

bool loadLibrarySettings()
{
    // A failed load is not acted on here; the language and skin steps then see whatever entries
    // exist.
    return ClientConfigManager::instance()->load(absolutePath(QStringLiteral("Setup.xml")));
}

void installLibraryTranslators()
{
    const ClientLanguageProperty *property = ClientLanguageManager::instance()->currentProperty();
    if (!property)
        return;
    // Qt searches the most recently installed translator first, so the toolkit catalogue wins
    // where texts overlap.
    for (QTranslator *translator :
         {property->appTranslator(), property->qtTranslator(), property->toolkitTranslator()}) {
        if (translator)
            QCoreApplication::installTranslator(translator);
    }
}

bool loadLibrarySkin()
{
    const ClientConfig *skin =
        ClientConfigManager::instance()->getConfig(ClientConfigManager::SkinKey);
    if (!skin) {
        qCDebug(lcPendrik) << "cannot find skin!!!!!!!!";
        return false;
    }
    qCDebug(lcPendrik) << "find skin!!!!!!!!";
    const bool applied =
        loadSkinPlugin(skin->getValue(), appDirWithSlash() + QStringLiteral("plugins/skins"));
    if (!applied)
        qCDebug(lcPendrik).noquote()
            << "skin" << skin->getValue() << "not applied; keeping Qt's style";
    return applied;
}

bool setUpLibrary()
{
    static KTL_Mutex mutex;
    static bool done = false;
    KTL_Guard guard(mutex);
    if (done)
        return false;
    // Set before the work, so a step that fails is not retried and later callers, who wait on the
    // lock, get false.
    done = true;

    // Settings and translators go in once per process: a second install
    // would stack the same catalogues again on every open.
    QCoreApplication::addLibraryPath(appDirWithSlash() + QStringLiteral("plugins"));
    loadLibrarySettings();
    installLibraryTranslators();
    loadLibrarySkin();
    return true;
}

} // namespace pendrik
