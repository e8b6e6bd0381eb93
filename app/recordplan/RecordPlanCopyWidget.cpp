/*
 * Shows the task's devices in a RecordPlanCopyModel and, on confirm, copies the source device's
 * stored plan and event frequency to the other ticked rows through the RecordPlans it was built
 * with. init() attaches the model to the view before loading it, and wires the frame's confirm
 * button to onConfirm(). The outcome of copyTo() decides what happens next: the dialog accepts,
 * rejects with refusedAsMoved() set, or stays open for another try.
 */
#include "RecordPlanCopyWidget.h"

#include "RecordPlanCopyModel.h"
#include "ui_RecordPlanCopyWidget.h"

#include <ShownRows.h>
#include <WarningDlg.h>

#include <QPushButton>

namespace kiv {

RecordPlanCopyWidget::RecordPlanCopyWidget(const QString &taskName, int sourceIndex,
                                           QWidget *parent)
    : RecordPlanCopyWidget(RecordPlans(taskName, sourceIndex), parent)
{
}

RecordPlanCopyWidget::RecordPlanCopyWidget(const RecordPlans &plans, QWidget *parent)
    : KavrinGUIToolkit::CBaseDialogWithBottom(parent),
      m_form(std::make_unique<Ui::RecordPlanCopyWidget>()), m_plans(plans),
      m_taskName(plans.taskName()), m_sourceIndex(plans.deviceIndex())
{
    m_form->setupUi(GetSetUpUiWidget());
    m_model = new RecordPlanCopyModel;
    init();
}

RecordPlanCopyWidget::~RecordPlanCopyWidget()
{
    // The model has no parent; the view lets go of it first.
    m_form->treeView->setModel(nullptr);
    delete m_model;
}

void RecordPlanCopyWidget::init()
{
    setFixedSize(480, 400);
    SetCloseBtnVisible(true);
    // The frame's title bar names the dialog, as the content area does.
    SetTitle(GetSetUpUiWidget()->windowTitle());
    m_form->treeView->setRootIsDecorated(false);
    m_form->treeView->setModel(m_model);
    // A failed read leaves m_loaded false and the list empty; RecordPlanConfig::copyTo() checks
    // devicesLoaded() before exec().
    m_loaded = m_model->loadDevices(m_taskName, m_sourceIndex);
    m_form->treeView->setColumnWidth(0, 40);
    m_form->treeView->setColumnWidth(1, 60);
    m_form->treeView->setColumnWidth(2, 170);
    ReConnect(GetConfirmBtn(), &QPushButton::clicked, this, &RecordPlanCopyWidget::onConfirm);
}

void RecordPlanCopyWidget::tell(const QString &title, const QString &text)
{
    KavrinGUIToolkit::CWarningDlg::ShowMessageInfo(title, text, this);
}

void RecordPlanCopyWidget::onConfirm()
{
    // Cleared first, because a confirm after a failed try would otherwise append the same rows
    // again.
    m_tickedRows.clear();
    m_model->checkedRows(m_tickedRows);
    const int source = m_model->sourceIndex();
    QVector<int> targets;
    for (int row : qAsConst(m_tickedRows)) {
        if (row != source)
            targets.append(row);
    }
    // With only the source ticked, for example row 2 alone, targets is empty and the dialog
    // accepts without writing anything.
    if (targets.isEmpty()) {
        accept();
        return;
    }

    // The listed devices go along so the copy can be refused when the file no longer holds them at
    // these rows.
    const RecordPlanCopy copied = m_plans.copyTo(targets, m_model->listedDevices());
    if (copied.outcome == RecordPlanCopy::Moved) {
        // The rows no longer show the task as stored: the dialog closes, and
        // the device list reads the task again.
        tell(tr("Warn"), tr("The record plan was not copied.") + QLatin1Char('\n') + copied.reason +
                             QLatin1Char('\n') + shownAgainText());
        m_moved = true;
        reject();
        return;
    }
    // Unlike a moved entry, this outcome keeps the dialog open with its ticks.
    if (copied.outcome == RecordPlanCopy::SourceUnreadable) {
        tell(tr("Warn"), tr("The record plan could not be copied: the task's device file "
                            "cannot be read."));
        return;
    }
    if (copied.outcome == RecordPlanCopy::NotSaved) {
        // Nothing reached the file: the dialog stays for another try.
        tell(tr("Warn"), tr("The record plan could not be copied: %1").arg(copied.reason));
        return;
    }
    // Rows no longer in the task are named from 1; for example, gone rows 3 and 5 read "4, 6". The
    // dialog still accepts afterwards.
    if (!copied.gone.isEmpty()) {
        QStringList gone;
        for (int row : copied.gone)
            gone << QString::number(row + 1);
        tell(tr("Warn"), tr("The record plan could not be copied to device %1: it is no longer "
                            "in the task.")
                             .arg(gone.join(QStringLiteral(", "))));
    }
    const QString device = QString::number(source + 1);
    // These notes are informational only and do not stop the accept below.
    if (copied.planMissing)
        tell(tr("Info"), tr("Device %1 has no stored record plan; the other devices keep "
                            "theirs.")
                             .arg(device));
    if (copied.frenMissing)
        tell(tr("Info"), tr("Device %1 has no stored event frequency; the other devices keep "
                            "theirs.")
                             .arg(device));
    // On this result RecordPlanConfig::copyTo() emits signalChanngedReslut().
    accept();
}

} // namespace kiv
