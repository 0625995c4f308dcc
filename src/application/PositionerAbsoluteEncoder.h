#pragma once
// The positioner window's side of the absolute encoder: its display on the scaling page, its
// section of the refresh, the redraw when the second-sensor switch is clicked, and the set of
// the user reference position from the safety page.
#include "application/PositionerApplication.h"

#include <QtGlobal>

namespace quorra {

struct AbsoluteRangeSource;

// A newer positioner with the absolute encoder option ("CA" bit 3) and a software version
// (VE And &HFFFF) from &H2948 on.
bool absoluteEncoderPositioner();
// The range's numbers from the image (the refresh) or the scaling page's fields (the Display
// button and the second-sensor switch).
AbsoluteRangeSource positionerRangeSource(PositionerApplication &w, PositionerApplication::RangeSource source);
// The refresh's section: reads "RL", "NR" and "EF" on an absolute-encoder positioner and sets
// the display from the image.
void fillPositionerEncoderDisplay(PositionerApplication &w);
// EnableSecondSensorChk clicked: the display again with the box's state, when the encoder's
// kind is known; nothing is read or sent.
void positionerSecondSensorClicked(PositionerApplication &w);
// Cmd_AbsolutePosSet: sets the user reference position to the typed value ("PZ").
void positionerAbsolutePositionSet(PositionerApplication &w);

} // namespace quorra
