#pragma once
// The setup window: six pages in the tab control ParSetupSSTab (containers Setup_1 to
// Setup_6), the wizard buttons along the bottom, and the window's variables, which survive
// closing and reopening it.
//
// This is the window with the controls and variables that the connection, start-up, status
// poll and disconnection use; its pages, loading, Apply, wizard and refresh come with the
// setup window's own work, and the operations below do nothing until then.
#include "platform/QuorraForm.h"
#include "ui_ParSetupFrmOpt.h"

#include <QPointer>
#include <array>

namespace quorra {

class ParSetupFrmOpt : public QuorraForm, public Ui_ParSetupFrmOpt {
    Q_OBJECT
    QUORRA_FORM(ParSetupFrmOpt)
public:
    // Variables that outlive the window.
    struct State {
        // Public variables.
        QPointer<QWidget> SMSelectedFrame;
        quint8 SMSelectedItem = 0;
        qint16 SMSelectedMotor = 0;
        float rAvPhase = 0.0f, rKt = 0.0f, rL = 0.0f, rIstallMot = 0.0f;
        qint32 rNpoles = 0, rVitMaxMot = 0;
        float v_InductanceSV = 0.0f;
        qint32 v_KZ1SV = 0, v_KZ2SV = 0, v_KY1SV = 0, v_KY2SV = 0;
        qint32 v_AFSV = 0;
        qint32 v_ResCodSV = 0;
        float IRating = 0.0f;
        qint16 URating = 0;
        qint16 ILIndex = 0, ULIndex = 0;
        bool WizardActivated = false;
        bool NewMotorActivated = false;
        bool MotorChanger = false;
        quint8 IdMotorfromVar = 0;
        bool CTNPClickConfirm = false;
        bool MoteurNonSauve = false;
        bool ParamMoteurModifies = false;
        bool ParamCatalogueEnvoyes = false;
        bool MouseClick = false;
        bool SLGainsSend = false;
        // The window's own.
        QPointer<QWidget> SLSelectedFrame;
        quint8 SLSelectedItem = 0;
        quint8 SMAdvItemCount = 0;
        quint8 SLAdvItemCount = 0;
        qint16 WizardStep = 0;
        bool UserMotorSelected = false;
        std::array<double, 10> GainSliderLastValues{};
        bool ControllerClickRefresh = false;
        bool RangeComboBusy = false;
    };
    static State &state();

    ParSetupFrmOpt();

    // The public variables, as members of the window (they live in state()).
    QPointer<QWidget> &SMSelectedFrame = state().SMSelectedFrame;
    quint8 &SMSelectedItem = state().SMSelectedItem;
    qint16 &SMSelectedMotor = state().SMSelectedMotor;
    float &rAvPhase = state().rAvPhase;
    float &rKt = state().rKt;
    float &rL = state().rL;
    float &rIstallMot = state().rIstallMot;
    qint32 &rNpoles = state().rNpoles;
    qint32 &rVitMaxMot = state().rVitMaxMot;
    float &v_InductanceSV = state().v_InductanceSV;
    qint32 &v_KZ1SV = state().v_KZ1SV;
    qint32 &v_KZ2SV = state().v_KZ2SV;
    qint32 &v_KY1SV = state().v_KY1SV;
    qint32 &v_KY2SV = state().v_KY2SV;
    qint32 &v_AFSV = state().v_AFSV;
    qint32 &v_ResCodSV = state().v_ResCodSV;
    float &IRating = state().IRating;
    qint16 &URating = state().URating;
    qint16 &ILIndex = state().ILIndex;
    qint16 &ULIndex = state().ULIndex;
    bool &WizardActivated = state().WizardActivated;
    bool &NewMotorActivated = state().NewMotorActivated;
    bool &MotorChanger = state().MotorChanger;
    quint8 &IdMotorfromVar = state().IdMotorfromVar;
    bool &CTNPClickConfirm = state().CTNPClickConfirm;
    bool &MoteurNonSauve = state().MoteurNonSauve;
    bool &ParamMoteurModifies = state().ParamMoteurModifies;
    bool &ParamCatalogueEnvoyes = state().ParamCatalogueEnvoyes;
    bool &MouseClick = state().MouseClick;
    bool &SLGainsSend = state().SLGainsSend;

    // Control arrays: Setup[1..6] (index 0 unused) and MotorListFrm[0..2].
    std::array<QWidget *, 7> Setup{};
    std::array<QGroupBox *, 3> MotorListFrm{};

    // Public operations (no effect yet).
    void Form_Load() override;
    // pageMask: 1 Servo Motor, 2 Current Limit, 4 Speed Limit, 8 Encoder Output,
    // 16 Servo Loop, 31 all five.
    void RefreshParamInfo(qint32 &pageMask);
    void Re_InitWizard();
    void MotorResetHC();
    void StartWzrdcmd_Click();
    void ParSetNextCmd_Click();
    void ParSetCancelCmd_Click();
    void ParSetCloseCmd_Click();
    void ParSetupSSTab_Click(qint16 previousTab);
};

} // namespace quorra
