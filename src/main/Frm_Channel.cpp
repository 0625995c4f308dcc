/*
 * Both buttons merely hide the window, so its list selections survive until the next showing; the
 * constructor clears them just once.
 */
#include "main/Frm_Channel.h"

namespace quorra {

Frm_Channel::Frm_Channel()
{
    setupUi(this);
    // CustomizeWindowHint turns off the default title-bar controls, so only those named here are
    // requested.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // No selection at design.
    for (QComboBox *list : {Cbo_SelectCh1, Cbo_SelectCh2, Cbo_SelectCh3, Cbo_RangeCh1, Cbo_RangeCh2, Cbo_RangeCh3})
        list->setCurrentIndex(-1);
    connect(Cmd_Ok, &QPushButton::clicked, this, [this] { Cmd_Ok_Click(); });
    connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { Cmd_Cancel_Click(); });
}

void Frm_Channel::Cmd_Ok_Click()
{
    Handler guard(this);
    hide();
}

void Frm_Channel::Cmd_Cancel_Click()
{
    Handler guard(this);
    hide();
}

} // namespace quorra
