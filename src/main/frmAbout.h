#pragma once
// The about box: product name and version, a short description, a link to the maker's web
// page and two notices.
#include "platform/ui/QuorraForm.h"
#include "ui_frmAbout.h"

namespace quorra {

class frmAbout : public QuorraForm, public Ui_frmAbout {
    Q_OBJECT
    QUORRA_FORM(frmAbout)
public:
    // The maker's web page, shown by the link label and opened by a click on it.
    static const QString kMakerSite;

    frmAbout();

    void Form_Load() override;
    // The link: opens the maker's web page with the desktop's default handler.
    void AccesSiteLbl_Click();
    // "Close" (also Enter and Escape).
    void cmdOK_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace quorra
