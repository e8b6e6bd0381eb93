/*
 * Builds the catalogue shield dialog in the same order as the lens one: form, type list, then the
 * text signal, so the first listed type becoming current does not run typeChanged().
 */
#include "AddShieldWidget.h"

#include "ui_AddShieldWidget.h"

#include <TaskDataBase.h>
#include <Widgets.h>

namespace kiv {

AddShieldWidget::AddShieldWidget(const QString &deviceType, QWidget *parent)
    : AccessoryTypeDialog(deviceType, parent), m_form(std::make_unique<Ui::AddShieldWidget>())
{
    m_form->setupUi(GetSetUpUiWidget());
    useForm(m_form->combType, m_form->edtCount);
    SetTitle(tr("Select Shield"));
    SetCloseBtnVisible(true);
    setFixedSize(400, 250);
    // Reads the model's shield types from the catalogue; getting none leaves hasTypes() false.
    loadTypes();
    connect(typeBox(), &QComboBox::currentTextChanged, this, &AddShieldWidget::shieldTypeChanged);
}

AddShieldWidget::~AddShieldWidget() = default;

void AddShieldWidget::loadTypes()
{
    QVector<QString> types;
    TaskDataBase::GetInstance()->getIPCShield(deviceType(), types);
    addTypes(types);
}

void AddShieldWidget::shieldTypeChanged(const QString &text)
{
    typeChanged(text);
}

} // namespace kiv
