#include "XmlDataFile.h"

#include "CoreLogging.h"

#include <File.h>
#include <XmlRead.h>
#include <XmlSplice.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using KavrinGUIToolkit::FileState;
using KavrinGUIToolkit::SaveFailure;

namespace {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString folderOf(const QString &path)
{
    return native(QFileInfo(path).absolutePath());
}

// The reason a write of the file at @p path failed, as the planner reads it.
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
    case SaveFailure::None:
    case SaveFailure::TargetIsFolder:
    case SaveFailure::InUse:
    case SaveFailure::Other:
        break;
    }
    return QCoreApplication::translate("XmlDataFile", "The file %1 could not be saved.")
        .arg(native(path));
}

// The reason the file at @p path could not be opened, as the planner reads
// it; @p createFailure says why a missing file could not be created.
QString openFailureText(XmlFileProblem problem, SaveFailure createFailure, const QString &path)
{
    switch (problem) {
    case XmlFileProblem::None:
        return QString();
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
    return QString();
}

} // namespace

XmlDataFile::XmlDataFile(const QString &path, const QString &rootTag)
    : m_path(path), m_rootTag(rootTag)
{
}

XmlDataFile::~XmlDataFile() = default;

QString XmlDataFile::openProblemText(XmlFileProblem problem, const QString &path)
{
    return openFailureText(problem, SaveFailure::None, path);
}

QString XmlDataFile::saveProblemText(SaveFailure failure, const QString &path)
{
    return saveFailureText(failure, path);
}

void XmlDataFile::forgetKeptFiles()
{
    KeptFiles::shared().forgetAll();
}

qint64 XmlDataFile::keptFilesCost()
{
    return KeptFiles::shared().cost();
}

XmlFileProblem XmlDataFile::readFileBytes(const QString &path, QByteArray *bytes, FileStamp *stamp)
{
    *stamp = FileStamp();
    FileStampTaker taker(path);
    taker.start();
    QFile file;
    QString reason;
    if (const XmlFileProblem problem = KavrinGUIToolkit::OpenDataFile(file, path, &reason);
        problem != XmlFileProblem::None) {
        if (problem != XmlFileProblem::Missing)
            qCDebug(lcCore, "file %s, left untouched: %s", qUtf8Printable(reason),
                    qUtf8Printable(path));
        return problem;
    }
    if (!KavrinGUIToolkit::ReadXmlBytes(file, bytes)) {
        qCDebug(lcCore) << "file does not parse, left untouched:" << path;
        return XmlFileProblem::Damaged;
    }
    *stamp = taker.finish(*bytes);
    return XmlFileProblem::None;
}

void XmlDataFile::closeOnDestruction()
{
    // After a save that failed and was reported, the changes are dropped: a
    // later save from here would store what the caller was told is not
    // stored.
    if (!m_saveFailed)
        close();
}

bool XmlDataFile::open()
{
    if (m_open)
        return true;
    if (m_path.isEmpty())
        return false;
    m_dirty = false;
    m_saveFailed = false;
    m_problem = XmlFileProblem::None;
    m_lastError.clear();
    KeptFiles &kept = KeptFiles::shared();
    if (const std::optional<KeptFile> file = kept.find(m_path)) {
        begin(*file);
        m_open = true;
        return true;
    }
    qint64 size = 0;
    const FileState state = KavrinGUIToolkit::StateOfFile(m_path, &size);
    // Only a regular file counts as empty: a pipe or a device has no size
    // either, and is read, as damaged, rather than replaced.
    if (state == FileState::Missing || (state == FileState::Regular && size == 0)) {
        QString detail;
        SaveFailure failure = SaveFailure::None;
        if (!store(KavrinGUIToolkit::XmlNewDocument(m_rootTag), true, &detail, &failure)) {
            qCDebug(lcCore) << "cannot create" << m_path << ":" << detail;
            m_problem = XmlFileProblem::Missing;
            m_lastError = openFailureText(m_problem, failure, m_path);
            return false;
        }
    } else {
        QByteArray bytes;
        FileStamp stamp;
        m_problem = readFileBytes(m_path, &bytes, &stamp);
        std::shared_ptr<const KeptReading> reading;
        if (m_problem == XmlFileProblem::None) {
            reading = readBytes(bytes);
            // Any well-formed file would otherwise do: a foreign file's
            // elements would be read as entries, and saving would write into
            // it.
            if (!reading) {
                qCDebug(lcCore) << "file does not parse or has another root element than"
                                << m_rootTag << ", left untouched:" << m_path;
                m_problem = XmlFileProblem::Damaged;
            }
        }
        if (m_problem != XmlFileProblem::None) {
            m_lastError = openFailureText(m_problem, SaveFailure::None, m_path);
            return false;
        }
        const KeptFile file{bytes, reading, stamp};
        kept.keep(m_path, file);
        begin(file);
    }
    m_open = true;
    return true;
}

bool XmlDataFile::store(const QByteArray &bytes, bool fresh, QString *detail, SaveFailure *failure)
{
    std::shared_ptr<const KeptReading> reading;
    const auto readsBack = [&](const QByteArray &written) {
        if (!fresh)
            return readBack(written, &reading);
        reading = readBytes(written);
        return reading ? QString() : QStringLiteral("a new file that does not read as its kind");
    };
    KavrinGUIToolkit::SavedFile saved;
    if (!KavrinGUIToolkit::SaveXmlBytes(bytes, readsBack, m_path, detail, failure, &saved)) {
        // Whatever is on disk now, nothing kept tells it.
        KeptFiles::shared().forget(m_path);
        return false;
    }
    // Stamped as written: another program's write since the rename is then
    // no longer taken for this save.
    const KeptFile file{bytes, reading, stampOfSaved(saved)};
    KeptFiles::shared().keep(m_path, file);
    if (fresh)
        begin(file);
    return true;
}

bool XmlDataFile::close()
{
    if (!m_open)
        return false;
    // A file that was only read is not written back: its file already holds
    // it, and rewriting it could undo what another object on the same file
    // saved in the meantime.
    if (!m_dirty) {
        m_open = false;
        end();
        return true;
    }
    QString detail;
    SaveFailure failure = SaveFailure::None;
    QByteArray bytes;
    if (!assemble(&bytes, &detail)) {
        failure = SaveFailure::WouldNotReadBack;
    } else if (store(bytes, false, &detail, &failure)) {
        m_lastError.clear();
        m_saveFailed = false;
        m_open = false;
        m_dirty = false;
        end();
        return true;
    }
    m_saveFailed = true;
    m_lastError = saveFailureText(failure, m_path);
    qCDebug(lcCore) << "cannot write" << m_path << ":" << detail;
    return false;
}

void XmlDataFile::refuseChange(const QString &detail)
{
    m_lastError = saveFailureText(SaveFailure::WouldNotReadBack, m_path);
    qCDebug(lcCore) << "change of" << m_path << "refused:" << detail;
}
