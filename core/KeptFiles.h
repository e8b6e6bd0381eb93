#pragma once

#include "FileStamp.h"

#include <QCache>
#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <optional>
#include <utility>

/// What is kept of files between the steps that read them, so that the next
/// step on an unchanged file need not read it again: one value per file path,
/// with the stamp of the file it came from. QCache holds what is kept to a
/// budget of the cost each value is given (what it holds in memory): the
/// value used longest ago leaves first, and one over the budget alone is not
/// kept. A value is handed out only while its file's stamp is the one it came
/// with.
///
/// Used on the GUI thread only, as every file of the program is read there
/// (the one worker thread, the NVR calculation, reads no file), so it takes
/// no lock.
template <typename Value> class KeptFiles
{
public:
    explicit KeptFiles(qint64 budget) : m_files(qsizetype(budget)) {}

    /// The value kept for @p path when @p usable takes it and the file is
    /// still the one it came from; a value whose file has changed is
    /// forgotten. Null otherwise. A value found counts as used.
    template <typename Usable> Value *find(const QString &path, Usable usable)
    {
        Kept *kept = current(path);
        return kept && usable(std::as_const(kept->value)) ? &kept->value : nullptr;
    }

    /// Takes the value kept for @p path out, with its stamp, when the file is
    /// still the one it came from: it is no longer kept until kept again.
    std::optional<std::pair<Value, FileStamp>> take(const QString &path)
    {
        if (!current(path))
            return std::nullopt;
        Kept *kept = m_files.take(path);
        std::pair<Value, FileStamp> taken{std::move(kept->value), kept->stamp};
        delete kept;
        return taken;
    }

    /// Keeps @p value, of the file at @p path as it stood at @p stamp and
    /// holding @p cost bytes, in place of what was kept for the path. False,
    /// and nothing kept for the path, when the stamp is invalid or the cost
    /// alone is over the budget.
    bool keep(const QString &path, Value value, const FileStamp &stamp, qint64 cost)
    {
        assertGuiThread();
        if (!stamp.valid) {
            m_files.remove(path);
            return false;
        }
        // QCache deletes what it cannot hold, and drops what the path held.
        return m_files.insert(path, new Kept{std::move(value), stamp}, qsizetype(qMax<qint64>(cost, 1)));
    }

    /// True when a value is kept for @p path, whether its file has changed
    /// or not.
    bool holds(const QString &path) const { return m_files.contains(path); }

    void forget(const QString &path)
    {
        assertGuiThread();
        m_files.remove(path);
    }

    void forgetAll()
    {
        assertGuiThread();
        m_files.clear();
    }

    /// The cost of what is kept at the moment.
    qint64 cost() const { return m_files.totalCost(); }
    qint64 budget() const { return m_files.maxCost(); }

private:
    struct Kept
    {
        Value value;
        FileStamp stamp;
    };

    Kept *current(const QString &path)
    {
        assertGuiThread();
        Kept *kept = m_files.object(path);
        if (kept && !(kept->stamp == stampOf(path))) {
            m_files.remove(path);
            return nullptr;
        }
        return kept;
    }

    static void assertGuiThread()
    {
        Q_ASSERT(!QCoreApplication::instance() ||
                 QThread::currentThread() == QCoreApplication::instance()->thread());
    }

    QCache<QString, Kept> m_files;
};
