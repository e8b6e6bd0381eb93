// Starting a test process's settings and language as the program's start-up does.
#pragma once

#include "ProgramFolder.h"

#include <ConfigureManager.h>
#include <LanaguageManager.h>

#include <QtTest>

/// Writes Setup.xml with @p language (0 English, 1 Chinese) and the built
/// catalogues of texts into @p folder, the program folder at the time, then
/// loads them. They are process-wide: the process keeps this language.
inline void startInLanguage(const ProgramFolder &folder, int language)
{
    QVERIFY(folder.writeSettings(language));
    QVERIFY(folder.copyTranslations());
    QVERIFY(kiv::ConfigureManager::GetInstance()->load(folder.file(QStringLiteral("Setup.xml"))));
    QCOMPARE(kiv::LanaguageManager::GetInstance()->language(), language);
}
