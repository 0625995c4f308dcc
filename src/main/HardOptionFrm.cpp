/*
 * Ties each identity row to a caption label and a value label, so that callers name a row instead
 * of a widget. Loading the form starts the identity read; showValue and showRow are the way to
 * write a row. Both rely on the two lookups, so a new row needs a case in each.
 */
#include "main/HardOptionFrm.h"

#include "link/DriveIdentity.h"
#include "main/DialogKeys.h"

namespace quorra {

HardOptionFrm::HardOptionFrm()
{
    setupUi(this);
    // Replaces the whole flag set, so title bar and close button must be named along with the
    // fixed size.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void HardOptionFrm::Form_Load()
{
    Handler guard(this);
    ReadDriveIdentity();
}

void HardOptionFrm::cmdOK_Click()
{
    Handler guard(this);
    unload();
}

QLabel *HardOptionFrm::captionLabel(HardwareOptionRow row) const
{
    switch (row) {
    case HardwareOptionRow::SoftwareVersion: return SoftVersionLab;
    case HardwareOptionRow::HardwareOptions: return HardOptionLab;
    case HardwareOptionRow::SerialNumber: return DriveSNLab;
    case HardwareOptionRow::CustomisationCode: return DrivePersoLab;
    case HardwareOptionRow::AnalogInput: return AnalogInputLab;
    }
    // Reached only by a value outside the listed rows; showRow skips the null.
    return nullptr;
}

QLabel *HardOptionFrm::valueLabel(HardwareOptionRow row) const
{
    switch (row) {
    case HardwareOptionRow::SoftwareVersion: return SoftVersionTLab;
    case HardwareOptionRow::HardwareOptions: return HardOptionTLab;
    case HardwareOptionRow::SerialNumber: return DriveSNTLab;
    case HardwareOptionRow::CustomisationCode: return DrivePersoTLab;
    case HardwareOptionRow::AnalogInput: return AnalogInputTLab;
    }
    return nullptr;
}

void HardOptionFrm::showValue(HardwareOptionRow row, const QString &text)
{
    // A row without a value label is ignored.
    if (QLabel *label = valueLabel(row))
        label->setText(text);
}

void HardOptionFrm::showRow(HardwareOptionRow row, bool visible)
{
    for (QLabel *label : {captionLabel(row), valueLabel(row)}) {
        if (label)
            label->setVisible(visible);
    }
}

void HardOptionFrm::keyPressEvent(QKeyEvent *event)
{
    // Only a key that did not press the close button goes on to the base form.
    if (!pressCloseButtonOnKey(event, cmdOK))
        QuorraForm::keyPressEvent(event);
}

} // namespace quorra
