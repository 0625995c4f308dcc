#pragma once
// The positioner application window's test fixture: a simulated positioner on an in-process
// port with the fake clock, a recording double for the windows around the window, and the
// message boxes recorded. Each test starts with the window unloaded.
#include "application/ApplicationUi.h"
#include "application/PositionerApplication.h"
#include "files/ReadParameters.h"
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "sim/DriveProfile.h"
#include "support/SimLinkFixture.h"

#include <QCoreApplication>
#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QtTest>

namespace quorra::test {

using Words = QHash<QString, qint64>;

struct RecordingApplicationUi : ApplicationUi {
    QList<bool> eeprom;
    QList<QPair<QString, QString>> captions;
    int sequenceEditorUnloads = 0;
    void setEepromChecked(bool on) override { eeprom << on; }
    void setPositionCaptions(const QString &position, const QString &reference) override
    {
        captions << qMakePair(position, reference);
    }
    void unloadSequenceEditor() override { ++sequenceEditorUnloads; }
};

// The commands of a transcript up to and including the refresh's first read ("SP").
inline QStringList upToRefresh(const QStringList &commands)
{
    QStringList out;
    for (const QString &c : commands) {
        out << c;
        if (c == QLatin1String("SP"))
            break;
    }
    return out;
}

// The bare reads among the commands.
inline QStringList readsOf(const QStringList &commands)
{
    QStringList reads;
    for (const QString &c : commands) {
        if (c.size() == 2)
            reads << c;
    }
    return reads;
}

// Replaces a field's text as the user types it.
inline void type(QLineEdit *field, const QString &text)
{
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
}

class PositionerFixture : public QObject {
protected:
    SimLinkFixture link;
    RecordingApplicationUi *ui = nullptr;

    sim::DriveSimulator *sim() const { return link.sim(); }
    MsgBoxRecorder *boxes() const { return link.boxes(); }
    QStringList wire() const { return link.wire(); }

    void setUpRun()
    {
        link.setUp(nullptr);
        ui = new RecordingApplicationUi;
        setApplicationUi(ui);
    }

    void tearDownRun()
    {
        PositionerApplication::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setApplicationUi(nullptr);
        delete ui;
        ui = nullptr;
        link.tearDown();
    }

    // A drive of one of the simulator's kinds, its words set, read as the connection reads
    // it (the status window's feedback read included); then a clean wire and no boxes.
    void useDrive(const QString &kind, const Words &words = {})
    {
        const std::optional<sim::DriveProfile> p = sim::DriveProfile::named(kind);
        QVERIFY2(p.has_value(), qPrintable(kind));
        sim()->setProfile(*p);
        for (auto it = words.cbegin(); it != words.cend(); ++it)
            QVERIFY2(sim()->setValue(it.key(), it.value()), qPrintable(it.key()));
        ReadAllDriveParameters();
        // The status window reads the feedback word at the connection.
        ReadDriveValue(QStringLiteral("FB"), drive().ParamFB, 0xFFFF);
        drive().DriveOnline = true;
        drive().MaxSpeedRpm = 3000;
        sim()->clearReceived();
        boxes()->clear();
    }

    // The window loaded (and so filled) and shown, then a clean wire and no boxes.
    PositionerApplication &open()
    {
        PositionerApplication &w = PositionerApplication::instance();
        w.show();
        sim()->clearReceived();
        return w;
    }

    QStringList enabledTabs(const PositionerApplication &w) const
    {
        QStringList tabs;
        for (int i = 0; i < w.PosAppSetupSSTab->count(); ++i) {
            if (w.PosAppSetupSSTab->isTabEnabled(i))
                tabs << QString::number(i);
        }
        return tabs;
    }
};

} // namespace quorra::test
