#pragma once
// The oscilloscope window: reads the drive's acquisition set-up back, opens the channel,
// sample period and trigger mode dialogs, arms the drive, waits for the end of the
// acquisition, uploads the samples of the channels that are on, and shows them on its two
// screens. It is a top-level window beside the main window. What it holds for the whole run
// (samples, colours, acquisition and view state) lives in scopeState().
#include "platform/ui/QuorraForm.h"
#include "scope/ScopeState.h"
#include "ui_Frm_Principale.h"

#include <array>

class QCheckBox;
class QImage;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;
class QTimer;

namespace quorra {

class Frm_Principale : public QuorraForm, public Ui_Frm_Principale {
    Q_OBJECT
    QUORRA_FORM(Frm_Principale)
public:
    Frm_Principale();

    // Screen 1's height in units, and the level scroll bar's ends (5 .. H - 5).
    static constexpr int kScreenHeight = 210;
    static constexpr int kLevelTop = 5;
    static constexpr int kLevelBottom = kScreenHeight - 5;

    void Form_Load() override;
    void Form_Unload() override;

    // ---- set-up and settings ----
    // Reads the acquisition set-up back from the drive and shows it.
    void InitOscillo();
    // Writes "Scope.dat" (the trace colours and White Screen).
    void MajFichierConfig();
    // The acquisition controls enabled (a drive is online) or disabled, the channel
    // dialog's signal lists with them; Transfer is disabled either way.
    void setAcquisitionEnabled(bool on);

    // ---- what the main window asks of the oscilloscope ----
    // A drive answered: the window created hidden when it does not exist (its load reads the
    // set-up back) and the acquisition controls enabled, unless that read lost the link.
    static void driveConnected();
    // Builds the widgets of the window and of the dialogs its load reads, hidden and not yet
    // loaded, so that driveConnected later runs only the loads (they go with `owner` when
    // no drive answers).
    static void prepareWindows(QObject *owner);
    // The link is down: the acquisition controls and the channel dialog's signal lists
    // disabled (also while the window is not loaded), then the window unloaded.
    static void driveDisconnected();
    // The Oscilloscope command: the set-up read back and the window brought up.
    static void open();

    // ---- buttons and boxes ----
    void Cmd_ChannelMenu_Click();
    void Cmd_SampleMenu_Click();
    void Cmd_TrigModeSelection_Click();
    void Cmd_ChangeCouleur_Click(int channel);   // 0..2
    void Cmd_Help_Click();

    // ---- curve files and the copy to the clipboard ----
    void Cmd_SaveMenu_Click();
    void Cmd_LoadMenu_Click();
    // Reads a curve file into the oscilloscope and redraws; shows its own errors.
    void LoadSignalFile(const QString &path);
    void Cmd_CopyMenu_Click();
    // The drawing of screen 1 or 2 (0, 1) as it shows on a white screen: background, then
    // the curves when there is a timebase; the screens themselves are left as they are.
    QImage screenDrawingOnWhite(int screen);

    // ---- acquisition ----
    void Cmd_Trigger_Click();
    void Tim_SingleTrig_Timer();
    void Cmd_Transfer_Click();
    void Chk_TrigOnOff_Click();
    void Vsb_NiveauDeclenchement_Change();

    // ---- channel fields, filled by the channel dialog's OK (channel 0..2) ----
    void showChannelOff(int channel, const QString &listText);
    void showChannelOn(int channel, const QString &signalText, int rangeIndex, const QString &unit,
                       const QString &offset, bool inverted);

    // ---- screens and curves ----
    // Redraws both screens: background, the curves of the channels shown, the over-screen
    // marks. Without a timebase it only clears the screen flags. The form with targets draws
    // the same picture into other canvases, on a white or black screen.
    void AfficheCourbes();
    void AfficheCourbes(ScopeCanvas &screen1, ScopeCanvas &screen2, bool whiteScreen);
    void GestionDepassementEch();
    // The background style of the display options (Off, Grid, Frame, Axes tested in that order).
    void DrawScreenBackground();
    void DrawScreenBackground(ScopeCanvas &screen1, ScopeCanvas &screen2, bool whiteScreen);
    void EcranOff();
    void EcranGrid();
    void EcranAxes();
    void EcranFrame();
    // Which channel goes on which screen, and the zoom window width of the level.
    void AffectationEcrans();
    void Chk_Ch_Click(int channel);
    void Vsb_RangeCh_Change(int channel);
    void Cmd_DisplayMenu_Click();

    // ---- cursors ----
    void Chk_T1_Click();
    void Chk_T2_Click();
    void Chk_V1_Click();
    void Chk_V2_Click();
    // A press on a screen at (x, y) in units; button and shift are not used.
    void Pic_Ecran1_MouseDown(qint16 button, qint16 shift, float x, float y);
    void Pic_Ecran2_MouseDown(qint16 button, qint16 shift, float x, float y);
    void Cmd_Set_Click();

    // ---- zoom and scrolling ----
    void Cmd_ZoomPlus_Click();
    void Cmd_ZoomMoins_Click();
    void Hsb_Scrolling_Change();

    // The per-channel controls (channel 0..2).
    QLineEdit *signalNameBox(int n) const { return names_[size_t(n)]; }
    QLineEdit *rangeBox(int n) const { return rangeTexts_[size_t(n)]; }
    QScrollBar *rangeBar(int n) const { return rangeBars_[size_t(n)]; }
    QLabel *unitLabel(int n) const { return units_[size_t(n)]; }
    QLineEdit *offsetBox(int n) const { return offsets_[size_t(n)]; }
    QCheckBox *displayBox(int n) const { return displays_[size_t(n)]; }
    QLabel *legendLabel(int n) const { return legends_[size_t(n)]; }
    QLabel *onLabel(int n) const { return ons_[size_t(n)]; }
    QLabel *offLabel(int n) const { return offs_[size_t(n)]; }
    QLabel *invertedLabel(int n) const { return inverteds_[size_t(n)]; }
    QFrame *legendSwatch(int n) const { return swatches_[size_t(n)]; }

    // The trigger timer (500 ms while armed) and the level line's overlay on screen 1.
    QTimer *Tim_SingleTrig = nullptr;
    int Lin_NiveauDeclenchement = -1;
    // The green lamp is shown while idle or complete, the red one while armed.
    void showLamp(bool armed);

    // Set during the last redraw when a curve was clamped at the top / bottom of a screen.
    std::array<bool, 3> DepassementSuperieur{};
    std::array<bool, 3> DepassementInferieur{};
    // Channel n is drawn on screen 1 / screen 2.
    std::array<bool, 3> ChEcran1{};
    std::array<bool, 3> ChEcran2{};

    // The cursors' overlays. Vertical cursor t (0 T1, 1 T2): its line on screen 1 and 2, its
    // label on screen 1. Horizontal cursor v (0 V1, 1 V2): its line and label on screen s.
    struct VerticalCursor {
        int line1 = -1;
        int line2 = -1;
        int label = -1;
    };
    struct HorizontalCursor {
        std::array<int, 2> line{-1, -1};
        std::array<int, 2> label{-1, -1};
    };
    std::array<VerticalCursor, 2> Lin_CurseurT{};
    std::array<HorizontalCursor, 2> Lin_V{};
    // x of a vertical cursor; y of a horizontal cursor on screen s (0, 1).
    double cursorX(int t) const;
    double cursorY(int v, int screen) const;

private:
    // The display's connections, overlays and mark pictures (from the constructor).
    void setUpDisplay();
    void verticalCursorClick(int t);
    void horizontalCursorClick(int v);
    void screenMouseDown(int screen, float x, float y);
    void placeVerticalCursor(int t, double x);
    void placeHorizontalCursor(int v, int screen, double y);
    void showVerticalReadouts(int t, double x, const ScopeScreen &screen);
    void showDt();
    void showHorizontalValue(int v, int screen);
    void showDv(int screen);
    int assignedChannel(int v) const;
    void zoomStep(bool in);
    // The scroll bar's previous position (0 when the window opens).
    int previousScroll_ = 0;

    void TransfertEchantillons();
    void setLegendColour(int channel, quint32 bgr);
    // y of the level line on screen 1.
    double levelLineY() const;
    void placeLevelLine(double y);
    QString levelText(double y) const;

    std::array<QLineEdit *, 3> names_{};
    std::array<QLineEdit *, 3> rangeTexts_{};
    std::array<QScrollBar *, 3> rangeBars_{};
    std::array<QLabel *, 3> units_{};
    std::array<QLineEdit *, 3> offsets_{};
    std::array<QCheckBox *, 3> displays_{};
    std::array<QLabel *, 3> legends_{};
    std::array<QLabel *, 3> ons_{};
    std::array<QLabel *, 3> offs_{};
    std::array<QLabel *, 3> inverteds_{};
    std::array<QFrame *, 3> swatches_{};
};

// Applies the oscilloscope windows' look: their background and blue frame captions.
void applyScopeLook(QWidget *form);

} // namespace quorra
