/*
 * The task pane's logic: it fills the model from the task list file at construction, then turns
 * the add button and row clicks into creating, editing and deleting tasks through TaskEntries. A
 * model row changes only after the stored list has changed, so a row number stays the task's
 * position in the file. Edits and deletes first ask TaskEntries::rowProblem whether the stored
 * list still holds the shown name at that row, and they emit taskAboutToChange before any file
 * changes. A change that leaves a task current ends with selectCurrentTask; an emptied list ends
 * with signalNoTask.
 */
#include "TaskManagerWidget.h"

#include "AppLogging.h"
#include "NewTaskWidget.h"
#include "TaskManageModel.h"
#include "ui_TaskManagerWidgetUI.h"

#include <FailureText.h>
#include <Limits.h>
#include <TargetPath.h>
#include <TaskEntries.h>
#include <ToolTip.h>
#include <TreeView.h>
#include <TreeViewWithRightPixmapDelegate.h>
#include <WarningDlg.h>

#include <QDir>
#include <QHeaderView>
#include <QToolButton>

using KavrinGUIToolkit::CWarningDlg;

namespace kiv {

// The model has no parent: this widget owns it and deletes it in the destructor.
TaskManagerWidget::TaskManagerWidget(QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<Ui::TaskManagerWidgetUI>()),
      m_model(new TaskManageModel)
{
    // Named before the form is set up, which names a nameless widget after
    // the form.
    setObjectName(QStringLiteral("TaskManagerWidget"));
    m_form->setupUi(this);

    init();
    // Runs after init(), so the task list is read before the Task folder is made.
    ensureTaskDir();
}

TaskManagerWidget::~TaskManagerWidget()
{
    // The model has no parent: the view lets go of it first.
    m_form->treeTaskList->setModel(nullptr);
    delete m_model;
}

KavrinGUIToolkit::CTreeView *TaskManagerWidget::view() const
{
    return m_form->treeTaskList;
}

QToolButton *TaskManagerWidget::addButton() const
{
    return m_form->btnAddTask;
}

void TaskManagerWidget::init()
{
    KavrinGUIToolkit::CTreeView *view = m_form->treeTaskList;
    view->setModel(m_model);
    view->header()->hide();
    // Column 0 holds the name, column 1 the edit and delete icons.
    view->setColumnWidth(0, 150);
    view->setColumnWidth(1, 50);
    // Parented to the view, so the view deletes the delegate.
    view->setItemDelegate(new KavrinGUIToolkit::CTreeViewWithRightPixmapDelegate(view));
    view->setItemsExpandable(false);
    view->setRootIsDecorated(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The highlighted task is always the one the other panes show: a
    // declined delete or edit leaves the highlight where it was, and the
    // arrow keys choose the task they move to.
    view->SetCurrentIsChosen(true);

    connect(m_form->btnAddTask, &QToolButton::clicked, this, &TaskManagerWidget::newTask);
    // The overload with a role reports which icon was hit: FirstIconRole edits and SecondIconRole
    // deletes. The overload without a role, connected next, only chooses the row.
    connect(view,
            qOverload<const QModelIndex &, KavrinGUIToolkit::CItemDataRole>(
                &KavrinGUIToolkit::CTreeView::SignalClicked),
            this,
            qOverload<const QModelIndex &, KavrinGUIToolkit::CItemDataRole>(
                &TaskManagerWidget::clickTask));
    connect(view, qOverload<const QModelIndex &>(&KavrinGUIToolkit::CTreeView::SignalClicked), this,
            qOverload<const QModelIndex &>(&TaskManagerWidget::clickTask));
    loadTasks();
}

void TaskManagerWidget::loadTasks()
{
    QVector<TaskInfo> tasks;
    {
        // The file object lives only in this block, so it is gone before the rows are built. The
        // result of the read is not checked.
        TaskListFile file;
        (void)file.tasks(tasks);
    }
    for (const TaskInfo &task : std::as_const(tasks))
        m_model->addTask(task);
    // Emitted from the constructor, this reaches only slots connected inside it; selectFirstTask()
    // repeats it for receivers connected later.
    if (tasks.isEmpty())
        emit signalNoTask();
}

void TaskManagerWidget::ensureTaskDir()
{
    // GetTargetPath() is joined without a separator. mkpath() also succeeds when the folder
    // already exists.
    QDir().mkpath(KavrinGUIToolkit::GetTargetPath() + QStringLiteral("Task"));
}

void TaskManagerWidget::selectFirstTask()
{
    if (m_model->rowCount() > 0)
        clickTask(m_model->index(0, 0));
    else
        emit signalNoTask();
}

void TaskManagerWidget::clickTask(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QStandardItem *name = m_model->item(index.row(), 0);
    if (!name)
        return;
    emit selectCurrentTask(name->text());
    // Column 0 is highlighted even when the click landed on the icon column.
    m_form->treeTaskList->setCurrentIndex(m_model->index(index.row(), 0));
}

void TaskManagerWidget::newTask()
{
    // The tip appears at the button's top-left corner, and no dialog opens.
    if (m_model->rowCount() >= limits::kMaxTasks) {
        KavrinGUIToolkit::CToolTip::ShowText(m_form->btnAddTask->mapToGlobal(QPoint(0, 0)),
                                             tr("Up to 50 task can be added."));
        return;
    }
    NewTaskWidget dialog(this);
    dialog.SetTitle(tr("New Task"));
    // Only a dialog result of 1 goes on; any other result leaves the list untouched.
    if (dialog.exec() != 1)
        return;
    TaskInfo info;
    dialog.getTaskInfo(info);
    QString reason;
    if (!addTask(info, reason)) {
        CWarningDlg::ShowMessageInfo(tr("Warn"), failureText(tr("Adding failed."), reason));
        return;
    }
    // Order matters to receivers: the task is announced, its scene devices are added, and only
    // then is it chosen.
    emit addCurrentTask(info.name);
    SceneGroupMap scenes;
    dialog.getSceneGroupMap(scenes);
    if (!scenes.isEmpty())
        emit signalAddDevice(scenes);
    // The new task's row is taken to be the last one.
    if (m_model->rowCount() > 0)
        m_form->treeTaskList->setCurrentIndex(m_model->index(m_model->rowCount() - 1, 0));
    emit selectCurrentTask(info.name);
}

bool TaskManagerWidget::addTask(const TaskInfo &info, QString &reason)
{
    // The row appears only once the list holds the task on disk.
    if (!TaskEntries::add(info, &reason))
        return false;
    m_model->addTask(info);
    return true;
}

void TaskManagerWidget::clickTask(const QModelIndex &index, KavrinGUIToolkit::CItemDataRole role)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    const QStandardItem *item = m_model->item(row, 0);
    if (!item)
        return;
    const QString name = item->text();
    if (role == KavrinGUIToolkit::SecondIconRole) {
        if (CWarningDlg::CheckMessageInfo(tr("Hint"), tr("Delete it?"), this) != 1)
            return;
        // The list on disk may have changed since this row was shown: the
        // row then holds another task, which must not lose its devices.
        if (const QString stale = TaskEntries::rowProblem(row, name); !stale.isEmpty()) {
            CWarningDlg::ShowMessageInfo(tr("Warn"), failureText(tr("Failed."), stale));
            return;
        }
        emit taskAboutToChange(name);
        delTask(row);
        if (m_model->rowCount() == 0) {
            emit signalNoTask();
            return;
        }
        // For example, deleting row 4 of 5 leaves rows 0 to 3, so row 3 is chosen; deleting row 2
        // of 5 chooses the new row 2, the task that followed. If delTask() refused, the row
        // remains and the same task is chosen again.
        const int next = row < m_model->rowCount() ? row : m_model->rowCount() - 1;
        clickTask(m_model->index(next, 0));
    } else if (role == KavrinGUIToolkit::FirstIconRole) {
        editTask(row, name);
    }
}

void TaskManagerWidget::editTask(int row, const QString &name)
{
    // Checked before the dialog opens, so a stale row is never offered for editing.
    if (const QString stale = TaskEntries::rowProblem(row, name); !stale.isEmpty()) {
        CWarningDlg::ShowMessageInfo(tr("Warn"), failureText(tr("Modifying failed."), stale));
        return;
    }
    NewTaskWidget dialog;
    dialog.SetTitle(tr("Edit Task"));
    {
        TaskListFile file;
        TaskInfo info;
        info.name = name;
        // The name is set first; the lookup's result is not checked.
        file.task(name, info);
        dialog.setTaskInfo(info);
    }
    if (dialog.exec() != 1)
        return;
    TaskInfo edited;
    dialog.getTaskInfo(edited);
    // Asked again: the dialog may have stood open for long.
    if (const QString stale = TaskEntries::rowProblem(row, name); !stale.isEmpty()) {
        CWarningDlg::ShowMessageInfo(tr("Warn"), failureText(tr("Modifying failed."), stale));
        return;
    }
    // Emitted even when only the remark changes, since modifyTask rewrites the task's entry either
    // way.
    emit taskAboutToChange(name);
    QString reason;
    // The device file is renamed before the list entry changes; modifyTask renames it back if the
    // list refuses.
    if (edited.name != name && !renameTaskFile(name, edited.name, &reason)) {
        CWarningDlg::ShowMessageInfo(tr("Warn"), failureText(tr("Modifying failed."), reason));
        return;
    }
    modifyTask(edited, row, name);
}

void TaskManagerWidget::modifyTask(const TaskInfo &info, int row, const QString &oldName)
{
    QString reason;
    // If this fails after a rename, the file carries the new name while the list keeps the old
    // one, so the block below swaps it back. The rollback's own failure is only logged.
    if (!TaskEntries::setNameRemark(info, row, oldName, &reason)) {
        // The list still names the task by its old name: its devices go back
        // under that name too.
        if (info.name != oldName && !renameTaskFile(info.name, oldName))
            qCDebug(lcApp) << "cannot give the device file of" << info.name << "back its name"
                           << oldName;
        CWarningDlg::ShowMessageInfo(tr("Warn"), failureText(tr("Modifying failed."), reason));
        return;
    }
    m_model->updateTask(info, row);
    // The edited row keeps its position; only its text and highlight change.
    m_form->treeTaskList->setCurrentIndex(m_model->index(row, 0));
    emit selectCurrentTask(info.name);
}

bool TaskManagerWidget::renameTaskFile(const QString &oldName, const QString &newName,
                                       QString *reason)
{
    return TaskEntries::renameDeviceFile(oldName, newName, reason);
}

void TaskManagerWidget::delTask(int row)
{
    const QStandardItem *item = m_model->item(row, 0);
    if (!item)
        return;
    QString reason;
    // removeAt() checks the row and name against the stored list again, and the model row goes
    // only on success, so rows and file positions stay aligned.
    if (TaskEntries::removeAt(row, item->text(), &reason))
        m_model->removeRow(row);
    else
        CWarningDlg::ShowMessageInfo(tr("Warn"), failureText(tr("Failed."), reason));
}

} // namespace kiv
