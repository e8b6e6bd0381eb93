// What every benchmark starts with: its program folder and application.

#include "BenchStart.h"

#include "BenchGoals.h"
#include "QuietPlatform.h"

#include <ConfigureManager.h>
#include <LanaguageManager.h>
#include <TargetPath.h>
#include <TaskDataBase.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace bench {

namespace {

// Set before the application is made, and a private runtime folder given
// when the session has none: without one Qt says so at every start, and so
// would every process a benchmark starts.
struct QuietStart
{
    QuietStart()
    {
        quietDiagnostics();
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            static QTemporaryDir runtime;
            if (runtime.isValid())
                qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        }
    }
};

// A temporary program folder with a Task/ folder, the demo catalogue (or
// another in its place) and the configuration files of the built program
// folder copied in, its settings loaded as the program's start-up loads
// them.
class ProgramFolder
{
public:
    explicit ProgramFolder(const QString &catalogue)
    {
        m_ok = m_dir.isValid() && QDir(m_dir.path()).mkpath(QStringLiteral("Task"));
        KavrinGUIToolkit::SetTargetPath(m_dir.path());
        const QString target = KavrinGUIToolkit::GetTargetPath();
        for (const char *name :
             {"Task_EN.db", "Task.db", "ParamCode.xml", "FilterConfig.xml", "Setup.xml"}) {
            const bool isCatalogue = QByteArray(name).endsWith(".db");
            const QString from = isCatalogue && !catalogue.isEmpty()
                                     ? catalogue
                                     : QStringLiteral(VARNEL_PROGRAM_DIR "/") + QLatin1String(name);
            if (!QFile::copy(from, target + QLatin1String(name)))
                out() << "missing " << from << Qt::endl;
        }
        kiv::ConfigureManager::GetInstance()->load(target + QStringLiteral("Setup.xml"));
    }
    ~ProgramFolder() { KavrinGUIToolkit::SetTargetPath(QString()); }
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;

    bool isValid() const { return m_ok; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

} // namespace

void quietDiagnostics()
{
    QLoggingCategory::setFilterRules(QStringLiteral("varnel.*.debug=false"));
    quietPlatformNotes();
}

bool linkProgramParts(const QString &folder)
{
    for (const char *name : {"plugins", "translations"}) {
        if (!QFile::link(QStringLiteral(VARNEL_PROGRAM_DIR "/") + QLatin1String(name),
                         folder + QLatin1Char('/') + QLatin1String(name)))
            return false;
    }
    return true;
}

QString catalogueOption(int argc, char **argv)
{
    QString catalogue;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--catalogue") == 0)
            catalogue = QString::fromLocal8Bit(argv[i + 1]);
    }
    return catalogue;
}

// In the order they are made; the folder is made before the application and
// gone after it: the program's application holds a lock in the folder while
// it lives.
struct Start::Private
{
    Private(int &argc, char **argv, const QString &catalogue, const MakeApplication &make)
        : folder(catalogue), app(make(argc, argv))
    {
    }

    QuietStart quiet;
    ProgramFolder folder;
    std::unique_ptr<QCoreApplication> app;
    bool up = false;
};

Start::Start(int &argc, char **argv, const QString &catalogue)
    : Start(
          argc, argv, catalogue,
          [](int &count, char **values) {
              return std::make_unique<QCoreApplication>(count, values);
          },
          [](QCoreApplication &, const QString &) { return true; })
{
}

Start::Start(int &argc, char **argv, const QString &catalogue, const MakeApplication &make,
             const BringUp &bringUp)
    : d(std::make_unique<Private>(argc, argv, catalogue, make))
{
    d->up = d->folder.isValid() && bringUp(*d->app, d->folder.path());
    if (d->folder.isValid()) {
        kiv::LanaguageManager::GetInstance();
        kiv::TaskDataBase::GetInstance();
    }
}

Start::~Start() = default;

QString Start::folder() const
{
    return d->folder.path();
}

bool Start::ready() const
{
    if (!d->folder.isValid()) {
        out() << "cannot create a temporary program folder" << Qt::endl;
        return false;
    }
    if (!d->up) {
        out() << "the application does not come up on the program folder" << Qt::endl;
        return false;
    }
    if (!kiv::TaskDataBase::GetInstance()->isOpen()) {
        out() << "the catalogue does not open" << Qt::endl;
        return false;
    }
    return true;
}

} // namespace bench
