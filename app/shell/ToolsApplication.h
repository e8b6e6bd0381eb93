// Bringing the program up: settings, look, language, and the checks that may refuse the start.
#pragma once

#include "SingleApplication.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>

class ISkinPlugin;
struct TaskFolderRepair;

namespace kiv {

/// The program's application object: brings the process up (init()) and
/// filters every event of the process (notify()).
class ToolsApplication : public SingleApplication
{
    Q_OBJECT
public:
    ToolsApplication(const QString &id, int &argc, char **argv);
    ~ToolsApplication() override;
    Q_DISABLE_COPY_MOVE(ToolsApplication)

    /// Sets the process up, repairs the task folder, names to the planner the
    /// data files it goes on without, and from then on tells when another
    /// program takes the folder over. False means the program must not start,
    /// and the planner was told why: another instance runs on this program
    /// folder, the planner declined a small screen, the catalogue cannot be read
    /// or lacks a table or column its look-ups read, or the task folder cannot
    /// be written or takes no lock.
    bool init();

    /// Drops application-font changes, shows the current text of a widget
    /// with a tool tip as its tip (line edits keep their tool tip), and
    /// swallows exceptions that escape event delivery.
    bool notify(QObject *receiver, QEvent *event) override;

    /// True when some screen's right edge reaches @p minimum's width and
    /// some (maybe another) screen's bottom edge its height; the edges are
    /// positions on the virtual desktop.
    static bool screensReach(const QList<QRect> &screens, const QSize &minimum = QSize(1024, 768));
    /// Makes sure the task folder of @p programFolder exists and takes a
    /// file of a large task's size; an empty text when it does, else what to
    /// tell the planner: that the disk is full, or that the folder cannot be
    /// written.
    static QString taskFolderProblem(const QString &programFolder);
    /// Gives every window the interface font, which sets where their fields
    /// and tips stand: the font the artwork was drawn for, or what stands
    /// in for it where it is not installed.
    static void setDefaultFont();

private:
    void loadConfig();
    void loadSkin();
    void loadStyle();
    void initLocale();
    void setLanguageFont();
    bool checkResolution();
    bool checkProgramFolder();
    void tellDamagedDataFiles(const TaskFolderRepair &repair);
    void tellFolderTakenOver();
    void tellLockNotMarked(const QString &reason);
    // True when a message is open, after which @p tell is called: a message
    // of the program's own is shown after it rather than over it.
    bool followsOpenMessage(const std::function<void()> &tell);
    ISkinPlugin *loadSkinPlugin(const QString &name, const QString &folder);
};

} // namespace kiv
