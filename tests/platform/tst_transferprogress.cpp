// The long-transfer helper (window work at most every 50 ms of the program clock, its
// position shown, the wait pointer meanwhile) and the windows whose widgets are built ahead
// of their load.
#include "platform/Clock.h"
#include "platform/TransferPulse.h"
#include "platform/ui/QuorraForm.h"
#include "platform/ui/TransferProgress.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

using namespace quorra;

namespace {

// A window that counts its loads.
class SampleForm : public QuorraForm {
    QUORRA_FORM(SampleForm)
public:
    static inline int constructed = 0;
    static inline int loads = 0;
    SampleForm() { ++constructed; }
    void Form_Load() override { ++loads; }
};

} // namespace

class TstTransferProgress : public QObject {
    Q_OBJECT

    FakeClock clk_;

    // A piece of reply as the command layer reports it, `ms` after the previous one.
    void piece(const QByteArray &text, qint64 ms)
    {
        clk_.advance(ms);
        reportReplyPiece(text);
    }

private slots:
    void init() { setClock(&clk_); }
    void cleanup()
    {
        setClock(nullptr);
        QVERIFY(!transferListener());
        QVERIFY(!QApplication::overrideCursor());
    }

    // Events run on the first piece 50 ms after the start or the last turn, never sooner; the
    // position then shown counts the replies' characters.
    void turnsComeAtMostEvery50msWithTheCharactersCounted()
    {
        QList<qint64> shown;
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start(0);
        {
            TransferProgress progress([&](qint64 done) { shown << done; });
            progress.countReplyCharacters();
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            piece("HU0:", 49);
            QCOMPARE(ticks, 0);
            piece("0001 ", 1);              // 50 ms: a turn
            QCOMPARE(shown, QList<qint64>{9});
            QVERIFY(ticks > 0);
            const int after = ticks;
            for (int i = 0; i < 4; ++i)
                piece("0002 ", 10);         // 40 ms: none
            QCOMPARE(ticks, after);
            piece("0003 ", 10);             // 50 ms again
            QCOMPARE(shown, (QList<qint64>{9, 34}));
        }
        timer.stop();
        // With no transfer the pieces cost nothing and run nothing.
        const int before = ticks;
        piece("0004 ", 1000);
        QCOMPARE(ticks, before);
    }

    // Counting replies: each prompt is one; a bar takes the position within its range. The
    // turn waits for a piece with more of its reply to come, or 100 ms.
    void repliesAreCountedByTheirPromptOnTheWindowsBar()
    {
        QProgressBar bar;
        bar.setRange(0, 3);
        bar.setValue(0);
        TransferProgress progress(&bar);
        progress.countReplies();
        piece("XC1:0000\r\n>", 60);
        QCOMPARE(bar.value(), 0);        // a whole reply: no turn yet
        piece("XP", 1);                  // the next reply goes on
        QCOMPARE(bar.value(), 1);
        piece("1:0000\r\n>", 60);
        piece("XS1:0001\r\n>XA1:02\r\n>XD1:\r\n>", 40);   // 100 ms: a turn all the same
        QCOMPARE(progress.done(), 5);
        QCOMPARE(bar.value(), 3);
    }

    // A transfer inside another takes the pieces; the outer one gets them back after it.
    void innerTransferHandsThePiecesBack()
    {
        TransferProgress outer;
        outer.countReplies();
        {
            TransferProgress inner;
            inner.countReplies();
            piece(">", 60);
            QCOMPARE(inner.done(), 1);
        }
        piece(">", 60);
        QCOMPARE(outer.done(), 1);
        QCOMPARE(transferListener(), static_cast<TransferListener *>(&outer));
    }

    // In the main window's status bar from the first turn to the end; a short transfer shows
    // nothing. A transfer without total counts in its caption.
    void statusBarShowsTheCaptionAndTheCountFromTheFirstTurn()
    {
        QMainWindow main;
        main.statusBar();
        main.show();
        {
            TransferProgress progress(QStringLiteral("Reading parameters:"), 0);
            progress.countReplies();
            piece(">", 10);
            QVERIFY(!main.findChild<QWidget *>(QStringLiteral("transferProgress")));
            piece("ER:", 40);
            auto *caption = main.findChild<QLabel *>(QStringLiteral("transferProgressCaption"));
            QVERIFY(caption);
            QCOMPARE(caption->text(), QStringLiteral("Reading parameters: 1"));
        }
        QVERIFY(!main.findChild<QWidget *>(QStringLiteral("transferProgress")));
        TransferProgress::showClosingMessage(QStringLiteral("Sequences saved to drive EEPROM."));
        QCOMPARE(main.statusBar()->currentMessage(), QStringLiteral("Sequences saved to drive EEPROM."));
    }

    // A transfer inside another (a refresh inside a send) shows in the same place: one
    // display, the inner caption while it runs, the outer one back at the outer's next turn.
    // The display keeps the status bar at the height of its panels.
    void innerTransferSharesTheStatusBarDisplay()
    {
        QMainWindow main;
        auto *panel = new QLabel(QStringLiteral("Drive On Line"));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        main.statusBar()->addWidget(panel, 1);
        main.show();
        const int height = main.statusBar()->sizeHint().height();
        const auto displays = [&] {
            return main.findChildren<QWidget *>(QStringLiteral("transferProgress")).size();
        };
        const auto caption = [&] {
            auto *label = main.findChild<QLabel *>(QStringLiteral("transferProgressCaption"));
            return label ? label->text() : QString();
        };
        {
            TransferProgress outer(QStringLiteral("Sending parameters:"), 0);
            outer.countReplies();
            piece("ER:", 50);
            QCOMPARE(displays(), 1);
            QCOMPARE(main.statusBar()->sizeHint().height(), height);
            {
                TransferProgress inner(QStringLiteral("Reading parameters:"), 0);
                inner.countReplies();
                piece(">", 0);
                piece("VE:", 50);
                QCOMPARE(displays(), 1);
                QCOMPARE(caption(), QStringLiteral("Reading parameters: 1"));
            }
            QCOMPARE(displays(), 1);
            piece("MS:", 50);
            QCOMPARE(caption(), QStringLiteral("Sending parameters: 0"));
        }
        QCOMPARE(displays(), 0);
        // An inner transfer that put the display there takes it away; the outer one puts its
        // own there at its next turn.
        {
            TransferProgress outer(QStringLiteral("Sending parameters:"), 0);
            {
                TransferProgress inner(QStringLiteral("Reading parameters:"), 0);
                piece("VE:", 50);
                QCOMPARE(caption(), QStringLiteral("Reading parameters: 0"));
            }
            QCOMPARE(displays(), 0);
            piece("MS:", 50);
            QCOMPARE(displays(), 1);
            QCOMPARE(caption(), QStringLiteral("Sending parameters: 0"));
        }
        QCOMPARE(displays(), 0);
    }

    // Widgets built ahead are no loaded window; the first touch uses them and runs the load
    // once; never touched, they go with their owner.
    void preparedWindowLoadsAtItsFirstTouch()
    {
        SampleForm::constructed = 0;
        SampleForm::loads = 0;
        auto owner = std::make_unique<QObject>();
        FormAccessor<SampleForm>::prepare(owner.get());
        FormAccessor<SampleForm>::prepare(owner.get());
        QCOMPARE(SampleForm::constructed, 1);
        QCOMPARE(SampleForm::loads, 0);
        QVERIFY(!SampleForm::isLoaded());
        SampleForm &w = SampleForm::instance();
        QCOMPARE(SampleForm::constructed, 1);
        QCOMPARE(SampleForm::loads, 1);
        QVERIFY(!w.isVisible());
        // Loaded, it no longer goes with the owner.
        QPointer<SampleForm> loaded(&w);
        owner.reset();
        QVERIFY(loaded);
        SampleForm::unload();
        QTRY_VERIFY(!loaded);

        owner = std::make_unique<QObject>();
        FormAccessor<SampleForm>::prepare(owner.get());
        QCOMPARE(SampleForm::constructed, 2);
        owner.reset();
        SampleForm::instance();
        QCOMPARE(SampleForm::constructed, 3);
        QCOMPARE(SampleForm::loads, 2);
        SampleForm::unload();
    }
};

QTEST_MAIN(TstTransferProgress)
#include "tst_transferprogress.moc"
