#include "XmlDataFile.h"

#include "CoreLogging.h"
#include "FailureText.h"
#include "TaskFolderLock.h"

#include <File.h>
#include <XmlRead.h>
#include <XmlSplice.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using KavrinGUIToolkit::FileStamp;
using KavrinGUIToolkit::FileStampTaker;
using KavrinGUIToolkit::stampOfSaved;

using KavrinGUIToolkit::FileState;
using KavrinGUIToolkit::SaveFailure;

using kiv::openFailureText;
using kiv::saveFailureText;

XmlDataFile::XmlDataFile(const QString &path, const QString &rootTag)
    : m_path(path), m_rootTag(rootTag)
{
}

XmlDataFile::~XmlDataFile() = default;

QString XmlDataFile::openProblemText(XmlFileProblem problem, const QString &path)
{
    return openFailureText(problem, SaveFailure::None, path);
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
    // After a save that failed, or a change that was refused, the changes
    // are dropped: a save from here would store what the caller was told is
    // not stored, or half of what it asked for.
    if (!m_saveFailed && !m_changeRefused)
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
    m_changeRefused = false;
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
        QString refused;
        if (!store(KavrinGUIToolkit::XmlNewDocument(m_rootTag), true, &detail, &failure,
                   &refused)) {
            qCDebug(lcCore) << "cannot create" << m_path << ":" << detail;
            m_problem = XmlFileProblem::Missing;
            m_lastError = refused.isEmpty() ? openFailureText(m_problem, failure, m_path) : refused;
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

bool XmlDataFile::store(const QByteArray &bytes, bool fresh, QString *detail, SaveFailure *failure,
                        QString *refused)
{
    // A Task folder that another program took over is that program's to
    // change.
    if (*refused = TaskFolderLock::changeProblem(m_path); !refused->isEmpty()) {
        *detail = *refused;
        return false;
    }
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
    QString refused;
    QByteArray bytes;
    if (!assemble(&bytes, &detail)) {
        failure = SaveFailure::WouldNotReadBack;
    } else if (store(bytes, false, &detail, &failure, &refused)) {
        m_lastError.clear();
        m_saveFailed = false;
        m_open = false;
        m_dirty = false;
        end();
        return true;
    }
    m_saveFailed = true;
    m_lastError = refused.isEmpty() ? saveFailureText(failure, m_path) : refused;
    qCDebug(lcCore) << "cannot write" << m_path << ":" << detail;
    return false;
}

void XmlDataFile::refuseChange(const QString &detail)
{
    m_changeRefused = true;
    m_lastError = saveFailureText(SaveFailure::WouldNotReadBack, m_path);
    qCDebug(lcCore) << "change of" << m_path << "refused:" << detail;
}
