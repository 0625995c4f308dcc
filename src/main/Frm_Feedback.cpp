#include "main/Frm_Feedback.h"

namespace quorra {

Frm_Feedback::Frm_Feedback()
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // Nothing can be programmed yet: OK would only pretend.
    OKButton->setEnabled(false);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

void Frm_Feedback::OKButton_Click() { Handler guard(this); }

void Frm_Feedback::CancelButton_Click()
{
    Handler guard(this);
    unload();
}

} // namespace quorra
