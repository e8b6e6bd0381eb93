/*
 * Builds the catalogue lens dialog inside the base dialog's content widget. The model's lens types
 * are listed before the text signal is connected, so filling the list never resets the count.
 */
#include "AddLensWidget.h"

#include "ui_AddLensWidget.h"

#include <TaskDataBase.h>
#include <Widgets.h>

namespace kiv {

AddLensWidget::AddLensWidget(const QString &deviceType, QWidget *parent)
    : AccessoryTypeDialog(deviceType, parent), m_form(std::make_unique<Ui::AddLensWidget>())
{
    m_form->setupUi(GetSetUpUiWidget());
    useForm(m_form->combType, m_form->edtCount);
    QVector<QString> types;
    TaskDataBase::GetInstance()->getIPCLens(deviceType, types);
    addTypes(types);
    SetTitle(tr("Select Lens"));
    setFixedSize(400, 250);
    connect(typeBox(), &QComboBox::currentTextChanged, this, &AddLensWidget::lensTypeChanged);
}

AddLensWidget::~AddLensWidget() = default;

void AddLensWidget::lensTypeChanged(const QString &text)
{
    typeChanged(text);
}

} // namespace kiv
