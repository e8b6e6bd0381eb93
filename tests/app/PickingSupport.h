// What the tests over the demo catalogue share: the program folder in a chosen language.
#pragma once

#include "ModalDriver.h"
#include "ProcessLanguage.h"
#include "ProgramFolder.h"

#include <TaskDataBase.h>

#include <QtTest>

namespace picking {

/// Makes @p folder this process's program folder, with the build's demo
/// catalogues, in @p language (0 English, 1 Chinese). The settings, language
/// and catalogue are process-wide: they keep this folder and language.
inline void useDemoFolder(const ProgramFolder &folder, int language)
{
    QVERIFY(folder.copyFromBuild({"ParamCode.xml", "FilterConfig.xml", "Task_EN.db", "Task.db"}));
    startInLanguage(folder, language);
    QVERIFY(kiv::TaskDataBase::GetInstance()->isOpen());
}

/// True when the text holds a Chinese character.
inline bool hasHan(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    }
    return false;
}

} // namespace picking
