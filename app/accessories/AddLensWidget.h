// The lens dialog for cameras the lens calculator does not know: a catalogue lens and a count.
#pragma once

#include "AccessoryTypeDialog.h"

#include <memory>

namespace Ui {
class AddLensWidget;
}

namespace kiv {

/// Chooses a lens type of a camera model from the catalogue, with a count.
/// The lens calculator serves the cameras it knows; this dialog the rest.
class AddLensWidget : public AccessoryTypeDialog
{
    Q_OBJECT
public:
    AddLensWidget(const QString &deviceType, QWidget *parent = nullptr);
    ~AddLensWidget() override;
    Q_DISABLE_COPY_MOVE(AddLensWidget)

public slots:
    void lensTypeChanged(const QString &text);

private:
    const std::unique_ptr<Ui::AddLensWidget> m_form;
};

} // namespace kiv
