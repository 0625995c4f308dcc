#pragma once
// The "Troubleshooting window": the frame of the status window that lies over its status
// and input/output frames and shows the help texts for the connected drive's family in the
// rich-text box TBS_rtb, with its "Close" button TBSCloseCmd. The status window fills the
// box and handles both buttons ("?" opens the frame, "Close" hides it).
#include "main/RichTextBox.h"
#include "ui_TroubleshootingFrm.h"

#include <QGroupBox>

namespace quorra {

class TroubleshootingFrm : public QGroupBox, public Ui_TroubleshootingFrm {
    Q_OBJECT
public:
    explicit TroubleshootingFrm(QWidget *parent = nullptr);
};

} // namespace quorra
