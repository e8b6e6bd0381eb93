/*
 * Builds the catalogue stand dialog; the device class given at construction picks which catalogue
 * list loadTypes() reads, and the list is filled before the text signal is connected.
 */
#include "AddStandWidget.h"

#include "ui_AddStandWidget.h"

#include <TaskDataBase.h>
#include <Widgets.h>

namespace kiv {

AddStandWidget::AddStandWidget(const QString &deviceType, int deviceClass, QWidget *parent)
    : AccessoryTypeDialog(deviceType, parent), m_form(std::make_unique<Ui::AddStandWidget>()),
      m_deviceClass(deviceClass)
{
    m_form->setupUi(GetSetUpUiWidget());
    useForm(m_form->combType, m_form->edtCount);
    SetTitle(tr("Select Stand"));
    SetCloseBtnVisible(true);
    setFixedSize(400, 250);
    loadTypes();
    connect(typeBox(), &QComboBox::currentTextChanged, this, &AddStandWidget::standTypeChanged);
}

AddStandWidget::~AddStandWidget() = default;

void AddStandWidget::loadTypes()
{
    QVector<QString> types;
    // Example: the SpeedDome class reads the dome stand list; a class that is neither leaves types
    // empty, so addTypes() does nothing and hasTypes() stays false.
    if (m_deviceClass == NetworkCamera)
        TaskDataBase::GetInstance()->getIPCStand(deviceType(), types);
    else if (m_deviceClass == SpeedDome)
        TaskDataBase::GetInstance()->getDomeStand(deviceType(), types);
    addTypes(types);
}

void AddStandWidget::standTypeChanged(const QString &text)
{
    typeChanged(text);
}

} // namespace kiv
