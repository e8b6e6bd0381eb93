/*
 * Builds the new-task dialog, checks the typed name against the task list and fills the task
 * record that getTaskInfo() hands back. importSolution() switches the confirm button between
 * onConfirm(), which accepts at once, and next(), which runs the import dialog as a second step.
 * Previous in that dialog sets m_backFromImport, and exec() loops on it so the same dialog, with
 * its fields intact, is run again. The description is cut to its limit as it is typed, and Return
 * and Enter never reach it.
 */
#include "NewTaskWidget.h"

#include "ImportSolutionWidget.h"
#include "ui_NewTaskWidgetUI.h"

#include <Limits.h>
#include <TaskDataBase.h>
#include <TaskName.h>
#include <ToolTip.h>
#include <Validators.h>
#include <Widgets.h>

#include <QKeyEvent>
#include <QPushButton>
#include <QTextCursor>

namespace kiv {

NewTaskWidget::NewTaskWidget(QWidget *parent)
    : CBaseDialogWithBottom(parent), m_form(std::make_unique<Ui::NewTaskWidgetUI>())
{
    setObjectName(QStringLiteral("NewTaskWidget"));
    m_form->setupUi(GetSetUpUiWidget());
    init();
}

NewTaskWidget::~NewTaskWidget() = default;

void NewTaskWidget::init()
{
    setFixedSize(480, 420);
    SetCloseBtnVisible(true);

    // Index 0 is the custom task; slotTaskTypeChanged() treats every other index as a solution
    // type, whose import follows Next.
    m_form->combTaskType->AddItem(tr("Custum Solution"), tr("Custum Solution"), QVariant());
    QStringList solutionTypes;
    TaskDataBase::GetInstance()->getAllSolutionType(solutionTypes);
    m_form->combTaskType->addItems(solutionTypes);
    // fillTaskInfo() stores the combo index, not this item data, so PAL is stored as 0 and NTSC as
    // 1.
    m_form->combVideoStandard->addItem(tr("PAL"), 1);
    m_form->combVideoStandard->addItem(tr("NTSC"), 2);

    m_form->editTaskName->setValidator(
        new KavrinGUIToolkit::CRegExpValidator(limits::kMaxTaskNameLength, m_form->editTaskName));
    m_form->textDescription->installEventFilter(this);
    m_form->checkSolution->hide();
    m_form->labelSolutionDescription->hide();

    connect(m_form->checkSolution, &QCheckBox::clicked, this, &NewTaskWidget::importSolution);
    connect(m_form->combTaskType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &NewTaskWidget::slotTaskTypeChanged);
    connect(m_form->textDescription, &QTextEdit::textChanged, this,
            &NewTaskWidget::slotTextChanged);
    ReConnect(GetConfirmBtn(), &QPushButton::clicked, this, &NewTaskWidget::onConfirm);
    m_form->editTaskName->setFocus();
}

void NewTaskWidget::getTaskInfo(TaskInfo &info) const
{
    info = m_taskInfo;
}

void NewTaskWidget::getSceneGroupMap(SceneGroupMap &map) const
{
    map = m_sceneGroupMap;
}

void NewTaskWidget::setTaskInfo(const TaskInfo &info)
{
    m_form->editTaskName->setText(info.name);
    // A description stored longer than the dialog allows (a hand-edited
    // file) is shown, and saved again, cut to its first characters.
    m_form->textDescription->setPlainText(
        limits::cutDescription(info.remark, int(info.remark.size())).text);
    // The combo is still enabled here, so a solution type sets the confirm button to next();
    // importSolution(false) below puts onConfirm() back.
    m_form->combTaskType->setCurrentIndex(info.type);
    m_form->combTaskType->setEnabled(false);
    m_form->combVideoStandard->setEnabled(false);
    m_form->combVideoStandard->setCurrentIndex(info.videoStandard);
    m_previousName = info.name;
    m_editing = true;
    m_original = info;
    importSolution(false);
}

void NewTaskWidget::importSolution(bool on)
{
    SetConfirmBtnText(on ? tr("Next") : tr("Confirm"));
    if (on)
        ReConnect(GetConfirmBtn(), &QPushButton::clicked, this, &NewTaskWidget::next);
    else
        ReConnect(GetConfirmBtn(), &QPushButton::clicked, this, &NewTaskWidget::onConfirm);
}

void NewTaskWidget::slotTaskTypeChanged(int index)
{
    m_form->labelSolutionDescription->setVisible(index != 0);
    // Back on "Custum Solution" a new task is confirmed directly again.
    importSolution(index != 0 && m_form->combTaskType->isEnabled());
}

void NewTaskWidget::slotTextChanged()
{
    const QString text = m_form->textDescription->toPlainText();
    // The surplus is what was just typed or pasted: the characters before the
    // cursor.
    const limits::DescriptionCut cut =
        limits::cutDescription(text, m_form->textDescription->textCursor().position());
    // Nothing was cut: the text fits, and the text and cursor are left alone.
    if (cut.text.size() == text.size())
        return;
    // Without the blocker, setPlainText() would emit textChanged and run this slot again.
    const QSignalBlocker blocker(m_form->textDescription);
    m_form->textDescription->setPlainText(cut.text);
    QTextCursor c = m_form->textDescription->textCursor();
    // Puts the cursor where cutDescription() reports, rather than at the start where
    // setPlainText() leaves it.
    c.setPosition(cut.cursor);
    m_form->textDescription->setTextCursor(c);
}

bool NewTaskWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form->textDescription && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Consuming the key keeps line breaks out of the description.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return CBaseDialogWithBottom::eventFilter(watched, event);
}

QString NewTaskWidget::nameProblem(const QString &name, const QString &previousName,
                                   TaskListFile &file)
{
    // The rules every way into the task list checks, in the same order.
    const QString problem = taskNameProblem(name);
    if (!problem.isEmpty())
        return problem;
    // Renaming a task to its own stored name is no duplicate; any other name already in the list
    // is refused.
    if (name != previousName && file.exists(name))
        return tr("Reserved task name can not be added.");
    return QString();
}

bool NewTaskWidget::checkName(QString &name)
{
    name = m_form->editTaskName->text().trimmed();
    TaskListFile file;
    // nameProblem() is static and takes the file, so other ways into the task list can apply the
    // same rules.
    const QString problem = nameProblem(name, m_previousName, file);
    if (problem.isEmpty())
        return true;
    showTip(problem);
    return false;
}

void NewTaskWidget::fillTaskInfo(const QString &name)
{
    m_taskInfo.name = name;
    m_taskInfo.remark = m_form->textDescription->toPlainText();
    // An edited task keeps its type and standard as stored, even one the
    // lists no longer offer.
    m_taskInfo.videoStandard =
        m_editing ? m_original.videoStandard : m_form->combVideoStandard->currentIndex();
    m_taskInfo.type = m_editing ? m_original.type : m_form->combTaskType->currentIndex();
}

void NewTaskWidget::showTip(const QString &text)
{
    KavrinGUIToolkit::CToolTip::ShowText(m_form->editTaskName->mapToGlobal(QPoint(0, 0)), text);
}

void NewTaskWidget::onConfirm()
{
    QString name;
    if (!checkName(name))
        return;
    fillTaskInfo(name);
    accept();
}

void NewTaskWidget::next()
{
    QString name;
    if (!checkName(name))
        return;
    // The import dialog is the second step of the same request; hiding this
    // dialog ends the run of exec() it is in (exec() runs it again after
    // Previous).
    hide();
    ImportSolutionWidget import(m_form->combTaskType->currentText(), nullptr);
    // 1 is QDialog::Accepted: the import was finished, and its scenes replace any kept from an
    // earlier run.
    if (import.exec() == 1) {
        m_sceneGroupMap.clear();
        import.getSceneGroupMap(m_sceneGroupMap);
        fillTaskInfo(name);
        accept();
        return;
    }
    if (import.isPrevious()) {
        // This dialog is already hidden; exec() sees the flag and runs it again.
        m_backFromImport = true;
        return;
    }
    // Leaving the import dialog any other way rejects the whole request.
    reject();
}

int NewTaskWidget::exec()
{
    int result = 0;
    do {
        // Cleared before each run so that only a Previous during that run repeats the loop.
        m_backFromImport = false;
        result = CBaseDialogWithBottom::exec();
    } while (m_backFromImport);
    return result;
}

void NewTaskWidget::save()
{
    accept();
}

} // namespace kiv
