/*
 * Runs the accessory panel, where three tiles show what the task's device file holds for one
 * entry, each wired to edit, add and clear slots. Edit and add open a chooser: the calculator host
 * for lenses it knows, or a catalogue dialog otherwise. The chooser hands its result to
 * storeAccessory(), while clear goes to removeAccessory(). Both write through a DeviceAccessories
 * facade, report a failed outcome with tellFailure(), reload the tile from the file, and emit
 * entryChangedOutside() when the row's entry has moved. showForDevice() must run first, since
 * every step uses the task, index, type and class it records.
 */
#include "ConfigPannel.h"

#include "AddLensWidget.h"
#include "AddShieldWidget.h"
#include "AddStandWidget.h"
#include "PendrikWidget.h"
#include "ui_ConfigPannel.h"

#include <ExpandAttributePannel.h>

#include <FailureText.h>
#include <ShownRows.h>
#include <WarningDlg.h>

#include <QHBoxLayout>
#include <QSignalBlocker>

namespace kiv {

namespace {

using KavrinGUIToolkit::CWarningDlg;

constexpr QSize kTileSize(164, 142);

} // namespace

ConfigPannel::ConfigPannel(QWidget *parent)
    : QDialog(parent), m_form(std::make_unique<Ui::ConfigPannel>())
{
    m_form->setupUi(this);
    // Made without a parent and kept for the panel's life, so one calculator host serves every
    // device; openPendrik() fixes it on each device's model.
    m_lensHost = std::make_unique<PendrikWidget>();
    setStyleSheet(QStringLiteral("QDialog{ border-image:url(:/Torvel/Tree/Images/Public/Control/"
                                 "Tree/TableBg.png) 1;border-width:1px;}"));

    m_lensPanel = new kivui::ExpandAttributePannel;
    m_lensPanel->setObjectName(QStringLiteral("lensPanel"));
    m_standPanel = new kivui::ExpandAttributePannel;
    m_standPanel->setObjectName(QStringLiteral("standPanel"));
    m_shieldPanel = new kivui::ExpandAttributePannel;
    m_shieldPanel->setObjectName(QStringLiteral("shieldPanel"));

    connect(m_lensPanel, &kivui::ExpandAttributePannel::editSignal, this,
            &ConfigPannel::slotEditLens);
    connect(m_lensPanel, &kivui::ExpandAttributePannel::signalAdd, this,
            &ConfigPannel::slotAddLens);
    connect(m_lensPanel, &kivui::ExpandAttributePannel::signalClear, this,
            &ConfigPannel::slotDelLens);
    connect(m_standPanel, &kivui::ExpandAttributePannel::editSignal, this,
            &ConfigPannel::slotEditStand);
    connect(m_standPanel, &kivui::ExpandAttributePannel::signalAdd, this,
            &ConfigPannel::slotAddStand);
    connect(m_standPanel, &kivui::ExpandAttributePannel::signalClear, this,
            &ConfigPannel::slotDelStand);
    connect(m_shieldPanel, &kivui::ExpandAttributePannel::editSignal, this,
            &ConfigPannel::slotEditShield);
    connect(m_shieldPanel, &kivui::ExpandAttributePannel::signalAdd, this,
            &ConfigPannel::slotAddShield);
    connect(m_shieldPanel, &kivui::ExpandAttributePannel::signalClear, this,
            &ConfigPannel::slotDelShield);

    m_lensPanel->setTitle(tr("Camera lens"));
    m_lensPanel->setFixedSize(kTileSize);
    m_standPanel->setTitle(tr("Bracket"));
    m_standPanel->setFixedSize(kTileSize);
    m_shieldPanel->setTitle(tr("Shield"));
    m_shieldPanel->setFixedSize(kTileSize);

    // The tiles sit side by side in the form's pannelWidget, in lens, stand, shield order.
    auto *row = new QHBoxLayout(m_form->pannelWidget);
    row->addWidget(m_lensPanel);
    row->addWidget(m_standPanel);
    row->addWidget(m_shieldPanel);

    setFixedSize(720, 170);
    // No window type: a child widget drawn inside the main window.
    setWindowFlags(Qt::WindowStaysOnTopHint);
}

ConfigPannel::~ConfigPannel() = default;

void ConfigPannel::showForDevice(const QString &taskName, const QString &deviceType,
                                 int deviceIndex)
{
    // Dropped first so that a plain call writes without a row check; the row overload sets it
    // again afterwards.
    m_shown.reset();
    m_taskName = taskName;
    m_deviceIndex = deviceIndex;
    m_deviceType = deviceType;
    loadTile(Accessory::Stand);
    loadTile(Accessory::Shield);
    loadTile(Accessory::Lens);
    show();
}

void ConfigPannel::showForDevice(const QString &taskName, const DeviceInfo &shown, int deviceIndex)
{
    showForDevice(taskName, shown.deviceType, deviceIndex);
    // Set only after the call above, which resets it.
    m_shown = shown;
}

void ConfigPannel::setShownEntry(const DeviceInfo &shown)
{
    // Without a row, the panel stays in its unchecked mode.
    if (m_shown)
        m_shown = shown;
}

DeviceAccessories ConfigPannel::accessories() const
{
    // With a row, the facade gets the entry as the row shows it, so the file can refuse a change
    // when that entry is no longer at the index.
    return m_shown ? DeviceAccessories(m_taskName, m_deviceIndex, *m_shown)
                   : DeviceAccessories(m_taskName, m_deviceIndex);
}

kivui::ExpandAttributePannel *ConfigPannel::panelOf(Accessory kind) const
{
    switch (kind) {
    case Accessory::Lens:
        return m_lensPanel;
    case Accessory::Stand:
        return m_standPanel;
    case Accessory::Shield:
        // Shield falls through to the return below, which also covers any value outside the three.
        break;
    }
    return m_shieldPanel;
}

bool ConfigPannel::readAccessory(Accessory kind, QString &type, int &count, QString *reason) const
{
    // Reading needs no row check, so the facade is built without the shown entry.
    return DeviceAccessories(m_taskName, m_deviceIndex).read(kind, type, count, reason);
}

void ConfigPannel::loadTile(Accessory kind)
{
    kivui::ExpandAttributePannel *panel = panelOf(kind);
    QString type;
    int count = 0;
    // An entry without a type names no accessory: the tile offers to add
    // one rather than keep what it showed for the device before.
    if (readAccessory(kind, type, count) && !type.isEmpty()) {
        panel->setAttribute(type, count);
        return;
    }
    // Clearing the tile must not reach the delete slots: showing writes
    // nothing.
    const QSignalBlocker quiet(panel);
    panel->clearAttribute();
}

void ConfigPannel::tellFailure(DeviceAccessories::Outcome outcome, const QString &reason) const
{
    // Any other outcome, a stored change included, shows nothing.
    if (outcome == DeviceAccessories::Refused)
        CWarningDlg::ShowMessageInfo(tr("Hint"), failureText(tr("Failed."), reason), nullptr);
    else if (outcome == DeviceAccessories::Moved)
        CWarningDlg::ShowMessageInfo(
            tr("Warn"), failureText(tr("Failed."), reason + QLatin1Char('\n') + shownAgainText()),
            nullptr);
    else if (outcome == DeviceAccessories::NotSaved)
        CWarningDlg::ShowMessageInfo(
            tr("Warn"),
            tr("The device file of task %1 could not be saved: %2").arg(m_taskName, reason),
            nullptr);
}

void ConfigPannel::storeAccessory(Accessory kind, const QString &type, int count)
{
    QString reason;
    const DeviceAccessories::Outcome outcome = accessories().store(kind, type, count, &reason);
    tellFailure(outcome, reason);
    // Reloaded whatever the outcome, so after a refused or unsaved change the tile shows the file
    // rather than the choice.
    loadTile(kind);
    // Only a moved entry tells the device list to read the task again.
    if (outcome == DeviceAccessories::Moved)
        emit entryChangedOutside();
}

void ConfigPannel::removeAccessory(Accessory kind)
{
    QString reason;
    const DeviceAccessories::Outcome outcome = accessories().remove(kind, &reason);
    tellFailure(outcome, reason);
    loadTile(kind);
    if (outcome == DeviceAccessories::Moved)
        emit entryChangedOutside();
}

void ConfigPannel::chooseLens(bool edit, const QString &storedType, int storedCount)
{
    // When the calculator knows the camera, it alone chooses the lens; the stored type and count
    // are not preset there, and edit matters only on the catalogue path.
    if (m_lensHost->openPendrik(m_deviceType)) {
        if (m_lensHost->exec() != QDialog::Accepted)
            return;
        // The calculator's line reads "model, maker, focal/aperture/...":
        // the model is what the device keeps.
        const QString lens = m_lensHost->getLens();
        // Example: "M12, Maker, 4mm/F2.0" gives "M12"; a line without a comma is kept whole.
        storeAccessory(Accessory::Lens, lens.section(QLatin1Char(','), 0, 0),
                       m_lensHost->getLensValue());
        return;
    }

    // The lens dialog is a child of the panel; the stand and shield dialogs below have no parent.
    AddLensWidget dialog(m_deviceType, this);
    if (edit)
        dialog.SetTitle(tr("Edit Lens"));
    // Checked before setValues(), which could add the stored type to an empty list; hasTypes()
    // reflects the catalogue alone either way, since only addTypes() sets it.
    if (!dialog.hasTypes()) {
        CWarningDlg::ShowMessageInfo(tr("Hint"), tr("No fit Lens"), nullptr);
        return;
    }
    if (edit)
        dialog.setValues(storedType, storedCount);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString type;
    int count = 0;
    dialog.getValues(type, count);
    storeAccessory(Accessory::Lens, type, count);
}

void ConfigPannel::chooseStand(bool edit, const QString &storedType, int storedCount)
{
    // The class set with setDeviceClass() picks the stand list; for a class with none, the dialog
    // reports no types.
    AddStandWidget dialog(m_deviceType, m_deviceClass, nullptr);
    if (edit) {
        dialog.SetTitle(tr("Edit Stand"));
        // Presetting here does not change hasTypes(), because a stored type added by setValues()
        // is not a catalogue type.
        dialog.setValues(storedType, storedCount);
    }
    if (!dialog.hasTypes()) {
        CWarningDlg::ShowMessageInfo(tr("Hint"), tr("No fit stand"), nullptr);
        return;
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString type;
    int count = 0;
    dialog.getValues(type, count);
    storeAccessory(Accessory::Stand, type, count);
}

void ConfigPannel::chooseShield(bool edit, const QString &storedType, int storedCount)
{
    AddShieldWidget dialog(m_deviceType, nullptr);
    if (edit)
        dialog.SetTitle(tr("Edit Shield"));
    if (!dialog.hasTypes()) {
        CWarningDlg::ShowMessageInfo(tr("Hint"), tr("No fit shield"), nullptr);
        return;
    }
    if (edit)
        dialog.setValues(storedType, storedCount);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString type;
    int count = 0;
    dialog.getValues(type, count);
    storeAccessory(Accessory::Shield, type, count);
}

void ConfigPannel::editAccessory(Accessory which)
{
    QString type;
    int count = 0;
    QString reason;
    // A failed read shows the file's reason and reloads the tile, which then offers add rather
    // than the values it showed.
    if (!readAccessory(which, type, count, &reason)) {
        CWarningDlg::ShowMessageInfo(tr("Hint"), failureText(tr("Failed."), reason), nullptr);
        loadTile(which);
        return;
    }
    switch (which) {
    case Accessory::Lens:
        chooseLens(true, type, count);
        break;
    case Accessory::Stand:
        chooseStand(true, type, count);
        break;
    case Accessory::Shield:
        chooseShield(true, type, count);
        break;
    }
}

void ConfigPannel::slotEditLens()
{
    editAccessory(Accessory::Lens);
}

void ConfigPannel::slotAddLens()
{
    // Adding presets nothing: with edit false, the empty type and 0 are never applied.
    chooseLens(false, QString(), 0);
}

void ConfigPannel::slotDelLens()
{
    // The clear is written at once; loadTile() then clears the tile with its signals blocked, so
    // the reload cannot re-enter this slot.
    removeAccessory(Accessory::Lens);
}

void ConfigPannel::slotEditStand()
{
    editAccessory(Accessory::Stand);
}

void ConfigPannel::slotAddStand()
{
    chooseStand(false, QString(), 0);
}

void ConfigPannel::slotDelStand()
{
    removeAccessory(Accessory::Stand);
}

void ConfigPannel::slotEditShield()
{
    editAccessory(Accessory::Shield);
}

void ConfigPannel::slotAddShield()
{
    chooseShield(false, QString(), 0);
}

void ConfigPannel::slotDelShield()
{
    removeAccessory(Accessory::Shield);
}

} // namespace kiv
