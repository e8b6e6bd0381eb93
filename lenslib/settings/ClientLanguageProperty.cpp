/*
 * Holds one language's data and owns its translators, deleting at destruction only those still
 * alive.
 */
#include "ClientLanguageProperty.h"

ClientLanguageProperty::ClientLanguageProperty(int id) : m_id(id)
{
}

ClientLanguageProperty::~ClientLanguageProperty()
{
    // data() is null for a translator already destroyed, and deleting null does nothing.
    delete m_appTranslator.data();
    delete m_qtTranslator.data();
    delete m_toolkitTranslator.data();
}

void ClientLanguageProperty::setTranslators(QTranslator *app, QTranslator *qt, QTranslator *toolkit)
{
    m_appTranslator = app;
    m_qtTranslator = qt;
    m_toolkitTranslator = toolkit;
}
