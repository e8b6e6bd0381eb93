#include "KeptFiles.h"

#include <QCoreApplication>
#include <QThread>

using KavrinGUIToolkit::stampOf;

namespace {

void assertGuiThread()
{
    Q_ASSERT(!QCoreApplication::instance() ||
             QThread::currentThread() == QCoreApplication::instance()->thread());
}

// A byte array's own header and the allocator's, beside its bytes.
constexpr qint64 kArrayOverhead = 32;

} // namespace

KeptReading::~KeptReading() = default;

KeptFiles &KeptFiles::shared()
{
    static KeptFiles files;
    return files;
}

KeptFiles::KeptFiles(qint64 budget, qint64 largestFile)
    : m_files(qsizetype(budget)), m_largestFile(qMin(budget, largestFile))
{
}

qint64 KeptFiles::costOf(const KeptFile &file)
{
    return file.bytes.size() + kArrayOverhead + (file.reading ? file.reading->cost() : 0);
}

std::optional<KeptFile> KeptFiles::find(const QString &path)
{
    assertGuiThread();
    const KeptFile *kept = m_files.object(path);
    if (!kept)
        return std::nullopt;
    if (!(kept->stamp == stampOf(path))) {
        m_files.remove(path);
        return std::nullopt;
    }
    return *kept;
}

void KeptFiles::keep(const QString &path, KeptFile file)
{
    assertGuiThread();
    if (!file.stamp.valid) {
        m_files.remove(path);
        return;
    }
    // What the path held goes first: QCache makes room for the new file
    // before it drops the one it replaces, and would let others go for it.
    m_files.remove(path);
    const qint64 cost = costOf(file);
    if (cost > m_largestFile)
        return;
    m_files.insert(path, new KeptFile(std::move(file)), qsizetype(cost));
}

void KeptFiles::forget(const QString &path)
{
    assertGuiThread();
    m_files.remove(path);
}

void KeptFiles::forgetAll()
{
    assertGuiThread();
    m_files.clear();
}
