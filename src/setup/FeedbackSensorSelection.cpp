/*
 * Works out which options of the feedback dialog match the drive's sensor words, sets them, and
 * warns if the firmware does not support the selected encoder. The decision is made without
 * widgets: feedbackSelectionOf turns the words in the drive state into button names and optional
 * flags, and ShowFeedbackSensorSelection reads the words first and applies the result afterwards.
 * The words must therefore be read before the selection is formed.
 */
#include "setup/FeedbackSensorSelection.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "platform/MessageBox.h"
#include "setup/SetupLayout.h"
#include "setup/SetupUi.h"

#include <QAbstractButton>
#include <QWidget>
#include "link/FirmwareVersions.h"

namespace quorra {

QString encoderInputButtonOf(qint32 paramCA)
{
    // The low byte alone decides, except for 24, which needs the next four bits too: 0x118 and
    // 0x218 share the low byte 0x18 but name different encoders. Bit 15, the stepper emulation
    // flag, has no influence here.
    switch (paramCA & 0xFF) {
    case 0: return QStringLiteral("Opt_TTLIncr");
    case 1: return QStringLiteral("Opt_TTLIncr60HES");
    case 2: return QStringLiteral("Opt_TTLIncr120HES");
    case 16: return QStringLiteral("Opt_SINCOSIncr");
    case 17: return QStringLiteral("Opt_SINCOSIncr60HES");
    case 18: return QStringLiteral("Opt_SINCOSIncr120HES");
    case 20: return QStringLiteral("Opt_AbsolSglTurnSINCOS");
    case 24:
        if ((paramCA & 0xFFF) == 0x118)
            return QStringLiteral("Opt_Endat");
        if ((paramCA & 0xFFF) == 0x218)
            return QStringLiteral("Opt_Hiperface");
        return QString();
    default:
        return QString();
    }
}

bool isThreeChoiceFeedbackDrive(const DriveState &s) { return hasSinCosTrackWord(s); }

FeedbackSelection feedbackSelectionOf(const DriveState &s)
{
    FeedbackSelection f;
    const bool stepper = (s.ParamCA & 0x8000) != 0;
    // Shared by both kinds of drive. Emulation and the encoder option exclude each other, so one
    // is enabled exactly when the other is off.
    auto resolverWithStepper = [&] {
        f.sensor = QStringLiteral("Opt_ResolverSelect");
        f.encoderInput = encoderInputButtonOf(s.ParamCA);
        f.stepperEmulation = stepper;
        f.encoderSelectEnabled = !stepper;
    };
    if (isThreeChoiceFeedbackDrive(s)) {
        // A nonzero "MT" decides before "FB" is looked at.
        if (s.ParamMT != 0) {
            f.sensor = QStringLiteral("Opt_SinCosTrackSelect");
            if ((s.ParamCA & 0xFF) == 0)
                f.encoderInput = QStringLiteral("Opt_TTLIncr");
            else if (stepper)
                f.stepperEmulation = true;
        } else if (s.ParamFB == 0) {
            resolverWithStepper();
        } else {
            f.sensor = QStringLiteral("Opt_EncoderSelect");
            f.encoderInput = encoderInputButtonOf(s.ParamCA);
        }
        return f;
    }
    // Drives without the "MT" word choose between two sensors by "FB" alone, and ParamMT is not
    // consulted.
    if (s.ParamFB != 0) {
        f.sensor = QStringLiteral("Opt_EncoderSelect");
        f.encoderInput = encoderInputButtonOf(s.ParamCA);
    } else {
        resolverWithStepper();
    }
    return f;
}

bool firmwareRefusesSerialEncoders(const DriveState &s)
{
    if (s.Family2Type12 || s.Family2Type3) {
        // The lowest four bits are dropped before comparing. Trial releases are older than the
        // general limit but are exempt from the refusal.
        const qint32 v = s.ParamVE & 0xFFF0;
        return v < Firmware::kSinCosTracks && !Firmware::absoluteEncoderTrialRelease(v);
    }
    // This type has its own limit, compared over all 16 bits; drives of none of these types are
    // not refused.
    return s.Family2Type8 && (s.ParamVE & 0xFFFF) < Firmware::kType8AbsoluteEncoder;
}

namespace {

QAbstractButton *button(QWidget *dialog, const QString &name)
{
    // A missing dialog or button gives nullptr, which setOption and isSelected both accept.
    return dialog ? dialog->findChild<QAbstractButton *>(name) : nullptr;
}

// Sets an option's value; clearing the selected button of an exclusive group needs the
// group's exclusivity lifted for the moment.
void setOption(QAbstractButton *b, bool on)
{
    if (!b)
        return;
    if (on || !b->autoExclusive() || !b->isChecked()) {
        b->setChecked(on);
        return;
    }
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
}

bool isSelected(QWidget *dialog, const char *name)
{
    QAbstractButton *b = button(dialog, QLatin1String(name));
    return b && b->isChecked();
}

} // namespace

void ShowFeedbackSensorSelection()
{
    // The dialog's loading runs this preselection itself: when this call is what loads the
    // dialog, that inner run has read the drive, selected and warned, and it stands.
    static quint32 runs = 0;
    // Example: the outer call takes run 1, loading the dialog runs this function again as run 2,
    // and on return runs is 2, so the outer call stops. Without this the drive would be read and
    // the user warned twice.
    const quint32 run = ++runs;
    QWidget *dialog = peerWindows().feedbackDialog();
    if (runs != run)
        return;

    DriveState &s = drive();
    ReadDriveValue(QStringLiteral("FB"), s.ParamFB, 0xFFFF);
    // Read only where feedbackSelectionOf will use it.
    if (isThreeChoiceFeedbackDrive(s))
        ReadDriveValue(QStringLiteral("MT"), s.ParamMT, 0xFFFF);
    ReadDriveValue(QStringLiteral("CA"), s.ParamCA, 0xFFFF);

    const FeedbackSelection f = feedbackSelectionOf(s);
    setOption(button(dialog, f.sensor), true);
    // An empty name means that "CA" names no input, so the dialog's input option stays as it is.
    if (!f.encoderInput.isEmpty())
        setOption(button(dialog, f.encoderInput), true);
    // This tests whether the optional holds a value, not the value itself: a held false must still
    // clear the option.
    if (f.stepperEmulation)
        setOption(button(dialog, QStringLiteral("Opt_StepperEmulation")), *f.stepperEmulation);
    if (f.encoderSelectEnabled) {
        if (QAbstractButton *b = button(dialog, QStringLiteral("Opt_EncoderSelect")))
            b->setEnabled(*f.encoderSelectEnabled);
    }

    // The warning follows what the dialog shows; without a dialog, the words' own choice.
    const bool serialEncoder = dialog ? (isSelected(dialog, "Opt_Endat") || isSelected(dialog, "Opt_Hiperface"))
                                      : (f.encoderInput == QLatin1String("Opt_Endat")
                                         || f.encoderInput == QLatin1String("Opt_Hiperface"));
    // The warning only informs; the selection stays as set.
    if (serialEncoder && firmwareRefusesSerialEncoders(s)) {
        MsgBox(QStringLiteral("The selected feedback sensor is not compatible with the connected drive!"),
               MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Velastro  -  Parameters Loading"));
    }
}

} // namespace quorra
