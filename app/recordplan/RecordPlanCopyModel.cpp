/*
 * Lists a task's devices for the "Copy to..." dialog, one row per device read through RecordPlans.
 * The constructor sets up the header first. loadDevices() then fills rows whose column 0 is a tick
 * box, with the source row ticked and disabled. checkedRows() later reads those ticks back in row
 * order for the dialog's copy.
 */
#include "RecordPlanCopyModel.h"

#include <ItemDataRole.h>
#include <StandardItem.h>

namespace kiv {

RecordPlanCopyModel::RecordPlanCopyModel()
{
    initHeader();
}

RecordPlanCopyModel::~RecordPlanCopyModel() = default;

void RecordPlanCopyModel::initHeader()
{
    setColumnCount(4);
    // Column 0's header gets a tick box of its own through the toolkit's header role, unticked at
    // first.
    setHeaderData(0, Qt::Horizontal, true, KavrinGUIToolkit::HeaderCheckBoxRole);
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(1, Qt::Horizontal, tr("Index"));
    setHeaderData(2, Qt::Horizontal, tr("Device Type"));
    setHeaderData(3, Qt::Horizontal, tr("Remark"));
    for (int column = 0; column < 4; ++column)
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                      Qt::TextAlignmentRole);
}

bool RecordPlanCopyModel::loadDevices(const QString &taskName, int sourceIndex)
{
    m_sourceIndex = sourceIndex;
    // Old rows are removed before the read, so a failed read leaves the model with no rows.
    removeRows(0, rowCount());
    if (!RecordPlans(taskName, sourceIndex).devices(m_devices))
        return false;
    for (int i = 0; i < m_devices.size(); ++i) {
        auto *tick = new QStandardItem;
        tick->setEditable(false);
        tick->setCheckable(true);
        if (i == sourceIndex) {
            // The plan's own device: ticked, and no click can untick it.
            tick->setCheckState(Qt::Checked);
            tick->setEnabled(false);
        } else {
            tick->setCheckState(Qt::Unchecked);
        }
        QList<QStandardItem *> row{tick};
        for (const QString &text :
             {QString::number(i + 1), m_devices.at(i).deviceType, m_devices.at(i).remark}) {
            auto *item = new KavrinGUIToolkit::CStandardItem(text);
            item->setEditable(false);
            row << item;
        }
        appendRow(row);
    }
    return true;
}

void RecordPlanCopyModel::checkedRows(QVector<int> &rows) const
{
    for (int row = 0; row < rowCount(); ++row) {
        // The disabled source row counts as ticked here, so callers must drop it themselves.
        if (item(row, 0)->checkState() == Qt::Checked)
            rows.append(row);
    }
}

} // namespace kiv
