// One task file from its opening to its closing, and the one place a task file is saved.
#pragma once

#include "FileStamp.h"
#include "KeptFiles.h"

#include <XmlFileProblem.h>

#include <QByteArray>
#include <QString>

#include <memory>

namespace KavrinGUIToolkit {
enum class SaveFailure;
}

/// Why a data file of the program folder was not taken as data; the same
/// kinds as the toolkit's settings reader gives for Setup.xml.
using XmlFileProblem = KavrinGUIToolkit::XmlFileProblem;

/// One task file of the program folder (the task list, a task's device
/// file) as an object holds it between its opening and its closing: its
/// bytes as read or kept (KeptFiles), what its reader took from them, and
/// the edits made since, which its subclass splices into those bytes.
/// Construct one per user action: the constructor opens (or creates) the
/// file, the destructor saves what was changed through the object.
///
/// Every save of a task file goes through store(): the bytes are read back
/// by the file's own reader and compared with what the edits meant before
/// the file is replaced, and what is kept of the file afterwards is stamped
/// from the file the save wrote.
///
/// A file that is there but cannot be taken as data (cut short, other
/// bytes, another root element, or unreadable) is never taken as data and
/// never written: the object stays closed, and problem(), isDamaged() and
/// lastError() tell the caller why.
class XmlDataFile
{
public:
    virtual ~XmlDataFile();
    XmlDataFile(const XmlDataFile &) = delete;
    XmlDataFile &operator=(const XmlDataFile &) = delete;

    /// Reads the file, creating it when it is missing or empty. True while
    /// open; a second call on an open object changes nothing.
    bool open();
    /// Saves the file when something was changed through this object; a
    /// file that was only read is not written. True (and closed) on success;
    /// false, still open, when the save failed; lastError() then says why,
    /// and unless a later close() succeeds the destructor drops the changes
    /// instead of saving them. It drops them too once a change was refused,
    /// so that a call of several changes is stored whole or not at all.
    bool close();
    bool isOpen() const { return m_open; }
    /// Why the last open(), close() or change failed, in the planner's
    /// language and naming the file or its folder: a full disk, a folder that
    /// cannot be written, a damaged file, a missing file that cannot be
    /// created, a file that cannot be read, a change that would not read
    /// back, a Task folder that another program took over (nothing is saved
    /// or created there). Empty after a success.
    QString lastError() const { return m_lastError; }
    /// The file's full path; empty when the object names no file.
    QString path() const { return m_path; }
    /// Why the last open() failed: Missing when the file could not be created
    /// (no folder, or it cannot be written), Unreadable or Damaged when it is
    /// there and left as it is; None while open, and when the object names no
    /// file.
    XmlFileProblem problem() const { return m_problem; }
    /// True when the file is there and readable but not of its kind: not
    /// well-formed XML or another root element. The object stays closed and
    /// never writes it.
    bool isDamaged() const { return m_problem == XmlFileProblem::Damaged; }

    /// Forgets every task file kept between objects (KeptFiles), so that the
    /// next open or read of any file reads it from disk.
    static void forgetKeptFiles();
    /// What the task files kept between objects cost in memory at the moment.
    static qint64 keptFilesCost();

protected:
    /// Names the file at @p path, whose root element is @p rootTag; an empty
    /// path names no file. The subclass's constructor opens it, and its
    /// destructor calls closeOnDestruction().
    XmlDataFile(const QString &path, const QString &rootTag);

    /// What lastError() says after open() found @p problem with the file at
    /// @p path; empty for None.
    static QString openProblemText(XmlFileProblem problem, const QString &path);

    /// Reads the existing data file at @p path into @p bytes, as every reader
    /// of a task file reads it (a regular file only, within the reader's
    /// limits), with the stamp of what was read in @p stamp. None when read;
    /// otherwise why not, said on the debug output. Never creates or writes
    /// it.
    static XmlFileProblem readFileBytes(const QString &path, QByteArray *bytes,
                                        KavrinGUIToolkit::FileStamp *stamp);

    /// What the subclass's reader takes from @p bytes, the file's bytes as
    /// read from disk; null when they are not of its kind.
    virtual std::shared_ptr<const KeptReading> readBytes(const QByteArray &bytes) const = 0;
    /// Starts the subclass from @p file, as read or kept.
    virtual void begin(const KeptFile &file) = 0;
    /// The bytes the changes made come to; false, with @p why, when they
    /// cannot be written.
    virtual bool assemble(QByteArray *bytes, QString *why) = 0;
    /// Reads back @p bytes as the subclass's reader reads the file, into
    /// @p reading, and compares what it read with what the changes meant it
    /// to hold: empty when the same, else what differs.
    virtual QString readBack(const QByteArray &bytes,
                             std::shared_ptr<const KeptReading> *reading) const = 0;
    /// Drops what the subclass holds of the file: the object was closed.
    virtual void end() {}

    /// Records that the file is to be saved on close().
    void markChanged() { m_dirty = true; }
    /// Records that a change was refused because its bytes would not read
    /// back as meant (@p detail for the debug output); lastError() says so,
    /// and the destructor saves none of the object's changes.
    void refuseChange(const QString &detail);
    /// What the destructor of a subclass calls: close(), unless a save
    /// failed and was reported, whose changes are dropped.
    void closeOnDestruction();

private:
    /// The one place a task file is written: the whole file as @p bytes,
    /// read back first (readBack(), or readBytes() alone for a @p fresh file
    /// of no edits), then saved atomically and kept as written. Nothing is
    /// written in a Task folder that another program took over: @p refused
    /// then says who took it (TaskFolderLock::changeProblem()).
    bool store(const QByteArray &bytes, bool fresh, QString *detail,
               KavrinGUIToolkit::SaveFailure *failure, QString *refused);

    QString m_path;
    QString m_rootTag;
    bool m_open = false;
    bool m_dirty = false;
    bool m_saveFailed = false;
    bool m_changeRefused = false;
    XmlFileProblem m_problem = XmlFileProblem::None;
    QString m_lastError;
};
