#pragma once
// The backgrounds of the oscilloscope's two screens: blank, the division grid, the centre
// axes or the ticked frame, on black with dark green lines or on white with black lines.
// Each painter clears both screens and draws every line on screen 1 and then the same line
// on screen 2; with one screen shown, screen 2 is cleared again at the end so that it shows
// only its back colour. The geometry comes from the size of screen 1: a margin of 5 units,
// 10 divisions across and 8 down, 5 minor steps a division.
//
// Also the over-screen marks: the small pictures that tell whether a curve left the screen.
#include <QColor>
#include <QImage>

namespace quorra {

class ScopeCanvas;

enum class ScopeBackgroundStyle { Off, Grid, Frame, Axes };

QColor scopeBackColor(bool whiteScreen);
QColor scopeLineColor(bool whiteScreen);

void paintScreensOff(ScopeCanvas &screen1, ScopeCanvas &screen2, bool whiteScreen);
void paintScreensGrid(ScopeCanvas &screen1, ScopeCanvas &screen2, bool whiteScreen, bool oneScreen);
void paintScreensAxes(ScopeCanvas &screen1, ScopeCanvas &screen2, bool whiteScreen, bool oneScreen);
void paintScreensFrame(ScopeCanvas &screen1, ScopeCanvas &screen2, bool whiteScreen, bool oneScreen);
void paintScreensBackground(ScopeBackgroundStyle style, ScopeCanvas &screen1, ScopeCanvas &screen2,
                            bool whiteScreen, bool oneScreen);

// A 16 x 16 raised button face with a triangle outlined in black, pointing up or down,
// hollow (face colour inside) or filled red.
QImage overScreenMark(bool upward, bool red);

} // namespace quorra
