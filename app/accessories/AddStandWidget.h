// The stand dialog: a catalogue bracket stand for a camera or speed dome, with a count.
#pragma once

#include "AccessoryTypeDialog.h"

#include <DeviceClass.h>

#include <memory>

namespace Ui {
class AddStandWidget;
}

namespace kiv {

/// Chooses a bracket stand type of a device model from the catalogue, with
/// a count. Only network cameras and speed domes have
/// stand lists; for any other class the list stays empty.
class AddStandWidget : public AccessoryTypeDialog
{
    Q_OBJECT
public:
    AddStandWidget(const QString &deviceType, int deviceClass, QWidget *parent = nullptr);
    ~AddStandWidget() override;
    Q_DISABLE_COPY_MOVE(AddStandWidget)

    int deviceClass() const { return m_deviceClass; }

public slots:
    void standTypeChanged(const QString &text);

private:
    void loadTypes();

    const std::unique_ptr<Ui::AddStandWidget> m_form;
    int m_deviceClass = NetworkCamera;
};

} // namespace kiv
