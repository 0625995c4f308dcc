// Loading, saving and sending whole parameter sets against the drive simulator: the loader's
// checks and messages, the send's order on the wire for each kind of drive, the old-file
// defaults, the motor lookup, a drive that starts running during the send, atomic saves, and
// a save and load of every drive kind that gives the drive back its parameters.
#include "ParamFilesFixture.h"

using namespace paramfiles;

// Each test builds its state in three steps: connectTo() picks a simulated drive, setIdentity() or
// a direct write to drive() bends the image to the case, and the function under test runs. The
// outcome is then read from three places that must agree: the result code, the texts of the boxes
// shown, and the commands the simulator received.
class TstParamFiles : public Fixture {
    Q_OBJECT
private slots:
    void initTestCase() { initTestCaseFixture(); }
    // Qt Test calls init() and cleanup() around every data row, not once per test function. The
    // tests rely on that: they change drive(), parameterLoadContext() and the queued answers and
    // put nothing back themselves.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // ---- the loader's checks ----------------------------------------------------------------

    void loadChecksTheFileAgainstTheDrive_data()
    {
        QTest::addColumn<int>("fa");
        QTest::addColumn<int>("ve");
        QTest::addColumn<int>("driveCA");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("texts");
        // Names the one load-context flag the row expects to be set. An empty string means that
        // all four flags must be false.
        QTest::addColumn<QString>("flag");

        const QList<int> none;
        const QList<int> yes = {MsgYes};
        const QList<int> no = {MsgNo};
        // The last two arguments have defaults because few rows need them: flag is empty for a
        // load that marks no old file, and ca is the encoder word the simulated drive answers
        // with, 1 unless the row says otherwise.
        auto row = [&](const char *name, int fa, int ve, QStringList lines, QList<int> answers, int result,
                       QStringList texts, const char *flag = "", int ca = 1) {
            QTest::newRow(name) << fa << ve << ca << lines << answers << result << texts << QString::fromLatin1(flag);
        };
        const QString iz = QStringLiteral("IZ1414");
        row("empty file", 0, 0x281, {}, none, 8, {kCorrupted});
        // The line holds the mnemonic and no digit, so there is no family to compare. The result
        // is the "corrupted" message, not the "not valid" one that a wrong digit such as FA1 gives
        // in the next row.
        row("FA line of two characters before the end", 0, 0x281, {"FA", "VE281"}, none, 8, {kCorrupted});
        row("another family", 0, 0x281, {"FA1", "VE281"}, none, 8, {kNotValid});
        row("no FA line, No", 0, 0x281, {";x", "VE281"}, no, 8, {kNotParameterFile});
        // Yes to the missing FA line does not end the checks. The load goes on, finds no VE line
        // either, and shows a second box, so two texts are expected in this order.
        row("only comments, Yes on family 0", 0, 0x281, {";a", ";b"}, yes, 8, {kNotParameterFile, kCorrupted});
        // The same Yes has two outcomes on family 2: with VE156C the load is refused as not valid,
        // with the positioner's VE52998 it is accepted.
        row("no FA line, Yes on a family-2 drive", 2, 0x156C, {"VE156C", iz}, yes, 8, {kNotParameterFile, kNotValid});
        row("no FA line, Yes on a family-2 positioner", 2, 0x52998, {"VE52998", "KP5"}, yes, 0, {kNotParameterFile});
        row("no VE line", 0, 0x281, {"FA0", "KP1"}, none, 8, {kCorrupted});
        row("VE line without digits", 0, 0x281, {"FA0", "VE", "KP1"}, none, 8, {kCorrupted});
        row("another type code", 0, 0x281, {"FA0", "VE282"}, none, 8, {kNotValid});
        // The digits above the low four are the variant: 0x20F53 is variant 2 of 0xF53, and the
        // file's VEF53 is variant 0 of it. Variant 0 is accepted and marked as an old file; the
        // next row's 10F53 is variant 1 and is refused.
        row("old type 3: variant 0 against 2", 2, 0x20F53, {"FA2", "VEF53", iz}, none, 0, {}, "FileOldType3");
        row("old type 3: variant 1 against 2", 2, 0x20F53, {"FA2", "VE10F53", iz}, none, 8, {kNotValid});
        // On a positioner the variant does not count: the drive's 0x50718 and the file's 718 share
        // the low four digits, and the file loads without a box or a flag.
        row("positioner: another variant", 0, 0x50718, {"FA0", "VE718"}, none, 0, {});
        // The last hex digit is the type and must match, here C for 12; what stands before it
        // orders the firmware. Against a drive at FFC a file at 100C is newer and refused, while
        // F0C in the next row is older, loads, and sets the flag that later brings in the
        // defaults.
        row("old type 12 refuses a newer file", 2, 0xFFC, {"FA2", "VE100C", iz}, none, 8, {kNotValid});
        row("old type 12 takes an older file", 2, 0xFFC, {"FA2", "VEF0C", iz}, none, 0, {}, "FileOldType12");
        row("old type 3 refuses a newer file", 2, 0xF53, {"FA2", "VE1003", iz}, none, 8, {kNotValid});
        row("old positioner refuses a newer file", 2, 0xF58, {"FA2", "VE1008"}, none, 8, {kNotValid});
        // Here the drive is itself variant 0 at 1563, and the file's variant picks the flag
        // instead of refusing the load: F53 sets FileOldType3, 10F53 in the next row sets
        // FileOldType3Other.
        row("newer type 3, older file of variant 0", 2, 0x1563, {"FA2", "VEF53", iz}, none, 0, {}, "FileOldType3");
        row("newer type 3, older file of variant 1", 2, 0x1563, {"FA2", "VE10F53", iz}, none, 0, {},
            "FileOldType3Other");
        row("newer positioner, older file", 2, 0x2998, {"FA2", "VEF58", iz}, none, 0, {}, "FileOldType8");
        // The file's CA2 meets the default encoder word 1 of the drive, which is refused outright.
        // A different rating in family 2 is treated more mildly: it asks, and Yes lets the file
        // in.
        row("family 1: another encoder", 1, 0x371, {"FA1", "VE371", "CA2"}, none, 8, {kEncoder});
        // 0x8001 turns negative when it is held as a signed 16-bit number. File and drive carry
        // the same word here, so the comparison must find them equal despite the sign bit.
        row("family 1: encoder word with bit 15", 1, 0x371, {"FA1", "VE371", "CA8001"}, none, 0, {}, "", 0x8001);
        row("family 1: no CA line", 1, 0x371, {"FA1", "VE371"}, none, 8, {kCorrupted});
        row("family 2: no IZ line", 2, 0x156C, {"FA2", "VE156C"}, none, 8, {kCorrupted});
        row("family 2: another rating, No", 2, 0x156C, {"FA2", "VE156C", "IZ1415"}, no, 8, {kRating});
        row("family 2: another rating, Yes", 2, 0x156C, {"FA2", "VE156C", "IZ1415"}, yes, 0, {kRating});
        // The next rows climb the firmware levels of type 8 with the same lines. At 2938 a CX8
        // line is refused, at 2958 it passes but MX1 beside it is refused, and at 2998 both pass.
        // Type 12 has its own steps: CX7 is refused at 115C, CX9 passes at 116C, and MX1 is still
        // refused there.
        row("type 8 at 2938: absolute encoder", 2, 0x2938, {"FA2", "VE2938", iz, "CX8"}, none, 8, {kAbsolute});
        row("type 8 at 2958: absolute encoder", 2, 0x2958, {"FA2", "VE2958", iz, "CX8"}, none, 0, {});
        row("type 8 at 2958: SinCos tracks", 2, 0x2958, {"FA2", "VE2958", iz, "CX8", "MX1"}, none, 8, {kSinCos});
        row("type 8 at 2998: both", 2, 0x2998, {"FA2", "VE2998", iz, "CX8", "MX1"}, none, 0, {});
        row("type 12 at 116C: absolute encoder", 2, 0x116C, {"FA2", "VE116C", iz, "CX9"}, none, 0, {});
        row("type 12 at 116C: SinCos tracks", 2, 0x116C, {"FA2", "VE116C", iz, "MX1"}, none, 8, {kSinCos});
        row("type 12 at 1150: no CX or MX line", 2, 0x115C, {"FA2", "VE115C", iz, "KP5"}, none, 0, {});
        row("type 12 at 1150: absolute encoder", 2, 0x115C, {"FA2", "VE115C", iz, "CX7"}, none, 8, {kAbsolute});
        // An unknown mnemonic gives result 2 without any box, so the caller has just the code to
        // go by.
        row("a line nobody takes", 0, 0x281, {"FA0", "VE281", "KP5", "XY1", "KI2"}, none, 2, {});
        // Values in the file are hexadecimal: 12345 needs 17 bits and IM is a 16-bit cell. The
        // overflow is reported as error 6 with result 1, and the value is not cut down to 2345.
        row("a value too wide for its cell", 0, 0x281, {"FA0", "VE281", "IM12345"}, none, 1,
            {"Error # 6 : File access failed."});
    }

    void loadChecksTheFileAgainstTheDrive()
    {
        QFETCH(int, fa);
        QFETCH(int, ve);
        QFETCH(int, driveCA);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, answers);
        QFETCH(int, result);
        QFETCH(QStringList, texts);
        QFETCH(QString, flag);

        connectTo(DriveProfile::defaultProfile());
        sim->setValue(QStringLiteral("CA"), driveCA);
        // The identity is set after connectTo(), so that the row's family and version replace
        // those of the default profile. The rating follows as 0x1414, which matches the IZ1414
        // line most family-2 rows carry.
        setIdentity(fa, ve);
        drive().ParamIZ = 0x1414;
        boxes->answers = answers;

        QCOMPARE(int(LoadParameterFile(writeFile(QStringLiteral("x.par"), lines))), result);
        QCOMPARE(boxTexts(), texts);
        QCOMPARE(int(drive().ParamFileStatus), result);
        // The style of each box is derived from its text. Error boxes have their own title and are
        // checked for no more than that. Other boxes must offer Yes and No with an exclamation
        // icon when they end in the question, and otherwise Ok with the critical icon.
        for (const MsgBoxRecord &b : boxes->boxes) {
            if (b.text.startsWith(QLatin1String("Error #"))) {
                QCOMPARE(b.title, QStringLiteral("Error"));
                continue;
            }
            QCOMPARE(b.title, kParametersLoadingTitle);
            const bool question = b.text.endsWith(QLatin1String("Continue loading ?"));
            QCOMPARE(b.buttons, question ? MsgButtons::YesNo : MsgButtons::Ok);
            QCOMPARE(b.icon, question ? MsgIcon::Exclamation : MsgIcon::Critical);
        }
        const ParameterLoadContext &c = parameterLoadContext();
        // All four flags are compared in every row, so a load that sets the right flag and a
        // second one as well fails too.
        QCOMPARE(c.FileOldType12, flag == QLatin1String("FileOldType12"));
        QCOMPARE(c.FileOldType3, flag == QLatin1String("FileOldType3"));
        QCOMPARE(c.FileOldType3Other, flag == QLatin1String("FileOldType3Other"));
        QCOMPARE(c.FileOldType8, flag == QLatin1String("FileOldType8"));
        // Only a family-1 load asks the drive anything: its encoder word.
        QCOMPARE(sim->commands(), fa == 1 && !lines.isEmpty() ? QStringList{"CA"} : QStringList());
    }

    void missingFileShowsTheErrorBox()
    {
        connectTo(DriveProfile::defaultProfile());
        QCOMPARE(int(LoadParameterFile(path(QStringLiteral("none.par")))), 1);
        // A file that does not exist gives error 53. Error 75 is the one for a path that cannot be
        // opened, as the save to a missing folder shows.
        QCOMPARE(boxTexts(), QStringList{"Error # 53 : File access failed."});
    }

    void acceptedFileTakesItsVersionAndLines()
    {
        connectTo(DriveProfile::defaultProfile());
        setIdentity(2, 0x156C);
        drive().ParamIZ = 0x1414;
        // A value other than 0, because an accepted file without an MX line sets MX to 0. Finding
        // 5 after the refused load proves that this default was not applied early.
        drive().ParamMX = 5;
        QCOMPARE(int(LoadParameterFile(writeFile(QStringLiteral("a.par"),
                                                 {";c", "FA2", "VE1F56C", "IZ1415", "KP12", "KZ1,1F"}))),
                 8);   // another variant byte on a drive that is no positioner
        QCOMPARE(drive().ParamVE, qint32(0x156C));
        QCOMPARE(drive().ParamMX, qint32(5));
        QCOMPARE(boxes->texts(), QStringList{"The selected file is not valid for the connected drive !"});
        boxes->clear();

        boxes->answers = {MsgYes};
        QCOMPARE(int(LoadParameterFile(writeFile(QStringLiteral("b.par"),
                                                 {";c", "FA2", "VE157C", "IZ1415", "KP12", "KZ1,1F"}))),
                 0);
        // 157C differs from the drive's 156C but has the same type digit C, so the file is
        // accepted and its version replaces the one in the image. The drive's own version survives
        // in DriveVEBeforeLoad.
        QCOMPARE(drive().ParamVE, qint32(0x157C));
        QCOMPARE(boxes->boxes.size(), 1);
        QVERIFY(boxes->boxes.first().text.startsWith(QStringLiteral("Current and speed loop gains are incompatible,")));
        QCOMPARE(parameterLoadContext().DriveVEBeforeLoad, qint32(0x156C));
        QCOMPARE(drive().ParamIZ, qint32(0x1415));
        // Digits in the file are hexadecimal, so KP12 is 0x12 and not twelve. In KZ1,1F the part
        // before the comma is the index and the part after it the value.
        QCOMPARE(drive().ParamKP, qint32(0x12));
        QCOMPARE(drive().ParamKZ1, qint32(0x1F));
        QCOMPARE(drive().ParamMX, qint32(0));     // no MX line
        QCOMPARE(drive().ParamRC, qint32(1024));  // no RC line
        QVERIFY(drive().FileIZLoaded);
    }

    void brokenFileLeavesTheImageAsItWas_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::newRow("connected") << false;
        QTest::newRow("offline") << true;
    }

    void brokenFileLeavesTheImageAsItWas()
    {
        QFETCH(bool, offline);
        connectTo(DriveProfile::defaultProfile());
        drive().OfflineMode = offline;
        // Gives the image a value that the missing MX line would reset to 0, so that a default
        // applied before the file is known to be good shows up in the comparison.
        drive().ParamMX = 3;
        const QMap<QString, qint64> before = imageValues();
        // QQ5 is the line nobody takes, and it stands after SS, KP and RC on purpose: those values
        // have been read by the time the load fails. The whole image must still equal the copy
        // taken before, so nothing may reach it until the last line has passed.
        const QString file = writeFile(QStringLiteral("bad.par"),
                                       {";c", "FA0", "VE241", "SS448", "KP77", "RC123", "QQ5", "KI1"});
        QCOMPARE(int(LoadParameterFile(file)), 2);
        QCOMPARE(imageValues(), before);
        QVERIFY(boxTexts().isEmpty());
        QVERIFY(sim->commands().isEmpty());
    }

    // ---- the save ------------------------------------------------------------------------------

    void saveWritesTheHeaderAndTheLines()
    {
        connectTo(*DriveProfile::named(QStringLiteral("JN1-a")));
        drive().ParamID = 0x101;
        const QString file = path(QStringLiteral("s.par"));
        QCOMPARE(int(SaveParameterFile(file)), 0);
        const QStringList lines = QString::fromLatin1(testfiles::readAll(file)).split(QStringLiteral("\r\n"));
        // Just the start of the first line is compared, since the creation time follows it and
        // changes with every run.
        QVERIFY(lines.at(0).startsWith(QLatin1String(";Tormeda Parameters File created on ")));
        QCOMPARE(lines.mid(1, 4), QStringList({";Tormeda Version 5.4", ";Drive WY1-pm-400/1.8", ";Software Version 29.98",
                                               ";Motor Trevana TM-100"}));
        QCOMPARE(lines.at(5), QStringLiteral("FA0"));
        QCOMPARE(lines.at(6), QStringLiteral("VE281"));
        QVERIFY(lines.contains(QStringLiteral("FE")));
    }

    void failedSaveKeepsTheOldFile()
    {
#ifdef QUORRA_HAVE_FILE_SIZE_LIMIT
        connectTo(*DriveProfile::named(QStringLiteral("JN1-a")));
        const QString file = path(QStringLiteral("old.par"));
        QVERIFY(testfiles::writePlain(file, "old contents\r\n"));
        quint8 result = 0;
        {
            testfiles::FileSizeLimit limit(64);
            QVERIFY(limit.active());
            result = SaveParameterFile(file);
        }
        QCOMPARE(int(result), 2);
        QCOMPARE(boxTexts(), QStringList{"Error # 57 : File access failed."});
        QCOMPARE(testfiles::readAll(file), QByteArray("old contents\r\n"));
        // Listing the folder proves that the failed save leaves no half-written temporary file
        // next to the old one.
        QCOMPARE(testfiles::entries(tmp->path()), QStringList({"old.par", "program"}));
#else
        QSKIP("needs a file size limit");
#endif
    }

    void saveToAMissingFolderCannotOpen()
    {
        connectTo(DriveProfile::defaultProfile());
        // With no folder to write into, the save fails at opening and returns 1. A save that opens
        // and then fails while writing returns 2.
        QCOMPARE(int(SaveParameterFile(path(QStringLiteral("no/such/folder/x.par")))), 1);
        QCOMPARE(boxTexts(), QStringList{"Error # 75 : File access failed."});
    }

    // ---- the send: order on the wire ----------------------------------------------------------

    void sendOrderByDriveKind_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("after");
        // A token ending in a question mark is a read, a bare one a write. The head stops before
        // RC because its place depends on the drive: most kinds send it next, while type 12 and
        // the family-2 positioner send it later, between BW and RX.
        const QString head = QStringLiteral("ME NP PM CL AF FC BP KP KI FI KE KV IN? IM IN ID TL VL");
        const QString hs = QStringLiteral(" ZN ZP ZW HS HS HS ");
        // Sent for positioners alone, directly after the scope selections. It takes over ET, BM,
        // IT and the filter words that the other kinds send at that point in their own order.
        const QString appGroup = QStringLiteral(
            "SP UN DY CF TP CE CS IS OP OT DS DD DA JS JA JD BO BF PH PL FP FM IT KS GP GI GD VI PX TS TM TB ET BM TR "
            "KF VF IF VB KM FR IP IV ");
        // ID appears twice by design: the head sends the one from the file, and the tail sends it
        // again after MU, when the motor lookup has settled which motor applies.
        QTest::newRow("family 0 (case c)")
            << "JN1-a" << head + " RC" + hs + "CC ET BM IT VI TR KF VF IF VB KM IC IP IV MU ID" << "FE";
        QTest::newRow("family 1 (case b)")
            << "JN2-a"
            << head + " RC" + hs
                   + "ET BM IT VI TR KF VF IF VB KM FR RA RR KC IP IC DR CH FJ BQ KG KA KB KD VT RG GP GI GD GC KS "
                     "KR RF TM TB TI TS CC IV MU ID"
            << "";
        QTest::newRow("family 2 type 12 (case b)")
            << "WY1-a"
            << head + hs
                   + "ET BM IT VI TR KF VF IF VB KM FR KC IP HW IZ KZ1 KZ2 KY1 KY2 IC VT WA TO DR RA RR PX PY CF BW "
                     "RC RX MD TM1 TM2 KA KB KG KD KR FD CH SP TS CX FX MX RB EF BQ TI RG RF CC IV MU MI"
            << "WF ID FE";
        QTest::newRow("family 2 of the older generation (case b)")
            << "older WY1"
            << head + " RC" + hs
                   + "ET BM IT VI TR KF VF IF VB KM FR RA RR KC IP HW IZ KZ1 KZ2 KY1 KY2 IC VT WA TO DR IV MU ID"
            << "";
        // FE goes out twice here. The application group ends with it after polling PS, and the
        // send programs it once more at the very end, after the motor.
        QTest::newRow("family 0 positioner (case a)")
            << "JN1-m" << head + " RC" + hs + appGroup + "IC GC PS? PS FE" << "IV MU MI ID FE";
        QTest::newRow("family 2 positioner (case a)")
            << "WY1-pm"
            << head + hs + appGroup
                   + "AX FS PY SE PI P1 P2 HW KA KB KC KZ1 KZ2 KY1 KY2 VT WA TO DR RA RR CF BW RC RX MD TM1 TM2 KG "
                     "KD KR FD CH CX FX MX RB EF BQ TI RG RF CC IV MU MI"
            << "WF ID FE";
    }

    void sendOrderByDriveKind()
    {
        QFETCH(QString, profile);
        QFETCH(QString, expected);
        QFETCH(QString, after);
        connectTo(profileNamed(profile));
        QCOMPARE(int(SendParametersToDrive()), 0);
        QVERIFY2(boxTexts().isEmpty(), qPrintable(boxTexts().join(" | ")));
        const QStringList got = tokens(sim->commands());
        const QStringList want = expected.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The start of the traffic is compared token by token, reads included, so a parameter that
        // is added, dropped or moved fails here.
        QCOMPARE(got.mid(0, want.size()), want);
        // After the tail: the procedures and the motor, in this order, and nothing else
        // written (the procedures' polls and the fault tables' reads are reads).
        QStringList rest;
        for (const QString &t : got.mid(want.size())) {
            if (!t.endsWith(QLatin1Char('?')) && t != QLatin1String("PS"))
                rest << t;
        }
        QCOMPARE(rest, after.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        // The flag that turns a running motor into an error must be off again after a finished
        // send, or later traffic with the drive would raise it.
        QVERIFY(!drive().RaiseErrorIfRunning);
        // Identity words are read, never written; "IR" only on the "GWY1-8" model.
        for (const char *m : {"SN", "PO", "VH", "IR", "HC"})
            QVERIFY2(!got.contains(QLatin1String(m)), m);
        // IP carries its choice as a digit, while MU goes out bare. The order is checked too: IP
        // before MU.
        QCOMPARE(writes(sim->commands()).filter(QRegularExpression("^(IP|MU)")).mid(0, 2),
                 QStringList({"IP1", "MU"}));
    }

    void offlineSendRunsTheWholeOrder()
    {
        connectTo(*DriveProfile::named(QStringLiteral("WY1-pm")));
        // Offline, the steps are the same but nothing reaches the wire. The window calls still
        // come in their full order, which shows that the send runs to its end and does not return
        // early.
        drive().OfflineMode = true;
        QCOMPARE(int(SendParametersToDrive()), 0);
        QVERIFY(sim->commands().isEmpty());
        QVERIFY(boxTexts().isEmpty());
        QCOMPARE(fileUi->calls, QStringList({"unload positioner windows", "layout", "MotorReset 1"}));
    }

    void feedbackProgrammingClosesWindowsAndLaysOutTheStatusWindow()
    {
        connectTo(*DriveProfile::named(QStringLiteral("WY1-pm")));
        QCOMPARE(int(SendParametersToDrive()), 0);
        const QStringList t = tokens(sim->commands());
        // Everything below is judged from the position of WF, because a fault-table read made
        // before the procedure proves nothing. Index 0 of the cut list is WF itself, hence the
        // later check for more than 0.
        const int wf = int(t.indexOf(QStringLiteral("WF")));
        QVERIFY(wf > 0);
        // The fault tables are built anew from the drive after the procedure.
        const QStringList afterWf = t.mid(wf);
        QVERIFY(afterWf.indexOf(QStringLiteral("FB?")) > 0);
        // Also fails when MT is not read at all: indexOf() then gives -1, which is below any
        // position of FB.
        QVERIFY(afterWf.indexOf(QStringLiteral("MT?")) > afterWf.indexOf(QStringLiteral("FB?")));
        QVERIFY(linkRecorder->calls(QStringLiteral("SetMesErr")).contains(QStringLiteral("SetMesErr true")));
        QCOMPARE(fileUi->calls.mid(0, 3), QStringList({"unload positioner windows", "layout", "MotorReset 1"}));
        // The same geometry as the "resolver, type 8" row of the layout test. Fields not set here
        // must be unset in the recorded layout as well.
        StatusWindowLayout want;
        want.ControlFrmHeight = 1725;
        want.CtrlPhasingLabTop = 2310;
        want.CtrlPhasingShpTop = 2310;
        want.ServoBrakeFrmTop = 2700;
        QCOMPARE(fileUi->layout, want);
    }

    void familyZeroFirmwareGates_data()
    {
        QTest::addColumn<int>("ve");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The row name is the firmware number, which is the version without its last hex digit:
        // 0x0231 gives 0x23, that is 35. Each pair of rows sits on both sides of a gate; 35 and
        // 36, for instance, show where IP and KF begin.
        QTest::newRow("35") << 0x0231 << QStringList{"KM", "TR"} << QStringList{"IP", "IC", "KF", "FR"};
        QTest::newRow("36") << 0x0241 << QStringList{"KM", "IP", "KF"} << QStringList{"IC", "VF", "FR"};
        QTest::newRow("40") << 0x0281 << QStringList{"IC", "VF"} << QStringList{"FR"};
        QTest::newRow("66") << 0x0421 << QStringList{"IC"} << QStringList{"FR"};
        // FR has a gap: it is sent at 67 and 79, not at 80 and 86, and again at 87. A plain "from
        // 67 on" test in the send would fail the two rows in the middle.
        QTest::newRow("67") << 0x0431 << QStringList{"FR"} << QStringList{};
        QTest::newRow("79") << 0x04F1 << QStringList{"FR"} << QStringList{};
        QTest::newRow("80") << 0x0501 << QStringList{} << QStringList{"FR"};
        QTest::newRow("86") << 0x0561 << QStringList{} << QStringList{"FR"};
        QTest::newRow("87") << 0x0571 << QStringList{"FR"} << QStringList{};
        QTest::newRow("31") << 0x01F1 << QStringList{"CC"} << QStringList{"ET", "IF", "KM"};
    }

    void familyZeroFirmwareGates()
    {
        QFETCH(int, ve);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        connectTo(DriveProfile::defaultProfile());
        // Must follow connectTo(), since the gates look at the identity in the image and the
        // default profile brings its own.
        setIdentity(0, ve);
        QCOMPARE(int(SendParametersToDrive()), 0);
        const QStringList t = tokens(sim->commands());
        for (const QString &m : present)
            QVERIFY2(t.contains(m), qPrintable(m));
        for (const QString &m : absent)
            QVERIFY2(!t.contains(m), qPrintable(m));
    }

    void currentLimitsGoLowerFirst_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("im");
        QTest::addColumn<int>("ir");
        QTest::addColumn<QString>("order");
        // The drive holds IN at 0x3FFF. A new IM of 0x1000 is below it, so IN goes out before the
        // limits; with IM at 0x3FFF, which is not below, the limits go first.
        QTest::newRow("IM below the drive's IN") << "JN1-a" << 0x1000 << 0 << "IN? IN IM ID";
        QTest::newRow("IM not below") << "JN1-a" << 0x3FFF << 0 << "IN? IM IN ID";
        // On this model IR counts as well: IM at 0x7000 is not below IN but IR at 0x1000 is, and
        // one of the two is enough to bring IN forward.
        QTest::newRow("GWY1-8, IR below") << "GWY1-8" << 0x7000 << 0x1000 << "IN? IN IM IR ID";
        QTest::newRow("GWY1-8, none below") << "GWY1-8" << 0x7000 << 0x7000 << "IN? IM IR IN ID";
    }

    void currentLimitsGoLowerFirst()
    {
        QFETCH(QString, profile);
        QFETCH(int, im);
        QFETCH(int, ir);
        QFETCH(QString, order);
        connectTo(profileNamed(profile));
        // The drive's IN and the image's differ on purpose, 0x3FFF against 0x2000, so the check at
        // the end can tell whether the file's rating was really written.
        sim->setValue(QStringLiteral("IN"), 0x3FFF);
        drive().ParamIM = qint16(im);
        drive().ParamIR = qint16(ir);
        drive().ParamIN = 0x2000;
        SendParametersToDrive();
        const QStringList t = tokens(sim->commands());
        // Twelve tokens, ME to KV, come before the read of IN, so index 12 is the start of the
        // group. The length is the number of blanks in the expected text plus one.
        QCOMPARE(t.mid(12, order.count(QLatin1Char(' ')) + 1), order.split(QLatin1Char(' ')));
        QCOMPARE(sim->value(QStringLiteral("IN")), qint64(0x2000));   // the file's rating, not the drive's
    }

    void scopeChannelsGoOutAsThreeSelections()
    {
        connectTo(DriveProfile::defaultProfile());
        drive().ParamHC = 0x7FFF;
        SendParametersToDrive();
        // 0x7FFF is fifteen set bits, that is three selections of five bits, each 1F. The hex
        // digit in front is the channel: none for 0, then 1 and 2.
        QCOMPARE(writes(sim->commands()).filter(QRegularExpression("^HS")), QStringList({"HS1F", "HS11F", "HS21F"}));
        // The three writes must add up to the original word again inside the simulated drive.
        QCOMPARE(sim->value(QStringLiteral("HC")), qint64(0x7FFF));
    }

    void olderType12FileGetsItsDefaults()
    {
        connectTo(*DriveProfile::named(QStringLiteral("WY1-a")));
        // Set by hand in place of loading an old file; the send reads it from the shared load
        // context. The type-8 test below does the same.
        parameterLoadContext().FileOldType12 = true;
        QCOMPARE(int(SendParametersToDrive()), 0);
        const QStringList sent = writes(sim->commands());
        // QStringList::indexOf() with an expression wants the whole string to match, so the
        // trailing ".*" is needed to find DR with its value. filter(), used elsewhere, is content
        // with a match inside the string and needs the caret instead.
        const int dr = int(sent.indexOf(QRegularExpression("DR.*")));
        QVERIFY(dr > 0);
        QCOMPARE(sent.at(dr + 1), QStringLiteral("IF0"));
        // These are the D12 defaults as they look on the wire, in hexadecimal: RC400 is 1024,
        // SP1000 is 4096, and TM 7555 is 30037.
        for (const char *line : {"BW8", "RC400", "RX800", "TM1,7555", "TM2,7555", "SP1000", "KR2000", "RB1000", "KG1"})
            QVERIFY2(sent.contains(QLatin1String(line)), line);
        QCOMPARE(drive().ParamSP, qint32(4096));   // the defaults stay in the image
    }

    void olderPositionerFileDefaultsGoWithTheApplicationGroup()
    {
        connectTo(*DriveProfile::named(QStringLiteral("WY1-pm")));
        // Both get values unlike their default of 0, so that PX0 and TS0 below can come from
        // nowhere but the old-file defaults.
        drive().ParamPX = 77;
        drive().ParamTS = 5;
        parameterLoadContext().FileOldType8 = true;
        QCOMPARE(int(SendParametersToDrive()), 0);
        const QStringList sent = writes(sim->commands());
        // The first PX on the wire must already be the default. If the defaults were applied after
        // the application group, the 77 would go out first.
        QCOMPARE(sent.filter(QRegularExpression("^PX")).first(), QStringLiteral("PX0"));
        QCOMPARE(sent.filter(QRegularExpression("^TS")).first(), QStringLiteral("TS0"));
        QVERIFY(sent.contains(QStringLiteral("VT3555")));
    }

    void oldFileDefaultSets_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("values");   // mnemonic=value, the others untouched
        // The part shared by all four sets. D8 alone adds WA, DR and VT and leaves CF out, and D3R
        // is D3 with RA=256 and RR=0 added.
        const QString common = QStringLiteral("PX=0 PY=0 BW=8 RC=1024 RX=2048 MD=0 KG=1 KD=0 FD=0 CH=0 KR=8192 CX=0 FX=0 "
                                              "RB=4096 EF=0 BQ=0 RG=0 TI=1");
        QTest::newRow("D8") << int(OldFileDefaults::D8)
                            << common + " TM1=30037 TM2=30037 TS=0 RA=256 RR=0 WA=0 DR=0 VT=13653";
        QTest::newRow("D12") << int(OldFileDefaults::D12)
                             << common + " CF=0 TM1=30037 TM2=30037 KA=0 KB=0 SP=4096 TS=0 RF=0";
        QTest::newRow("D3") << int(OldFileDefaults::D3) << common + " CF=0 RF=0";
        QTest::newRow("D3R") << int(OldFileDefaults::D3R) << common + " CF=0 RF=0 RA=256 RR=0";
    }

    void oldFileDefaultSets()
    {
        QFETCH(int, set);
        QFETCH(QString, values);
        // 111 is none of the default values, so a cell that a set writes can be told from one it
        // leaves alone. It also fits the narrowest cell; the visit is needed because the cells
        // point to integers of different widths.
        for (const MnemonicCell &c : drive().cells())
            std::visit([](auto *p) { *p = 111; }, c.cell);
        ApplyOldFileDefaults(OldFileDefaults(set));
        QMap<QString, qint64> want;
        for (const MnemonicCell &c : drive().cells())
            want.insert(QLatin1String(c.mnemonic), 111);
        for (const QString &pair : values.split(QLatin1Char(' ')))
            want.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1).toLongLong());
        QMap<QString, qint64> got = imageValues();
        // The expected map is built from the mnemonic cells alone, while imageValues() also
        // reports this entry, so it has to go before the two maps are compared.
        got.remove(QStringLiteral("LoadedFileSS"));
        QCOMPARE(got, want);
    }

    void statusWindowLayoutByFeedback_data()
    {
        QTest::addColumn<int>("fb");
        QTest::addColumn<int>("ve");
        QTest::addColumn<bool>("phasing");
        // -1 stands for a measure the layout leaves alone; the test turns it into an empty
        // optional, so "not moved" and "moved to some position" cannot be confused.
        QTest::addColumn<QList<int>>("geometry");   // InOut h, ControlFrm h, AdressLab, AdressValLab, UOutput, Lab, Shp, Brake
        QTest::newRow("encoder, type 3") << 1 << 0x1563 << true << QList<int>{3000, 2600, 3400, 3400, 1230, -1, -1, -1};
        QTest::newRow("encoder, type 12") << 1 << 0x156C << true << QList<int>{-1, 2645, -1, -1, -1, -1, -1, -1};
        QTest::newRow("encoder, type 8") << 1 << 0x2998 << true << QList<int>{-1, 1900, -1, -1, -1, 1605, 1630, 2900};
        QTest::newRow("resolver, type 12") << 0 << 0x156C << false << QList<int>{3825, 2370, -1, -1, -1, -1, -1, -1};
        QTest::newRow("resolver, type 3") << 0 << 0x1563 << false << QList<int>{2800, 2320, 3200, 3150, 960, -1, -1, -1};
        QTest::newRow("resolver, type 8") << 0 << 0x2998 << false << QList<int>{-1, 1725, -1, -1, -1, 2310, 2310, 2700};
    }

    void statusWindowLayoutByFeedback()
    {
        QFETCH(int, fb);
        QFETCH(int, ve);
        QFETCH(bool, phasing);
        QFETCH(QList<int>, geometry);
        DriveState &s = drive();
        // The type flags come from the real identity decoding, so the rows can give versions as
        // drives report them: 0x1563 is type 3, 0x156C type 12, 0x2998 type 8.
        const DriveIdentityValues id = DecodeDriveIdentity(2, ve);
        s.Family2Type3 = id.Family2Type3;
        s.Family2Type12 = id.Family2Type12;
        s.Family2Type8 = id.Family2Type8;
        s.ParamFB = fb;
        const StatusWindowLayout l = statusWindowLayoutFor(s);
        auto opt = [](int v) { return v < 0 ? std::optional<int>() : std::optional<int>(v); };
        StatusWindowLayout want;
        want.phasingShown = phasing;
        want.InOutHeight = opt(geometry[0]);
        want.ControlFrmHeight = opt(geometry[1]);
        want.AdressLabTop = opt(geometry[2]);
        want.AdressValLabTop = opt(geometry[3]);
        want.UOutputTop = opt(geometry[4]);
        want.CtrlPhasingLabTop = opt(geometry[5]);
        want.CtrlPhasingShpTop = opt(geometry[6]);
        want.ServoBrakeFrmTop = opt(geometry[7]);
        QCOMPARE(l, want);
    }

    // ---- the send: a running drive --------------------------------------------------------------

    void runningDriveStopsTheSendOnce_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("lastWrite");
        QTest::newRow("family 1, from KC") << "JN2-a" << "KC" << "KC";
        // The trigger is the command from which the simulated motor runs, and the last column is
        // the last write allowed through. The command that starts the motor is still sent; the
        // next one must not be.
        QTest::newRow("type 12, from CC") << "WY1-a" << "CC" << "CC0";
        QTest::newRow("positioner, before FE in the group") << "JN1-m" << "GC" << "GC";
        // An empty trigger has the motor running from the start, and an empty last column then
        // demands that not a single write goes out.
        QTest::newRow("from the first send") << "JN1-a" << "" << "";
    }

    void runningDriveStopsTheSendOnce()
    {
        QFETCH(QString, profile);
        QFETCH(QString, trigger);
        QFETCH(QString, lastWrite);
        connectTo(*DriveProfile::named(profile));
        sim::setMotorRunningFrom(*sim, trigger);
        QCOMPARE(int(SendParametersToDrive()), 5);
        // Exactly one box: the stop must not be announced again by the steps that are skipped
        // after it.
        QCOMPARE(boxTexts(), QStringList{kRunning});
        const QStringList sent = writes(sim->commands());
        if (lastWrite.isEmpty())
            QVERIFY2(sent.isEmpty(), qPrintable(sent.join(' ')));
        else
            QVERIFY2(sent.last().startsWith(lastWrite), qPrintable(sent.join(' ')));
        for (const char *m : {"WF", "FE", "PS0"})
            QVERIFY2(!sent.contains(QLatin1String(m)), m);
        QVERIFY(fileUi->calls.isEmpty());   // no motor lookup, no windows closed
        // A send that was stopped has to clear the flag as well, not just one that ran through.
        QVERIFY(!drive().RaiseErrorIfRunning);
        QCOMPARE(int(drive().ParamFileStatus), 5);
    }

    void applicationGroupRaisesBeforeItsProcedureWhateverTheFlag()
    {
        connectTo(*DriveProfile::named(QStringLiteral("JN1-m")));
        drive().RaiseErrorIfRunning = false;
        sim::setMotorRunningFrom(*sim, QStringLiteral("GC"));
        // Called directly, the group lets the exception out to its caller. SendParametersToDrive()
        // turns the same condition into result 5. The flag is off here, so the group must check
        // for a running motor by itself before it sends FE.
        QVERIFY_THROWS_EXCEPTION(DriveRunningError, SendApplicationGroup());
        QCOMPARE(boxTexts(), QStringList{kRunning});
        QVERIFY(!sim->commands().contains(QStringLiteral("FE")));
    }

    // ---- the send: the motor ---------------------------------------------------------------------

    void motorLookup_data()
    {
        QTest::addColumn<int>("identifier");      // 0; or -n: catalogue record n's; 1536+k: user motor
        QTest::addColumn<QList<int>>("list");
        QTest::addColumn<int>("catalogue");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("idSent");
        QTest::newRow("no motor") << 0 << QList<int>{2, 3} << 2 << true << QStringList{"MotorReset 1"} << true;
        // The motor of catalogue record 5 stands at index 1 of the list {2, 5, 7}, and it is this
        // list position that is adopted, not the record number.
        QTest::newRow("catalogue motor") << -5 << QList<int>{2, 5, 7} << 3 << true
                                         << QStringList{"limits", "adopt 1", "eeprom 0"} << true;
        // The first two entries are catalogue records, the rest user motors. User motor 2 is
        // therefore found at index 3; the 2 at index 0 is a catalogue record and must not match.
        QTest::newRow("user motor after the catalogue") << 1536 + 2 << QList<int>{2, 3, 1, 2} << 2 << true
                                                        << QStringList{"limits", "adopt 3", "eeprom 0"} << true;
        QTest::newRow("catalogue motor not listed") << -9 << QList<int>{2, 3, 1} << 2 << true
                                                    << QStringList{"MotorReset 1"} << true;
        // A refusal by the limits leaves the motor as it is: nothing is adopted, nothing is reset,
        // and no second ID is sent.
        QTest::newRow("refused by the limits") << -5 << QList<int>{5} << 1 << false << QStringList{"limits"} << false;
    }

    void motorLookup()
    {
        QFETCH(int, identifier);
        QFETCH(QList<int>, list);
        QFETCH(int, catalogue);
        QFETCH(bool, accept);
        QFETCH(QStringList, calls);
        QFETCH(bool, idSent);
        // The catalogue and both user motors must be on disk before the send, because the lookup
        // reads the records to compare their identifiers.
        QCOMPARE(ensureMotorCatalogue(), CatalogueWriteResult::Written);
        for (int k = 1; k <= 2; ++k) {
            UserMotorRecord u;
            u.Identifier = UserMotorRecord::IdentifierBase + k;
            u.Maker = fixedWidthText(QStringLiteral("UAcme"), UserMotorRecord::MakerWidth);
            u.Model = fixedWidthText(QStringLiteral("M%1").arg(k), UserMotorRecord::ModelWidth);
            u.PolePairs = 3;
            QVERIFY(writeUserMotor(k, u));
        }
        connectTo(DriveProfile::defaultProfile());
        qint32 id = identifier;
        // A negative number in the row is a record number; the identifier is read from that
        // record, so the rows do not depend on the catalogue's contents.
        if (identifier < 0) {
            MotorRecord m;
            QCOMPARE(readCatalogueMotor(-identifier, &m), MotorFileStatus::Ok);
            id = m.Identifier;
        }
        // Bit 14 is set beside the identifier to show that the lookup ignores it and the send
        // keeps it: a reset motor goes out as ID4000, an adopted one as 4000 combined with its
        // identifier.
        drive().ParamID = 0x4000 | id;
        fileUi->list = list;
        fileUi->catalogueLength = catalogue;
        fileUi->limitsAccept = accept;
        QCOMPARE(int(SendParametersToDrive()), 0);
        QCOMPARE(fileUi->calls, calls);
        // The head sends the file's "ID"; the lookup sends the motor taken over, or the reset one.
        const bool reset = calls.contains(QLatin1String("MotorReset 1"));
        const QStringList ids = writes(sim->commands()).filter(QRegularExpression("^ID"));
        QCOMPARE(ids.size(), idSent ? 2 : 1);
        QCOMPARE(ids.last(), QStringLiteral("ID") + hex(reset ? 0x4000 : (0x4000 | id)));
        // Adopting a motor marks the parameters as modified. A reset or a refusal does not.
        QCOMPARE(drive().ParametersModified, idSent && !reset);
        if (idSent && !reset) {
            QCOMPARE(fileUi->adopted.Identifier, id);
            if (identifier > 1536)
                QCOMPARE(trimTrailingBlanks(fileUi->adopted.Model), QStringLiteral("M2"));
        }
        // The encoder output is programmed in every row, even when the limits refused the motor.
        QVERIFY(tokens(sim->commands()).contains(QStringLiteral("FE")));
    }

    void unreadableCatalogueAdoptsNoMotor()
    {
        connectTo(DriveProfile::defaultProfile());
        drive().ParamID = 300;
        fileUi->list = {2, 3};
        fileUi->catalogueLength = 2;   // the list holds catalogue motors, the file is gone
        // Result 5 does not mean here that the send broke off, as it does for a running drive. The
        // failed lookup is kept as the result while the remaining steps still run.
        QCOMPARE(int(SendParametersToDrive()), 5);
        QCOMPARE(boxTexts(), QStringList{"Error # 75 : File access failed."});
        QCOMPARE(fileUi->calls, QStringList{"MotorReset 1"});
        // The send goes on: the reset motor is sent, then the encoder output is programmed.
        const QStringList t = tokens(sim->commands());
        // Compares last positions because the head has already sent an ID; the one that counts is
        // the reset motor's.
        QVERIFY(t.lastIndexOf(QStringLiteral("FE")) > t.lastIndexOf(QStringLiteral("ID")));
    }


    // ---- the main window: save then load ------------------------------------------------------------

    void saveThenLoadRestoresTheDrive_data()
    {
        QTest::addColumn<QString>("profile");
        for (const char *p : {"JN1-a", "JN1-h", "JN1-m", "JN1-p", "JN1-k", "JN2-a", "JN2-m", "JN2-k", "JN2-p", "WY1-a",
                              "WY1-k", "WY1-pm", "WY1-dn", "GWY1-8"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }

    void saveThenLoadRestoresTheDrive()
    {
        QFETCH(QString, profile);
        connectTo(profileNamed(profile));
        // These words are not filled with made-up values. Among them are the ones the loader
        // compares, FA, VE, CA and IZ: altering them would make the load refuse the file or ask a
        // question. CC is checked through the status word instead.
        static const QStringList notParameters = {"AD", "DC", "FA", "VE", "HW", "SN", "PO", "VH", "ID", "SS", "MS",
                                                  "LO", "LI", "SX", "NM", "MN", "CK", "ER", "EX", "PS", "IO", "DO",
                                                  "DM", "VM", "CV", "PF", "PV", "FB", "MT", "CA", "RL", "PZ", "NR",
                                                  "IZ", "HT", "HL", "HE", "CC"};
        QStringList parameters;
        int i = 0;
        for (const sim::DriveWordSpec &def : sim::driveWordTable()) {
            if (notParameters.contains(def.mnemonic))
                continue;
            parameters << def.mnemonic;
            // Every word gets a value of its own, 257, then 270, 283 and so on, so two parameters
            // swapped on the way through the file cannot pass unnoticed.
            sim->setValue(def.mnemonic, 0x101 + 13 * i++);
        }
        // Replaces the running number with a word whose three five-bit groups differ: 0x1234
        // splits into 4, 17 and 20. Selections sent for the wrong channel would then give another
        // word. It must be set before the originals are recorded.
        sim->setValue(QStringLiteral("HC"), 0x1234);
        // The choices the status word carries: IP (8) and CC (256) on, IV (16) off.
        const qint64 choiceBits = 0x118;
        // Changes the three choice bits and keeps the rest of the status word: 0x108 is 8 plus
        // 256, so IP and CC are on and IV is off.
        sim->setValue(QStringLiteral("SS"), (sim->value(QStringLiteral("SS")) & ~choiceBits) | 0x108);
        QMap<QString, qint64> original;
        for (const QString &m : parameters)
            original.insert(m, sim->value(m));

        // Save: the whole image from the drive, then the file.
        ReadAllDriveParameters();
        const QString file = path(QStringLiteral("rt.par"));
        QCOMPARE(int(SaveParameterFile(file)), 0);
        QStringList fileMnemonics;
        for (const QString &line : QString::fromLatin1(testfiles::readAll(file)).split(QStringLiteral("\r\n"))) {
            if (!line.isEmpty() && !line.startsWith(QLatin1Char(';')))
                fileMnemonics << sim::commandMnemonic(line);
        }

        // The drive's parameters change; the file is loaded and sent back.
        for (const QString &m : parameters)
            sim->setValue(m, sim->value(m) + 1);
        // The exact opposite of the saved choices: IV on, IP and CC off. Each of the three bits
        // then has to be changed back by the send.
        sim->setValue(QStringLiteral("SS"), (sim->value(QStringLiteral("SS")) & ~choiceBits) | 0x010);
        ReadDriveIdentity();
        QCOMPARE(int(LoadParameterFile(file)), 0);
        // Drops the traffic of the save and the load, so that the list below holds what the send
        // wrote and nothing else.
        sim->clearReceived();
        QCOMPARE(int(SendParametersToDrive()), 0);
        QVERIFY2(boxTexts().isEmpty(), qPrintable(boxTexts().join(" | ")));

        QStringList sentMnemonics;
        for (const QString &line : writes(sim->commands()))
            sentMnemonics << sim::commandMnemonic(line);
        int compared = 0;
        for (const QString &m : parameters) {
            // A word can come back only if it is in the file and is also sent. Which words those
            // are differs by drive, so the rest are passed over.
            if (!fileMnemonics.contains(m) || !sentMnemonics.contains(m))
                continue;
            // The field-bus words "FT" and "FL" are read from firmware 96 on but written from 89
            // on: a drive in between gets back what the image held, not what it had.
            if (m == QLatin1String("FT") || m == QLatin1String("FL"))
                QEXPECT_FAIL("JN1-h", "FT and FL are written from firmware 89 on but read only from 96 on", Continue);
            // An expected failure applies to the next check, and just in the row named; in other
            // rows it has no effect. Should the check pass for JN1-h after all, Qt Test reports
            // that as a failure.
            ++compared;
            QVERIFY2(sim->value(m) == original.value(m),
                     qPrintable(QStringLiteral("%1: %2 instead of %3").arg(m, hex(sim->value(m)), hex(original.value(m)))));
        }
        // Guards against an empty success: if the file or the send lost most of its words, the
        // loop above would skip them all and find nothing wrong.
        QVERIFY(compared > 20);
        // A positioner of family 0 gets no "CC" choice: the drive keeps its own.
        const bool ccSent = profile != QLatin1String("JN1-m") && profile != QLatin1String("JN1-p");
        QCOMPARE(sentMnemonics.contains(QStringLiteral("CC")), ccSent);
        // Before the send the three bits stood at 0x010. With CC sent they return to 0x108;
        // without it bit 256 stays off as the drive had it, and just IP comes back, which gives
        // 0x008.
        QCOMPARE(sim->value(QStringLiteral("SS")) & choiceBits, qint64(ccSent ? 0x108 : 0x008));
        // The oscilloscope's channels go out as three selections; identity words never go out;
        // "IR" only on the model that has it.
        QVERIFY(fileMnemonics.contains(QStringLiteral("HC")));
        QCOMPARE(sentMnemonics.count(QStringLiteral("HS")), 3);
        // HC itself is never written, so the loop above passes it over. It must come back through
        // the three HS selections.
        QCOMPARE(sim->value(QStringLiteral("HC")), original.value(QStringLiteral("HC")));
        for (const char *m : {"SN", "PO", "VH", "HC", "FA", "VE"})
            QVERIFY2(!sentMnemonics.contains(QLatin1String(m)), m);
        QCOMPARE(sentMnemonics.contains(QStringLiteral("IR")), profile == QLatin1String("GWY1-8"));
        QCOMPARE(fileMnemonics.contains(QStringLiteral("IR")), profile == QLatin1String("GWY1-8"));
    }

};

int runFileMenuTests(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    TstParamFiles files;
    int status = QTest::qExec(&files, argc, argv);
    // Both suites run even if the first one fails. Combining the codes with "or" keeps the exit
    // status nonzero when either reports a failure.
    status |= runFileMenuTests(argc, argv);
    return status;
}

#include "tst_paramfiles.moc"
