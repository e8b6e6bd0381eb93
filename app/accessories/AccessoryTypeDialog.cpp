/*
 * Implements the type-and-count dialog that the lens, stand and shield dialogs derive from. A
 * subclass hands its form's combo box and count field to useForm(), fills the list with
 * addTypes(), and only then connects the combo's text signal to typeChanged(). setValues() records
 * a stored pair, which typeChanged() restores whenever that type is picked again. onConfirm()
 * accepts only a count the validator takes, and getValues() reads the pair back.
 */
#include "AccessoryTypeDialog.h"

#include <Limits.h>
#include <ToolTip.h>
#include <Validators.h>
#include <Widgets.h>

#include <QPushButton>
#include <QSignalBlocker>

namespace kiv {

AccessoryTypeDialog::AccessoryTypeDialog(const QString &deviceType, QWidget *parent)
    : KavrinGUIToolkit::CBaseDialogWithBottom(parent), m_deviceType(deviceType)
{
}

void AccessoryTypeDialog::useForm(KavrinGUIToolkit::CComboBox *typeBox,
                                  KavrinGUIToolkit::CLineEdit *countEdit)
{
    m_typeBox = typeBox;
    m_countEdit = countEdit;
    // Parented to the dialog, so it lives as long as the dialog does; onConfirm() asks it again
    // for the final range check.
    m_countValidator = new KavrinGUIToolkit::CIntValidator(limits::kMinAccessoryCount,
                                                           limits::kMaxAccessoryCount, this);
    m_countEdit->setValidator(m_countValidator);
    m_countEdit->setText(QStringLiteral("1"));

    KavrinGUIToolkit::CBaseDialogWithBottom::ReConnect(GetConfirmBtn(), "clicked()", this,
                                                       "onConfirm()", Qt::AutoConnection);
}

AccessoryTypeDialog::~AccessoryTypeDialog() = default;

void AccessoryTypeDialog::addTypes(const QVector<QString> &types)
{
    // An empty list leaves hasTypes() false, which callers read as no fitting type.
    if (types.isEmpty())
        return;
    for (const QString &type : types)
        m_typeBox->addItem(type);
    m_hasTypes = true;
}

void AccessoryTypeDialog::setValues(const QString &type, int count)
{
    m_storedType = type;
    m_storedCount = count;
    // Blocks the combo's signals while the stored type is added or selected, so the connected
    // typeChanged() does not rewrite the count; the count is set explicitly below.
    const QSignalBlocker quiet(m_typeBox);
    int index = m_typeBox->findText(type, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0 && !type.isEmpty()) {
        // The catalogue no longer lists it; keep it on offer rather than
        // hand back another type, or none, on confirm.
        m_typeBox->addItem(type);
        index = m_typeBox->count() - 1;
    }
    if (index >= 0)
        m_typeBox->setCurrentIndex(index);
    m_countEdit->setText(QString::number(count));
}

void AccessoryTypeDialog::getValues(QString &type, int &count) const
{
    type = m_typeBox->currentText();
    bool ok = false;
    // Any text that is not a base-10 number, the empty field included, gives 0.
    count = m_countEdit->text().toInt(&ok, 10);
    if (!ok)
        count = 0;
}

void AccessoryTypeDialog::onConfirm()
{
    // The validator keeps typing within the range, but a preset stored
    // count (0, or above the range) reaches the field without it.
    if (!m_countValidator->IsAcceptable(m_countEdit->text())) {
        KavrinGUIToolkit::CToolTip::ShowText(m_countEdit->mapToGlobal(QPoint(0, 0)),
                                             tr("Number Range [1~1000]"));
        return;
    }
    accept();
}

void AccessoryTypeDialog::typeChanged(const QString &text)
{
    // Example: after setValues("A", 5), picking "B" shows 1 and picking "A" again shows 5; in add
    // mode the stored type is empty, so every choice shows 1.
    if (text == m_storedType)
        m_countEdit->setText(QString::number(m_storedCount));
    else
        m_countEdit->setText(QStringLiteral("1"));
}

} // namespace kiv
