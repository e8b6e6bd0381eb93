/*
 * Turns a failed open or save of an XML data file into the sentence a planner reads, naming the
 * file or its folder with the platform's separators. saveFailureText picks its wording from the
 * toolkit's SaveFailure. It looks at the file on disk only to tell a read-only file from a
 * read-only folder. openFailureText words an open problem the same way; for a missing file that
 * could not be created for lack of room or write access, it reuses the save wording. failureText
 * puts any of these under an action's own text.
 */
#include "FailureText.h"

#include <XmlRead.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using KavrinGUIToolkit::SaveFailure;
using KavrinGUIToolkit::XmlFileProblem;

namespace kiv {

namespace {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// absolutePath resolves a relative path against the current folder, so the planner always sees a
// full folder; on Windows "C:/Data/Task/a.xml" gives "C:\Data\Task".
QString folderOf(const QString &path)
{
    return native(QFileInfo(path).absolutePath());
}

} // namespace

QString failureText(const QString &text, const QString &reason)
{
    // An empty reason adds no second line and no trailing newline.
    if (reason.isEmpty())
        return text;
    return text + QLatin1Char('\n') + reason;
}

QString saveFailureText(SaveFailure failure, const QString &path)
{
    switch (failure) {
    case SaveFailure::NoRoom:
        return QCoreApplication::translate("XmlDataFile", "The disk that holds %1 is full.")
            .arg(native(path));
    case SaveFailure::NoFolder:
        return QCoreApplication::translate("XmlDataFile", "The folder %1 is missing.")
            .arg(folderOf(path));
    case SaveFailure::NotWritable:
        // Only an existing read-only file is blamed on the file itself; a missing file, or a
        // writable one in a folder that refuses the write, is blamed on the folder.
        if (const QFileInfo file(path); file.exists() && !file.isWritable())
            return QCoreApplication::translate("XmlDataFile", "The file %1 cannot be written.")
                .arg(native(path));
        return QCoreApplication::translate("XmlDataFile", "The folder %1 cannot be written.")
            .arg(folderOf(path));
    case SaveFailure::BeyondReadLimits:
        return QCoreApplication::translate(
                   "XmlDataFile",
                   "The change was not saved: the file %1 would then hold more than the program "
                   "reads (%2 MB, %3 elements, elements nested %4 deep, %5 attributes on one "
                   "element). The file is as it was.")
            .arg(native(path))
            .arg(KavrinGUIToolkit::kMaxXmlFileBytes / (1024 * 1024))
            .arg(KavrinGUIToolkit::kMaxXmlElements)
            .arg(KavrinGUIToolkit::kMaxXmlDepth)
            .arg(KavrinGUIToolkit::kMaxXmlAttributes);
    case SaveFailure::WouldNotReadBack:
        return QCoreApplication::translate(
                   "XmlDataFile",
                   "The change was not saved: the file %1 holds text, written by hand or by "
                   "another program, that could not be written back as it reads. The file is as "
                   "it was.")
            .arg(native(path));
    // These failures, and any value not listed, fall through to the generic "could not be saved"
    // text after the switch.
    case SaveFailure::None:
    case SaveFailure::TargetIsFolder:
    case SaveFailure::InUse:
    case SaveFailure::Other:
        break;
    }
    return QCoreApplication::translate("XmlDataFile", "The file %1 could not be saved.")
        .arg(native(path));
}

QString openFailureText(XmlFileProblem problem, SaveFailure createFailure, const QString &path)
{
    switch (problem) {
    case XmlFileProblem::None:
        return QString();
    // Any other creation failure, NoFolder included, gets the plain "missing and cannot be
    // created" wording.
    case XmlFileProblem::Missing:
        // A full disk or a locked folder is what the planner can mend.
        if (createFailure == SaveFailure::NoRoom || createFailure == SaveFailure::NotWritable)
            return saveFailureText(createFailure, path);
        return QCoreApplication::translate("XmlDataFile",
                                           "The file %1 is missing and cannot be created.")
            .arg(native(path));
    case XmlFileProblem::Unreadable:
        return QCoreApplication::translate("XmlDataFile", "The file %1 cannot be read.")
            .arg(native(path));
    case XmlFileProblem::Damaged:
        return QCoreApplication::translate(
                   "XmlDataFile", "The file %1 is damaged or is not a file of this program.")
            .arg(native(path));
    }
    // Reached only for a problem value outside the listed enumerators.
    return QString();
}

} // namespace kiv
