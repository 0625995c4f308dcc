#pragma once
// The import window, offered at start-up while the data folder holds no "Import" marker.
// Cancel writes the marker and closes, so the offer is not made again.
//
// This build has neither the folder browser nor the copy of the older installation's
// files yet: "..." and "Start importation" are disabled, and the import handler only does
// its first check (no folder chosen), so it never reports an import that did not happen.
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
