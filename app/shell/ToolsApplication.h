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

    /// Settings, fonts, skin, style, language, then the checks that may stop
    /// the start: another instance on this program folder (its machine
    /// named when that is another one), a small screen the planner declines,
    /// a catalogue that cannot be read or lacks a table or column its
    /// look-ups read, a task folder that cannot be written, or one in which
    /// no lock can be made (then no repair runs without it). Before the
    /// task folder is probed, a start that holds it removes the probes of
    /// starts that were stopped from it, and the temporary files of stopped
    /// saves from the program folder (the task folder's go with its repair),
    /// each only when it can show it made it. Then each damaged data file
    /// (settings, parameter codes, filter configuration, task list) is named
    /// once; the device files of no task, the files named as earlier
    /// versions' temporary files, the files named as the program's temporary
    /// files that it cannot show it made, and its own leftovers it could not
    /// remove, in one message for each kind; and the start goes on without
    /// them. From then on, the planner is told once when another program
    /// takes the task folder over, and when its lock cannot be marked as
    /// alive. False means that the program must not start.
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
