/*
 * Builds the window from its generated form and lets the Exit action unload it.
 */
#include "main/SeqSetupFrame.h"

namespace quorra {

SeqSetupFrame::SeqSetupFrame()
{
    setupUi(this);
    mainLayout->setMenuBar(menuBar);
    connect(mnuFile2Exit, &QAction::triggered, this, [this] { mnuFile2Exit_Click(); });
}

void SeqSetupFrame::mnuFile2Exit_Click()
{
    Handler guard(this);
    unload();
}

} // namespace quorra
