/*
 * Fills the group box with the controls of its generated form.
 */
#include "main/TroubleshootingFrm.h"

namespace quorra {

TroubleshootingFrm::TroubleshootingFrm(QWidget *parent) : QGroupBox(parent)
{
    setupUi(this);
}

} // namespace quorra
