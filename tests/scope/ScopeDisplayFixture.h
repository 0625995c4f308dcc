#pragma once
// What the oscilloscope display tests share: the window opened against the in-process
// drive simulator with a timebase, the channels set through the channel dialog, samples
// filled in, the display options chosen through their dialog, and the primitives of a screen
// read back by colour.
#include "link/DriveState.h"
#include "main/P55.h"
#include "platform/MessageBox.h"
#include "scope/Frm_Channel.h"
#include "scope/Frm_Cursor.h"
#include "scope/Frm_Display.h"
#include "scope/Frm_Principale.h"
#include "scope/Frm_SamplePeriod.h"
#include "scope/Frm_TriggerMode.h"
#include "scope/ScopeBackground.h"
#include "scope/ScopeCanvas.h"
#include "scope/ScopeState.h"
#include "sim/DriveSimulator.h"
#include "support/MainWindowFixture.h"

#include <QFile>
#include <QtTest>

#include <cmath>
#include <functional>
#include <set>

namespace quorra::test {

using FormScript = std::function<void(QuorraForm &)>;
using Lines = std::vector<ScopePrimitive>;

inline const QColor kGreen(0, 128, 0);
inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);

inline ScopePrimitive L(double x1, double y1, double x2, double y2, const QColor &c = kGreen)
{
    return {ScopePrimitive::Line, float(x1), float(y1), float(x2), float(y2), c.rgb()};
}

inline ScopePrimitive P(double x, double y, const QColor &c)
{
    return {ScopePrimitive::Point, float(x), float(y), float(x), float(y), c.rgb()};
}

inline QString describe(const ScopePrimitive &p)
{
    return QStringLiteral("%1(%2,%3)-(%4,%5) #%6")
        .arg(p.kind == ScopePrimitive::Line ? "L" : "P")
        .arg(double(p.x1))
        .arg(double(p.y1))
        .arg(double(p.x2))
        .arg(double(p.y2))
        .arg(p.color, 6, 16);
}

// The primitives of one colour, in order.
inline Lines ofColour(const Lines &all, const QColor &c)
{
    Lines out;
    for (const ScopePrimitive &p : all)
        if (p.color == c.rgb())
            out.push_back(p);
    return out;
}

inline bool allPixels(const QImage &img, const QColor &c)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != c)
                return false;
    return true;
}

// The grid as the display draws it: frame, the small ticks across both centre lines, the
// division lines.
inline Lines expectedGrid()
{
    Lines l = {L(5, 5, 5, 205), L(5, 5, 355, 5), L(355, 5, 355, 205), L(5, 205, 355, 205)};
    for (int i = 1; i <= 50; ++i)
        l.push_back(L(5 + 7 * i, 104, 5 + 7 * i, 108));
    for (int i = 1; i <= 40; ++i)
        l.push_back(L(178, 5 + 5 * i, 184, 5 + 5 * i));
    for (int i = 1; i <= 9; ++i)
        l.push_back(L(5 + 35 * i, 5, 5 + 35 * i, 205));
    for (int i = 1; i <= 7; ++i)
        l.push_back(L(5, 5 + 25 * i, 355, 5 + 25 * i));
    return l;
}


class ScopeDisplayFixture : public MainWindowFixture {
protected:
    QList<FormScript> modalScripts_;

    void onModal(FormScript script) { modalScripts_ << std::move(script); }

    Frm_Principale &openConnected()
    {
        P55 &w = startConnected(Poll::Held);
        // A sample period of 10 ms: 1000 ms a division.
        sim->setValue(QStringLiteral("HT"), 20);
        w.mnuUtilOscillo_Click();
        sim->clearReceived();
        boxes->clear();
        Frm_Principale *scope = Frm_Principale::ifLoaded();
        [&] { QVERIFY(scope); }();
        return *scope;
    }

    // Signals (list indices, 0 "Off"), ranges (list indices) and offsets of the three
    // channels, through the channel dialog's OK.
    void setChannels(const std::array<int, 3> &chosen, int range = 10,
                     const std::array<QString, 3> &offsets = {"0", "0", "0"})
    {
        Frm_Channel &c = Frm_Channel::instance();
        c.MemoInfosMenuChannel();
        for (int n = 0; n < 3; ++n) {
            c.selectList(n)->setCurrentIndex(chosen[size_t(n)]);
            c.rangeList(n)->setCurrentIndex(range);
            c.offsetBox(n)->setText(offsets[size_t(n)]);
        }
        c.Cmd_OK_Click();
    }

    // Channel n holds the values (the rest of its buffer 0).
    static void fill(int n, const std::vector<double> &values)
    {
        ScopeState &st = scopeState();
        st.Echantillons[size_t(n)].fill(0);
        for (size_t i = 0; i < values.size(); ++i)
            st.Echantillons[size_t(n)][i] = values[i];
        st.NbEchantillons[size_t(n)] = qint16(values.size());
    }

    // Every channel full: sample i of channel n is i + 10000 n.
    static void fillRamps()
    {
        ScopeState &st = scopeState();
        for (int n = 0; n < 3; ++n) {
            for (int i = 0; i < kScopeSamples; ++i)
                st.Echantillons[size_t(n)][size_t(i)] = i + 10000.0 * n;
            st.NbEchantillons[size_t(n)] = kScopeSamples;
        }
    }

    static Frm_Display &display() { return Frm_Display::instance(); }

    static QColor colour(int n) { return colorFromBgr(scopeState().Couleur[size_t(n)]); }

    // The display options through the dialog's OK, as the window's button opens it.
    void chooseDisplay(Frm_Principale &w, const QStringList &options)
    {
        onModal([options](QuorraForm &f) {
            auto &d = static_cast<Frm_Display &>(f);
            for (const QString &o : options) {
                const bool off = o.startsWith(QLatin1Char('!'));
                d.findChild<QAbstractButton *>(off ? o.mid(1) : o)->setChecked(!off);
            }
            d.Cmd_Ok->click();
        });
        w.Cmd_DisplayMenu->click();
    }

    void setUpDisplayTest()
    {
        setUp();
        scopeState() = ScopeState();
        modalScripts_.clear();
        QuorraForm::setModalResponder([this](QuorraForm &form) {
            if (!modalScripts_.isEmpty())
                modalScripts_.takeFirst()(form);
            if (form.isVisible())
                form.close();
        });
    }

    void tearDownDisplayTest()
    {
        scopeState().OscilloscopeOpen = 0;
        Frm_Principale::unload();
        Frm_Channel::unload();
        Frm_SamplePeriod::unload();
        Frm_TriggerMode::unload();
        Frm_Display::unload();
        Frm_Cursor::unload();
        flushDeletes();
        tearDown();
    }
};

} // namespace quorra::test
