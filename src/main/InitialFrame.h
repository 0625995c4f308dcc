#pragma once
// The start screen: shown while the program looks for a drive at start-up. The connection
// search writes its progress into InitialLabel and, once a drive answers, disables Resume
// and turns Close into "OK".
#include "platform/ui/QuorraForm.h"
#include "ui_InitialFrame.h"

namespace quorra {

class InitialFrame : public QuorraForm, public Ui_InitialFrame {
    Q_OBJECT
    QUORRA_FORM(InitialFrame)
public:
    InitialFrame();

    void Form_Load() override;
    // The close box (and any unload) ends the program.
    void Form_Unload() override;

    // "Resume": gives up the connection search.
    void InitResumeBtn_Click();
    // "Close": ends the program, unless a drive answered (caption "OK").
    void InitCloseBtn_Click();

    // The search's progress text.
    QString progressText() const { return InitialLabel->text(); }
    void setProgressText(const QString &text) { InitialLabel->setText(text); }
    void appendProgressText(const QString &text) { InitialLabel->setText(InitialLabel->text() + text); }
    // A drive answered: no "Resume", and "Close" becomes "OK".
    void showDriveFound()
    {
        InitResumeBtn->setEnabled(false);
        InitCloseBtn->setText(QStringLiteral("OK"));
        repaint();
    }
};

} // namespace quorra
