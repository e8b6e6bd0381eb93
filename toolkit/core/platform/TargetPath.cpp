/*
 * Resolves the program folder. An override set by SetTargetPath, held under one mutex, comes
 * first; otherwise the executable's folder when a QCoreApplication exists, else the working
 * directory. Each result ends in '/'.
 */
#include "TargetPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>

namespace KavrinGUIToolkit {

namespace {

QMutex &pathMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &overridePath()
{
    static QString path;
    return path;
}

QString withSeparator(QString folder)
{
    folder = QDir::fromNativeSeparators(folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

QString GetTargetPath()
{
    {
        QMutexLocker lock(&pathMutex());
        if (!overridePath().isEmpty())
            return overridePath();
    }
    if (QCoreApplication::instance())
        return withSeparator(QCoreApplication::applicationDirPath());
    return withSeparator(QDir::currentPath());
}

QString GetTargetPathFile(const QString &fileName)
{
    return GetTargetPath() + fileName;
}

void SetTargetPath(const QString &folder)
{
    QMutexLocker lock(&pathMutex());
    // An empty folder clears the override, so GetTargetPath falls back again; on Windows "C:\tmp"
    // is stored as "C:/tmp/".
    overridePath() = folder.isEmpty() ? QString() : withSeparator(folder);
}

} // namespace KavrinGUIToolkit
