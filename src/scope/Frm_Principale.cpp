/*
 * Builds the oscilloscope window, loads and saves its trace colours, opens its dialogs and shows
 * the channel settings that the channel dialog hands over. The controls of the three channels sit
 * in arrays, so one method with a channel index serves all three. Colours live in the shared scope
 * state; the swatches and the settings file are filled from there. Loading can itself lose the
 * link and unload the window, which is why the static entry points test isUnloading before going
 * on.
 */
#include "scope/Frm_Principale.h"

#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "platform/ui/ColorDialog.h"
#include "platform/MessageBox.h"
#include "scope/Frm_Channel.h"
#include "scope/Frm_Display.h"
#include "scope/Frm_SamplePeriod.h"
#include "scope/Frm_TriggerMode.h"
#include "scope/HelpViewer.h"
#include "scope/ScopeSettings.h"

#include <QFileInfo>
#include <QPainter>
#include <QTimer>

namespace quorra {

namespace {

// Default trace colours (0x00BBGGRR) on a black and on a white screen.
constexpr std::array<quint32, 3> kColoursOnBlack = {0x80FFFF, 0xFFFFFF, 0xFF80FF};
// Red is the low byte here, so 0xFF0000 is blue and 0x00FF00 is green.
constexpr std::array<quint32, 3> kColoursOnWhite = {0xFF00FF, 0xFF0000, 0x00FF00};

// The circle spans 1.5 to 14.5, so its 1-pixel outline ends at 15 and stays inside the 16-pixel
// picture.
QPixmap lampPicture(const QColor &fill)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return pm;
}

void setBordered(QLabel *label, bool on) { label->setFrameShape(on ? QFrame::Box : QFrame::NoFrame); }

} // namespace

// The form's own palette is copied and only the Window role replaced, so its other colours stay as
// they were.
void applyScopeLook(QWidget *form)
{
    QPalette pal = form->palette();
    pal.setColor(QPalette::Window, QColor(231, 239, 229));
    form->setPalette(pal);
    form->setAutoFillBackground(true);
    form->setStyleSheet(QStringLiteral("QGroupBox::title { color: blue; }"));
}

Frm_Principale::Frm_Principale()
{
    setupUi(this);
    setWindowFlags(Qt::Window);
    // A window beside the main window: closing the main window ends the program even while
    // this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    applyScopeLook(this);
    names_ = {Txt_NomSignalCh1, Txt_NomSignalCh2, Txt_NomSignalCh3};
    rangeTexts_ = {Txt_RangeCh1, Txt_RangeCh2, Txt_RangeCh3};
    rangeBars_ = {Vsb_RangeCh1, Vsb_RangeCh2, Vsb_RangeCh3};
    units_ = {Lbl_UniteCh1, Lbl_UniteCh2, Lbl_UniteCh3};
    offsets_ = {Txt_OffsetCh1, Txt_OffsetCh2, Txt_OffsetCh3};
    displays_ = {Chk_Ch1, Chk_Ch2, Chk_Ch3};
    legends_ = {Lbl_Ch1, Lbl_Ch2, Lbl_Ch3};
    ons_ = {Lbl_Ch1On, Lbl_Ch2On, Lbl_Ch3On};
    offs_ = {Lbl_Ch1Off, Lbl_Ch2Off, Lbl_Ch3Off};
    inverteds_ = {Lbl_Ch1Inverted, Lbl_Ch2Inverted, Lbl_Ch3Inverted};
    swatches_ = {Shp_Ch1LegendeCoul, Shp_Ch2LegendeCoul, Shp_Ch3LegendeCoul};

    Pic_LedVerte->setPixmap(lampPicture(QColor(0, 255, 0)));
    Pic_LedRouge->setPixmap(lampPicture(QColor(255, 0, 0)));
    // Starts in the same state as showLamp(false): green visible, red hidden.
    Pic_LedRouge->setVisible(false);
    Pic_DepassementInferieurVert->setVisible(false);
    Pic_DepassementSuperieurVert->setVisible(false);
    for (QFrame *swatch : swatches_)
        swatch->setAutoFillBackground(true);

    // The trigger level: an orange line across the plot area of screen 1, hidden at design.
    Lin_NiveauDeclenchement = Pic_Ecran1->addOverlayLine(
        {QLineF(5, kScreenHeight / 2, ScopeScreen::kWidth - 5, kScreenHeight / 2), colorFromBgr(0x0080FF), false});

    // Only created and set to 500 ms here; it is not started by the constructor.
    Tim_SingleTrig = new QTimer(this);
    Tim_SingleTrig->setObjectName(QStringLiteral("Tim_SingleTrig"));
    Tim_SingleTrig->setInterval(500);
    connect(Tim_SingleTrig, &QTimer::timeout, this, [this] { Tim_SingleTrig_Timer(); });

    // The signals are connected after setupUi, so the values it gives the controls do not run
    // these handlers. From here on a change made by code runs them just as a click does.
    connect(Cmd_ChannelMenu, &QPushButton::clicked, this, [this] { Cmd_ChannelMenu_Click(); });
    connect(Cmd_SampleMenu, &QPushButton::clicked, this, [this] { Cmd_SampleMenu_Click(); });
    connect(Cmd_TrigModeSelection, &QPushButton::clicked, this, [this] { Cmd_TrigModeSelection_Click(); });
    connect(Cmd_Help, &QPushButton::clicked, this, [this] { Cmd_Help_Click(); });
    connect(Cmd_SaveMenu, &QPushButton::clicked, this, [this] { Cmd_SaveMenu_Click(); });
    connect(Cmd_LoadMenu, &QPushButton::clicked, this, [this] { Cmd_LoadMenu_Click(); });
    connect(Cmd_CopyMenu, &QPushButton::clicked, this, [this] { Cmd_CopyMenu_Click(); });
    connect(Cmd_Trigger, &QPushButton::clicked, this, [this] { Cmd_Trigger_Click(); });
    connect(Cmd_Transfer, &QPushButton::clicked, this, [this] { Cmd_Transfer_Click(); });
    connect(Chk_TrigOnOff, &QCheckBox::toggled, this, [this] { Chk_TrigOnOff_Click(); });
    connect(Vsb_NiveauDeclenchement, &QScrollBar::valueChanged, this, [this] { Vsb_NiveauDeclenchement_Change(); });
    const std::array<QPushButton *, 3> colourButtons = {Cmd_ChangeCouleurCh1, Cmd_ChangeCouleurCh2, Cmd_ChangeCouleurCh3};
    for (int n = 0; n < 3; ++n) {
        connect(colourButtons[size_t(n)], &QPushButton::clicked, this, [this, n] { Cmd_ChangeCouleur_Click(n); });
        connect(displays_[size_t(n)], &QCheckBox::toggled, this, [this, n] { Chk_Ch_Click(n); });
        connect(rangeBars_[size_t(n)], &QScrollBar::valueChanged, this, [this, n] { Vsb_RangeCh_Change(n); });
    }
    setUpDisplay();
}

// ---- life cycle -----------------------------------------------------------------------------

void Frm_Principale::Form_Load()
{
    // Each load starts without samples or overflow marks and at zoom 1. The colours have to be in
    // place before InitOscillo, which ends the load.
    Handler guard(this);
    ScopeState &st = scopeState();
    st.OscilloscopeOpen = 1;

    setAcquisitionEnabled(drive().DriveOnline);

    DepassementSuperieur.fill(false);
    DepassementInferieur.fill(false);
    st.clearSamplesAndCounts();
    st.FacteurZoom = 1.0;

    EcranGrid();

    Frm_Display &display = Frm_Display::instance();
    ScopeSettingsRecord rec;
    // A file shorter than one record counts as missing.
    if (readScopeSettings(drive().DataFolder + QStringLiteral("Scope.dat"), &rec)) {
        for (int n = 0; n < 3; ++n)
            setLegendColour(n, rec.colours[size_t(n)]);
        // The file holds -1 for a ticked box, as MajFichierConfig writes it; any other value
        // clears the box. The background is drawn after this so that it follows the value just
        // read.
        display.Chk_WhiteScreen->setChecked(rec.whiteScreen == -1);
        DrawScreenBackground();
    } else {
        // With no usable file the White Screen box keeps its present state, and that state picks
        // the set of default colours.
        const auto &defaults = display.Chk_WhiteScreen->isChecked() ? kColoursOnWhite : kColoursOnBlack;
        for (int n = 0; n < 3; ++n)
            setLegendColour(n, defaults[size_t(n)]);
    }

    InitOscillo();
}

void Frm_Principale::Form_Unload()
{
    // Unloading stops the window's own timer and turns the link's poll timer on, whatever state it
    // was in.
    scopeState().OscilloscopeOpen = 0;
    Tim_SingleTrig->stop();
    linkUi().setPollTimerEnabled(true);
}

void Frm_Principale::setAcquisitionEnabled(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(Cmd_SampleMenu), static_cast<QWidget *>(Fra_Trigger),
                       static_cast<QWidget *>(Chk_TrigOnOff), static_cast<QWidget *>(Cmd_TrigModeSelection),
                       static_cast<QWidget *>(Cmd_Trigger), static_cast<QWidget *>(Pic_LedVerte),
                       static_cast<QWidget *>(Label6), static_cast<QWidget *>(Vsb_NiveauDeclenchement)})
        w->setEnabled(on);
    // Transfer is disabled in both cases: enabling acquisition does not by itself offer a
    // transfer.
    Cmd_Transfer->setEnabled(false);
    // The signal lists belong to the channel dialog, so they have to be switched separately from
    // this window's controls.
    Frm_Channel::instance().setSignalListsEnabled(on);
}

void Frm_Principale::driveConnected()
{
    Frm_Principale &scope = instance();
    // A read of the window's load that lost the link has disabled the controls and unloaded
    // the window already.
    if (!scope.isUnloading() && drive().DriveConnected)
        scope.setAcquisitionEnabled(true);
}

void Frm_Principale::prepareWindows(QObject *owner)
{
    FormAccessor<Frm_Principale>::prepare(owner);
    FormAccessor<Frm_Display>::prepare(owner);
    FormAccessor<Frm_Channel>::prepare(owner);
    FormAccessor<Frm_SamplePeriod>::prepare(owner);
}

void Frm_Principale::driveDisconnected()
{
    // ifLoaded is used so that a lost link does not create the window just to disable it. The
    // signal lists are switched off on either path, since the channel dialog can exist without
    // this window.
    if (Frm_Principale *scope = ifLoaded())
        scope->setAcquisitionEnabled(false);
    else
        Frm_Channel::instance().setSignalListsEnabled(false);
    unload();
}

// Used for every opening, so InitOscillo runs again even when the window is already loaded. The
// unloading state is tested twice, after fetching the window and after InitOscillo, so that a
// window on its way out is not shown again.
void Frm_Principale::open()
{
    Frm_Principale &scope = instance();
    if (scope.isUnloading())
        return;
    scope.InitOscillo();
    if (scope.isUnloading())
        return;
    scope.show();
    scope.raise();
    scope.activateWindow();
}

// ---- settings file and colours ----------------------------------------------------------------

void Frm_Principale::setLegendColour(int channel, quint32 bgr)
{
    // The scope state is the value that counts, and the swatch only mirrors it. The swatch shows
    // its Window colour because the constructor turned on its background fill.
    scopeState().Couleur[size_t(channel)] = bgr;
    QFrame *swatch = swatches_[size_t(channel)];
    QPalette pal = swatch->palette();
    pal.setColor(QPalette::Window, colorFromBgr(bgr));
    swatch->setPalette(pal);
}

void Frm_Principale::MajFichierConfig()
{
    ScopeSettingsRecord rec;
    // The record is built from the scope state, not from the swatches, so a new colour has to be
    // stored there before this is called.
    rec.colours = scopeState().Couleur;
    rec.whiteScreen = Frm_Display::instance().Chk_WhiteScreen->isChecked() ? -1 : 0;
    // A failed write keeps the old file; the colours stay for this run.
    writeScopeSettings(drive().DataFolder + QStringLiteral("Scope.dat"), rec);
}

void Frm_Principale::Cmd_ChangeCouleur_Click(int channel)
{
    Handler guard(this);
    ColorDialogRequest request;
    request.initial = colorFromBgr(scopeState().Couleur[size_t(channel)]);
    request.options = ColorDialogPreventFullOpen;
    const std::optional<QColor> chosen = ShowColorDialog(request);
    // An empty result means the dialog was cancelled: colour, file and curves stay as they are.
    if (!chosen)
        return;
    // This comes first because saving takes the colours from the scope state, which
    // setLegendColour updates.
    setLegendColour(channel, bgrFromColor(*chosen));
    MajFichierConfig();
    AfficheCourbes();
}

void Frm_Principale::Cmd_Help_Click()
{
    Handler guard(this);
    const QString path = drive().DataFolder + QStringLiteral("helpquorra.html");
    if (!QFileInfo(path).isFile()) {
        MsgBox(QStringLiteral("Help file not found: ") + path, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    // One viewer, which closes with the oscilloscope.
    auto *viewer = findChild<HelpViewer *>(QString(), Qt::FindDirectChildrenOnly);
    // The viewer is made at the first call as a child of this window; later calls find it among
    // the direct children and reuse it.
    if (!viewer)
        viewer = new HelpViewer(this);
    viewer->showHelp(path, QStringLiteral("oscilloscope"));
}

// ---- dialogs -----------------------------------------------------------------------------------

void Frm_Principale::Cmd_ChannelMenu_Click()
{
    Handler guard(this);
    Frm_Channel &dialog = Frm_Channel::instance();
    // The snapshot has to come before showModal, or Cancel would restore values that were already
    // edited. The two dialogs below follow the same order.
    dialog.MemoInfosMenuChannel();
    dialog.showModal();
}

void Frm_Principale::Cmd_SampleMenu_Click()
{
    Handler guard(this);
    Frm_SamplePeriod &dialog = Frm_SamplePeriod::instance();
    dialog.MemoInfosMenuPeriod();
    dialog.showModal();
}

void Frm_Principale::Cmd_TrigModeSelection_Click()
{
    Handler guard(this);
    Frm_TriggerMode &dialog = Frm_TriggerMode::instance();
    dialog.MemoInfosMenuTrigger();
    dialog.showModal();
}

// ---- channel fields ------------------------------------------------------------------------------

void Frm_Principale::showChannelOff(int n, const QString &listText)
{
    // Empties the channel's fields and puts the border on the Off label. The legend falls back to
    // the channel number, so n = 1 reads "Channel 2".
    names_[size_t(n)]->setText(listText);
    offsets_[size_t(n)]->clear();
    rangeTexts_[size_t(n)]->clear();
    units_[size_t(n)]->clear();
    setBordered(ons_[size_t(n)], false);
    setBordered(offs_[size_t(n)], true);
    setBordered(inverteds_[size_t(n)], false);
    legends_[size_t(n)]->setText(QStringLiteral("Channel %1").arg(n + 1));
    // Clearing a ticked box emits toggled and so runs Chk_Ch_Click for this channel; a box already
    // clear emits nothing.
    displays_[size_t(n)]->setChecked(false);
}

// The counterpart of showChannelOff. The caller must pass a valid range index; the channel dialog
// refuses OK while a channel in use has none.
void Frm_Principale::showChannelOn(int n, const QString &signalText, int rangeIndex, const QString &unit,
                                   const QString &offset, bool inverted)
{
    names_[size_t(n)]->setText(signalText);
    legends_[size_t(n)]->setText(signalText);
    rangeTexts_[size_t(n)]->setText(scopeRangeTexts().value(rangeIndex));
    // Moving the bar runs Vsb_RangeCh_Change through valueChanged, but only when the value
    // differs. The range text is therefore set directly above and does not depend on that signal.
    rangeBars_[size_t(n)]->setValue(rangeIndex);
    units_[size_t(n)]->setText(unit);
    offsets_[size_t(n)]->setText(offset);
    setBordered(ons_[size_t(n)], true);
    setBordered(offs_[size_t(n)], false);
    setBordered(inverteds_[size_t(n)], inverted);
    displays_[size_t(n)]->setChecked(true);
}

// Exactly one lamp is visible after the call: red when armed, green otherwise.
void Frm_Principale::showLamp(bool armed)
{
    Pic_LedVerte->setVisible(!armed);
    Pic_LedRouge->setVisible(armed);
    // repaint draws the green lamp at once, without waiting for control to return to the event
    // loop.
    if (!armed)
        Pic_LedVerte->repaint();
}

} // namespace quorra
