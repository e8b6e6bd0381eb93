// The task files as last read or written, kept so that an unchanged file is not read again.
#pragma once

#include "FileStamp.h"

#include <QByteArray>
#include <QCache>
#include <QString>

#include <memory>
#include <optional>

/// What a file object read from a file's bytes: a device list's entries, the
/// task list's outline. Kept with the bytes, it spares the next object on the
/// same unchanged file reading them again.
class KeptReading
{
public:
    virtual ~KeptReading();
    /// What it holds in memory, in bytes.
    virtual qint64 cost() const = 0;
};

/// A file's bytes as last read or written, and what was read from them.
/// Bytes are shared, not copied: an edit splices a copy of its own.
struct KeptFile
{
    QByteArray bytes;
    std::shared_ptr<const KeptReading> reading;
    /// The file on disk the bytes are.
    KavrinGUIToolkit::FileStamp stamp;
};

/// The task files as last read or written, kept between the short-lived
/// objects that open them in turn, so that the next step on an unchanged
/// file reads nothing again. A file is handed out only while it is the one
/// on disk (its FileStamp: identity, size, time and a digest of its bytes),
/// so a change made by another program is read afresh. What is kept is held
/// to a budget of what it costs in memory, the bytes and what was read from
/// them: the file used longest ago leaves first (QCache), and one that
/// alone costs more than a quarter of the budget is not kept.
///
/// Used on the GUI thread only, as every task file is read there (the one
/// worker thread, the NVR calculation, reads no file), so it takes no lock.
class KeptFiles
{
public:
    /// Room for ten tasks of 1024 devices with their streams and
    /// accessories (some 1.1 MB each, 1.5 MB kept), or for the largest task
    /// the limits allow (1.76 MB) many times over, and the task list.
    static constexpr qint64 kBudget = 32 * 1024 * 1024;
    /// The most one file may cost to be kept: the largest task the limits
    /// allow, every part of it read (some 5 MiB), and more. A task far beyond
    /// the limits (5000 devices made by hand, some 12 MiB) would crowd out
    /// four that keep them; it is read from disk each time, as it always was.
    static constexpr qint64 kLargestFile = kBudget / 4;

    /// The task files' one cache. Their objects are made per user action
    /// from a task name alone, by every window, calculator and report, so
    /// what they keep between them has one owner: this one.
    static KeptFiles &shared();

    explicit KeptFiles(qint64 budget = kBudget, qint64 largestFile = kLargestFile);

    /// The file at @p path as kept, when it is still the one on disk; a file
    /// that has changed is forgotten. A file found counts as used.
    std::optional<KeptFile> find(const QString &path);
    /// Keeps @p file as the file at @p path stood at its stamp, in place of
    /// what was kept for it; nothing is kept for the path when the stamp is
    /// invalid or the file costs more than the largest file may.
    void keep(const QString &path, KeptFile file);
    void forget(const QString &path);
    void forgetAll();

    /// The cost of what is kept at the moment.
    qint64 cost() const { return m_files.totalCost(); }
    qint64 budget() const { return m_files.maxCost(); }
    /// What @p file holds in memory: its bytes and what was read from them.
    static qint64 costOf(const KeptFile &file);

private:
    QCache<QString, KeptFile> m_files;
    qint64 m_largestFile;
};
