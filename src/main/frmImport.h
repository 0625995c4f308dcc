#pragma once
// The import window, offered at start-up while the data folder holds no "Import" marker.
// "..." chooses the older installation's folder, "Start importation" copies its settings
// files into the data folder (files/ImportSettings.h), and both a finished import and
// Cancel write the marker, so the offer is not made again. An import that fails closes the
// window without the marker: the offer comes back at the next start.
#include "platform/ui/QuorraForm.h"
#include "ui_frmImport.h"

namespace quorra {

class frmImport : public QuorraForm, public Ui_frmImport {
    Q_OBJECT
    QUORRA_FORM(frmImport)
public:
    frmImport();

    void Form_Load() override;

    void Cmd_SelectFolder_Click();
    void Cmd_StartImportation_Click();
    void Cmd_Cancel_Click();

    // The older installation's folder chosen with "..." (empty: none chosen).
    QString ImportSourceFolder;

    // Creates the empty marker "Import" in the data folder (replacing one that exists);
    // false when it cannot be written.
    static bool WriteImportMarker();

protected:
    // The window has no close box: only its buttons end it.
    void closeEvent(QCloseEvent *event) override;
};

} // namespace quorra
