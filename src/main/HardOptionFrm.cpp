#include "main/HardOptionFrm.h"

#include "link/DriveIdentity.h"
#include "main/DialogKeys.h"

namespace quorra {

HardOptionFrm::HardOptionFrm()
{
    setupUi(this);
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

void HardOptionFrm::keyPressEvent(QKeyEvent *event)
{
    if (!pressCloseButtonOnKey(event, cmdOK))
        QuorraForm::keyPressEvent(event);
}

} // namespace quorra
