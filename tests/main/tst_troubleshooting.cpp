// The troubleshooting texts of the status window: the section of "TBS.dat" for each drive kind,
// the damaged and missing file, the installed file, and the rich-text reader and box under them.
#include "StatusTestFixture.h"

#include <QtTest>

using namespace quorra;
using namespace status_test;

// Checks which troubleshooting text reaches the status window's text box for a given drive, and
// what appears when the file is missing or damaged. Most tests put a TBS.dat in the data folder
// first and then start the program on a simulated drive profile, because the text is loaded during
// start-up; afterwards they compare the box's text. The last two tests need no drive: they call
// the rich-text reader and the box directly, covering the parsing and the position counting that
// the section tests build on.
class TstTroubleshooting : public QObject, public StatusFixture {
    Q_OBJECT

private slots:
    // QtTest finds these three slots by name: initTestCase runs once, while init and cleanup run
    // around every test function and every data row. They only forward to the fixture base.
    void initTestCase() { setUpTestCase(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // ---- troubleshooting texts -------------------------------------------------------------------

    void sectionByDriveKind_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<qint64>("family");   // -1: the profile's
        QTest::addColumn<QString>("section");
        // A marker of 9 or 10 characters takes its paragraph break (two characters) with it;
        // one of 11 leaves the break.
        QTest::newRow("JN1") << "JN1-a" << qint64(-1) << "JN1 text\r\n";
        QTest::newRow("JN1 positioner") << "JN1-m" << qint64(-1) << "JN1 text\r\n";
        QTest::newRow("JN2") << "JN2-k" << qint64(-1) << "JN2 text\r\n";
        QTest::newRow("WY1 application") << "WY1-k" << qint64(-1) << "WY1k text\r\n";
        // The start marker #débutWY1pm has 6 + 5 = 11 characters, so its break stays and the text
        // opens with an empty paragraph. #débutJN1 has 9 and #débutWY1k has 10, so theirs go.
        QTest::newRow("WY1 variant 5") << "WY1-pm" << qint64(-1) << "\r\nWY1pm text\r\n";
        QTest::newRow("WY1 variant 7") << "WY1-dn" << qint64(-1) << "\r\nWY1pm text\r\n";
        QTest::newRow("WY1 other") << "WY1-a" << qint64(-1) << "WY1a text\r\n";
        // The profile alone would select the JN1 section; overriding FA with 3 must select WY1a
        // instead.
        QTest::newRow("family 3") << "JN1-a" << qint64(3) << "WY1a text\r\n";
    }
    void sectionByDriveKind()
    {
        QFETCH(QString, profile);
        QFETCH(qint64, family);
        QFETCH(QString, section);
        QVERIFY(writeFile(dataDir() + QStringLiteral("TBS.dat"), sectionsFile()));
        startWith(profile, [&] {
            if (family >= 0)
                sim->setValue(QStringLiteral("FA"), family);
        });
        RichTextBox *box = status().TroubleshootingFrm->TBS_rtb;
        QCOMPARE(box->text(), section);
        QCOMPARE(box->textCursor().position(), 0);
        // The formatting of the file shows.
        const QTextBlock first = box->document()->findBlock(section.startsWith(QLatin1Char('\r')) ? 1 : 0);
        // An empty paragraph has no fragment to inspect. When the section opens with a break, the
        // line above therefore looks up document position 1, the start of the second block, since
        // QTextDocument counts a break as one position.
        QCOMPARE(first.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    }

    void markersAreWholeWordsInAnyCase()
    {
        // The decoy marker begins with the wanted one but runs on with "b", so a plain prefix
        // match would pick the wrong section. The real markers differ in case, including the
        // accented letter.
        QByteArray rtf = R"({\rtf1 #d\'e9butWY1ab decoy\par #D\'c9BUTwy1A\par right\par #FINwy1a\par #finFichier})";
        QVERIFY(writeFile(dataDir() + QStringLiteral("TBS.dat"), rtf));
        startWith(QStringLiteral("WY1-a"));
        QCOMPARE(status().TroubleshootingFrm->TBS_rtb->text(), QStringLiteral("right\r\n"));
    }

    void textAfterTheEndOfFileMarkerStays()
    {
        // Everything from the section's end marker through #finFichier is cut, but nothing after
        // it, so " tail" survives.
        QVERIFY(writeFile(dataDir() + QStringLiteral("TBS.dat"), sectionsFile().replace("#finFichier}", "#finFichier tail}")));
        startWith(QStringLiteral("JN1-a"));
        QCOMPARE(status().TroubleshootingFrm->TBS_rtb->text(), QStringLiteral("JN1 text\r\n tail"));
    }

    void missingOrDamagedFile_data()
    {
        QTest::addColumn<QByteArray>("file");   // empty: no file
        QTest::addColumn<QString>("shown");
        QTest::newRow("no file") << QByteArray() << kNotFound;
        // The literal is split after \xe9 because the "b" of "but" is itself a hex digit and would
        // be taken into the escape. All three markers are present, so only the missing RTF
        // wrapping makes this row fail.
        QTest::newRow("not rich text") << QByteArray("#d\xe9" "butJN1\r\ntext\r\n#finJN1\r\n#finFichier\r\n") << kCorrupted;
        QTest::newRow("group not closed") << QByteArray(R"({\rtf1 #d\'e9butJN1\par x\par #finJN1\par #finFichier)")
                                          << kCorrupted;
        // The file is well formed but holds only a JN2 section, while the test starts a JN1 drive.
        QTest::newRow("no begin marker") << QByteArray(R"({\rtf1 #d\'e9butJN2\par x\par #finJN2\par #finFichier})")
                                         << kCorrupted;
        QTest::newRow("no end marker") << QByteArray(R"({\rtf1 #d\'e9butJN1\par x\par #finFichier})") << kCorrupted;
        QTest::newRow("no end of file") << QByteArray(R"({\rtf1 #d\'e9butJN1\par x\par #finJN1\par})") << kCorrupted;
        // All three markers exist here; only their order is wrong.
        QTest::newRow("end of file first")
            << QByteArray(R"({\rtf1 #d\'e9butJN1\par x\par #finFichier\par #finJN1\par})") << kCorrupted;
    }
    void missingOrDamagedFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, shown);
        if (!file.isEmpty())
            QVERIFY(writeFile(dataDir() + QStringLiteral("TBS.dat"), file));
        startWith(QStringLiteral("JN1-a"));
        QCOMPARE(status().TroubleshootingFrm->TBS_rtb->text(), shown);
    }

    void openAndCloseKeepTheText()
    {
        QVERIFY(writeFile(dataDir() + QStringLiteral("TBS.dat"), sectionsFile()));
        startWith(QStringLiteral("JN2-a"));
        MainFrame &m = status();
        QVERIFY(!shown(m.TroubleshootingFrm));
        QFile::remove(dataDir() + QStringLiteral("TBS.dat"));   // no reload on "?"
        m.TBSOpenCmd->setVisible(true);
        m.TBSOpenCmd->click();
        QVERIFY(shown(m.TroubleshootingFrm));
        m.TroubleshootingFrm->TBSCloseCmd->click();
        QVERIFY(!shown(m.TroubleshootingFrm));
        m.TBSOpenCmd->click();
        // The file is gone by now, so this text can only be what was loaded at start, kept through
        // a close and a second opening.
        QCOMPARE(m.TroubleshootingFrm->TBS_rtb->text(), QStringLiteral("JN2 text\r\n"));
    }

    void offlineLoadShowsNoFaultText()
    {
        // The file must exist here: otherwise an empty box could not be told apart from a load
        // that was skipped.
        QVERIFY(writeFile(dataDir() + QStringLiteral("TBS.dat"), sectionsFile()));
        useDrive(nullptr);
        start();
        takeNoDriveBox();
        MainFrame &m = status();
        DriveState &s = drive();
        s.OfflineMode = true;
        s.DriveConnected = true;
        // A leftover fault message and a visible help button are planted so that Form_Load has
        // something to clear.
        m.ErreurMsgText->setPlainText(QStringLiteral("No Serial Communication Found"));
        m.TBSOpenCmd->setVisible(true);
        m.Form_Load();
        P55::instance().Timer1->stop();
        QVERIFY(!shown(m.TBSOpenCmd));
        QCOMPARE(m.ErreurMsgText->toPlainText(), QString());
        QCOMPARE(m.ErrMsgFrame->title(), QStringLiteral("Error message(s)"));
        QCOMPARE(m.TroubleshootingFrm->TBS_rtb->text(), QString());   // not loaded offline
    }

    void installedFileHasEverySection_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("heading");
        QTest::newRow("JN1") << "JN1-a" << "JN1 drives";
        QTest::newRow("JN2") << "JN2-a" << "JN2 drives";
        QTest::newRow("WY1k") << "WY1-k" << "WY1 application drives";
        QTest::newRow("WY1pm") << "WY1-pm" << "WY1 positioners";
        QTest::newRow("WY1a") << "WY1-a" << "WY1 drives";
    }
    void installedFileHasEverySection()
    {
        QFETCH(QString, profile);
        QFETCH(QString, heading);
        // QFile::copy does not overwrite, so the data folder must not hold a TBS.dat yet.
        QVERIFY(QFile::copy(QStringLiteral(QUORRA_SOURCE_DIR "/data/TBS.dat"), dataDir() + QStringLiteral("TBS.dat")));
        startWith(profile);
        const QString text = status().TroubleshootingFrm->TBS_rtb->text();
        // Trimming is needed because the WY1pm section keeps the break after its marker.
        QVERIFY2(text.trimmed().startsWith(heading), qPrintable(text.left(80)));
        QVERIFY(text.size() > 500);
        // A remaining "#" would point to a marker left in the text, and a backslash to RTF control
        // words shown as text.
        QVERIFY(!text.contains(QLatin1Char('#')));
        QVERIFY(!text.contains(QStringLiteral("\\")));
    }

    // ---- rich-text reader --------------------------------------------------------------------------

    void rtfReaderTakesTheSubsetTheTextsUse()
    {
        const QByteArray rtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}{\colortbl ;\red255\green0\blue0;})"
                               R"({\*\generator Test;}\pard plain \b bold\b0  \cf1 red\cf0\par )"
                               R"(caf\'e9 \u233? \{x\} a\\b\line next\par {\b group} after})";
        QTextDocument doc;
        QVERIFY(RtfReader::read(rtf, &doc));
        // Two \par make three blocks; \line stays inside its block as U+2028.
        QCOMPARE(doc.blockCount(), 3);
        QCOMPARE(doc.findBlockByNumber(0).text(), QStringLiteral("plain bold red"));
        QCOMPARE(doc.findBlockByNumber(1).text(), QStringLiteral("caf\u00e9 \u00e9 {x} a\\b\u2028next"));
        QCOMPARE(doc.findBlockByNumber(2).text(), QStringLiteral("group after"));
        QTextCursor c(&doc);
        // QTextCursor::charFormat describes the character before the cursor, so position 7 tests
        // the "b" at index 6.
        c.setPosition(7);   // inside "bold"
        QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
        c.setPosition(13);   // inside "red"
        QCOMPARE(c.charFormat().foreground().color(), QColor(255, 0, 0));
        c.setPosition(doc.findBlockByNumber(2).position() + 7);   // "after": the group's bold ended
        QCOMPARE(c.charFormat().fontWeight(), int(QFont::Normal));
    }

    void richTextBoxCountsAParagraphBreakAsTwoCharacters()
    {
        RichTextBox box;
        box.setWholeText(QStringLiteral("ab\r\ncd\r\nef"));
        QCOMPARE(box.text(), QStringLiteral("ab\r\ncd\r\nef"));
        // a, b, CR and LF take 0 to 3, so "cd" starts at 4. The next search starts at 5, past that
        // match, and must not wrap round.
        QCOMPARE(box.find(QStringLiteral("cd")), 4);
        QCOMPARE(box.find(QStringLiteral("CD"), 5), -1);
        box.setSelection(1, 4);   // "b", the break, "c"
        QCOMPARE(box.selectedText(), QStringLiteral("b\r\nc"));
        box.replaceSelection(QString());
        QCOMPARE(box.text(), QStringLiteral("ad\r\nef"));
        // In "ad\r\nef" this selects only the CR at index 2, yet the LF must go too, joining the
        // paragraphs.
        box.setSelection(2, 1);   // half a break goes with the whole break
        box.replaceSelection(QString());
        QCOMPARE(box.text(), QStringLiteral("adef"));
    }
};

int runTroubleshootingTests(int argc, char **argv)
{
    TstTroubleshooting t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_troubleshooting.moc"
