#pragma once
// The preselection of the feedback dialog Frm_Feedback from the drive's sensor words, and
// the warning when the chosen sensor does not work with the drive's firmware.
#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorra {

struct DriveState;

// The buttons of Frm_Feedback that the sensor words select, by object name.
struct FeedbackSelection {
    QString sensor;                        // Opt_ResolverSelect, Opt_EncoderSelect, Opt_SinCosTrackSelect
    QString encoderInput;                  // Opt_TTLIncr ... Opt_Hiperface; empty: none selected
    std::optional<bool> stepperEmulation;  // Opt_StepperEmulation set or cleared; unset: untouched
    std::optional<bool> encoderSelectEnabled; // Opt_EncoderSelect enabled; unset: untouched
};

// The encoder-input button of a "CA" word, empty when it names none.
QString encoderInputButtonOf(qint32 paramCA);

// A drive whose firmware reports SinCos tracks ("MT"): the sensor words are read as the
// three-choice dialog shows them.
bool isThreeChoiceFeedbackDrive(const DriveState &s);

// The selection for the words in the image.
FeedbackSelection feedbackSelectionOf(const DriveState &s);

// EnDat and Hiperface are refused by this drive's firmware.
bool firmwareRefusesSerialEncoders(const DriveState &s);

// Reads "FB", on the three-choice drives "MT", and "CA"; selects the options of the
// feedback dialog (loading it hidden if need be) and warns when EnDat or Hiperface is
// selected on firmware that does not support them.
void ShowFeedbackSensorSelection();

} // namespace quorra
