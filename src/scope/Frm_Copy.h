#pragma once
// The copy of an oscilloscope screen to the clipboard: the user picks screen 1 or 2 and may
// type four comment lines. Yes puts the screen's drawing, always on white, on the clipboard
// with a legend (the timebase and the settings of each channel shown) and the comments below
// it. The dialog is hidden, not unloaded, while the oscilloscope window is open, so it keeps
// its choice and its comments; its close box acts as No.
#include "scope/ScopeDialog.h"
#include "ui_Frm_Copy.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <array>

class QLineEdit;

namespace quorra {

class Frm_Copy : public ScopeDialog, public Ui_Frm_Copy {
    Q_OBJECT
    QUORRA_FORM(Frm_Copy)
public:
    Frm_Copy();

    void Cmd_Yes_Click();
    void Cmd_No_Click();
    void Cmd_Cancel_Click() override { Cmd_No_Click(); }

    // Comment box n (0..3).
    QLineEdit *Txt_Comment(int n) const { return comments_[size_t(n)]; }

    struct LegendLine {
        QString text;
        QColor colour;
        bool operator==(const LegendLine &) const = default;
    };
    // The legend as it stands in the oscilloscope window: the timebase in red, channel 1
    // always, channels 2 and 3 when their display box is ticked, each in its trace colour.
    static QList<LegendLine> legendLines();

    // The picture of the last Yes (what went to the clipboard).
    QImage Pic_Clipboard;

    // The font of the comments and of the picture's texts: "Courier New" 8.25 pt, or the
    // system's fixed font where that is missing.
    static QFont commentFont();

private:
    // The picture of a screen drawing (360 x 210) with the legend and the comments; the
    // legend's colours as they are drawn on white.
    QImage makePicture(const QImage &drawing) const;

    std::array<QLineEdit *, 4> comments_{};
};

} // namespace quorra
