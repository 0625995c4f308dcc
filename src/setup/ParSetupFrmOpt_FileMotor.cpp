// The setup window's motor list and general-information captions as a parameter file's load
// reads and sets them.
#include "setup/ParSetupFrmOpt.h"

#include "link/DriveState.h"
#include "motors/MotorFiles.h"

namespace quorra {

// Gives the load of a parameter file access to the motor list and lets it select a motor together
// with everything that is shown for it.
QString ParSetupFrmOpt::motorIdText() const { return GISMMotorIdLab->text(); }

int ParSetupFrmOpt::motorListCount() const { return SMMListCmbL->count(); }

int ParSetupFrmOpt::motorListCatalogueLength() const
{
    // The smaller count wins, so a list emptied or shorter than the catalogue gives no index past
    // its end.
    return qMin<int>(state().CatalogueListCount, SMMListCmbL->count());
}

int ParSetupFrmOpt::motorListItemData(int index) const { return SMMListCmbL->itemData(index).toInt(); }

void ParSetupFrmOpt::adoptMotor(int index, const MotorRecord &motor)
{
    const DriveState &s = drive();
    // IdMotorfromVar stays 0 during the whole change and becomes 2 at the end.
    IdMotorfromVar = 0;
    SMMListCmbL->setCurrentIndex(index);
    // Read back from the list, so it holds what was really selected.
    SMSelectedMotor = qint16(SMMListCmbL->currentIndex());
    state().CurrentMotorRecord = motor;
    ShowMotorRecord(motor);
    GISMMotorIdLab->setText(motorListText(motor.Maker, motor.Model));
    GISMPoleTLab->setText(QString::number(s.ParamNP));
    // Any word but 0xAAAA shows as 240°.
    GISMFOrderTLab->setText(s.ParamPM == 0xAAAA ? QStringLiteral("120°") : QStringLiteral("240°"));
    IdMotorfromVar = 2;
}

} // namespace quorra
