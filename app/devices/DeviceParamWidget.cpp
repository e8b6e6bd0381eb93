/*
 * Builds and shows a read-only sheet of one device type's catalogue parameters. showDeviceParams
 * asks TaskDataBase for the groups keyed by heading plus the ordered headings, then writes a bold
 * type line and a two-column text table: a merged grey row per heading and one row per group with
 * its name and its values joined by valueText. showModal fills a parentless sheet first and runs
 * it only when filling worked.
 */
#include "DeviceParamWidget.h"

#include "ui_DeviceParamWidget.h"

#include <ParamItemText.h>
#include <Widgets.h>

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace kiv {

DeviceParamWidget::DeviceParamWidget(QWidget *parent)
    : KavrinGUIToolkit::CBaseDialog(parent), m_form(std::make_unique<Ui::DeviceParamWidget>())
{
    // The form is set up on the base dialog's content widget, not on the dialog itself.
    m_form->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Parameter list"));
    setFixedSize(720, 600);
    SetCloseBtnVisible(true);
}

DeviceParamWidget::~DeviceParamWidget() = default;

// The sheet lives on the stack and is discarded when exec returns.
bool DeviceParamWidget::showModal(int deviceClass, const QString &deviceType)
{
    DeviceParamWidget sheet(nullptr);
    if (!sheet.showDeviceParams(deviceClass, deviceType))
        return false;
    sheet.exec();
    return true;
}

// Each item is followed by ";", so an empty list gives an empty text and two items give "a;b;".
QString DeviceParamWidget::valueText(const QVector<ParamItem> &items)
{
    QString text;
    for (const ParamItem &item : items)
        text += paramItemText(item) + QLatin1Char(';');
    return text;
}

void DeviceParamWidget::writeDeviceTypeLine(const QString &deviceType)
{
    // Model names and translations are data, not markup.
    m_form->textEdit->document()->setHtml(QStringLiteral("<div align='left'><b>") +
                                          tr("Device Type").toHtmlEscaped() +
                                          QStringLiteral(": </b>") + deviceType.toHtmlEscaped());
}

bool DeviceParamWidget::showDeviceParams(int deviceClass, const QString &deviceType)
{
    m_paramGroups.clear();
    QVector<QString> headings;
    (void)TaskDataBase::GetInstance()->getDeviceAllParam(deviceClass, deviceType, m_paramGroups,
                                                         headings);
    // False before anything is drawn when the catalogue has no groups or the number of headings
    // differs from the number of group maps.
    if (m_paramGroups.isEmpty() || headings.size() != m_paramGroups.size())
        return false;

    // White around the table: on a coloured ground the line with the model's
    // name could not be read.
    QPalette palette = m_form->textEdit->palette();
    palette.setBrush(QPalette::Base, QBrush(QColor(255, 255, 255), Qt::SolidPattern));
    m_form->textEdit->setPalette(palette);

    writeDeviceTypeLine(deviceType);

    QTextCursor cursor(m_form->textEdit->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat anchor;
    anchor.setAnchor(true);
    // The anchor marks the table's start, which scrollToAnchor shows at the end.
    anchor.setAnchorNames({QStringLiteral("Header")});
    cursor.setCharFormat(anchor);

    QTextTableFormat tableFormat;
    tableFormat.setCellPadding(3);
    tableFormat.setCellSpacing(0);
    tableFormat.setBorder(1);
    tableFormat.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tableFormat.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 300)});

    // One row per heading plus one per group: two headings with 3 and 2 groups give 1 + 3 + 1 + 2
    // = 7 rows; a heading missing from the map adds only its own row.
    int rows = 0;
    for (const QString &heading : std::as_const(headings))
        rows += 1 + m_paramGroups.value(heading).size();
    QTextTable *table = cursor.insertTable(rows, 2, tableFormat);
    m_form->textEdit->document()->setUndoRedoEnabled(true);

    QTextCharFormat cellFormat;
    cellFormat.setBackground(QColor(255, 255, 255));
    cellFormat.setVerticalAlignment(QTextCharFormat::AlignMiddle);

    int row = 0;
    for (const QString &heading : std::as_const(headings)) {
        // cellFormat is shared, so each heading and each group row sets its own background again.
        cellFormat.setBackground(QColor(210, 210, 210));
        table->mergeCells(row, 0, 1, 2);
        QTextTableCell cell = table->cellAt(row, 0);
        cell.setFormat(cellFormat);
        cell.firstCursorPosition().insertText(heading, cellFormat);
        ++row;

        // A QMap runs in key order, so the groups appear sorted by name.
        const QMap<QString, QVector<ParamItem>> groups = m_paramGroups.value(heading);
        for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
            cellFormat.setBackground(QColor(255, 255, 255));
            QTextTableCell name = table->cellAt(row, 0);
            name.setFormat(cellFormat);
            name.firstCursorPosition().insertText(group.key(), cellFormat);
            QTextTableCell values = table->cellAt(row, 1);
            values.setFormat(cellFormat);
            values.firstCursorPosition().insertText(valueText(group.value()), cellFormat);
            ++row;
        }
    }

    m_form->textEdit->setReadOnly(true);
    m_form->textEdit->scrollToAnchor(QStringLiteral("Header"));
    return true;
}

} // namespace kiv
