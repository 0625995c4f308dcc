/*
 * Tests the launcher button created in code, through the form code uic generates, and through its
 * Designer plugin, both in this process and in a separate host program. The install setting is
 * stored before a control is created, because a control reads it at creation. All settings go to a
 * temporary folder set up once in initTestCase(), and init() removes the install setting before
 * each test row. Programs that a click starts are observed through the text files the probe
 * writes, and message boxes through a recorder. One table of expectations serves both form-loading
 * routes, so the two must give the same result.
 */
#include "kestrova/Kestrova.h"
#include "support/MsgBoxRecorder.h"
#include "ui_LauncherForm.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <QPluginLoader>
#include <QXmlStreamReader>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>

using namespace quorra;

namespace {

// Stores "InstallDir" as the installer would; a null value removes it.
void setInstallDir(const QVariant &value)
{
    // The organisation and application names select the settings store. The tests depend on the
    // control reading this same pair, so a change of either name has to be made on both sides.
    QSettings s(QStringLiteral("HALVORIN"), QStringLiteral("Tormeda"));
    // In Qt 6 a variant that holds a null QString is not itself null. QVariant(QString())
    // therefore stores an empty value, while QVariant() removes the key, which keeps the "empty
    // setting" and "no setting" rows distinct.
    if (value.isNull())
        s.remove(QStringLiteral("InstallDir"));
    else
        s.setValue(QStringLiteral("InstallDir"), value);
    // Writes the change to disk at once instead of leaving it pending, so that another process
    // reading the same file would see it.
    s.sync();
}

// Finds the button by its object name, so this returns null once the control gives its button
// another name.
QPushButton *buttonOf(const Kestrova &k) { return k.findChild<QPushButton *>(QStringLiteral("CommandQuorra")); }

// Sends real mouse events to the button instead of calling QuorraOpen(), so the connection between
// the click and the start is tested too.
void click(Kestrova &k) { QTest::mouseClick(buttonOf(k), Qt::LeftButton); }

// The runs the probe program recorded in a folder, oldest first by name.
QStringList runsIn(const QString &folder)
{
    // The probe writes under a ".part" name and renames at the end, so counting "*.txt" alone
    // means that a run appears here only when its file is complete.
    return QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
}

QStringList linesOf(const QString &path)
{
    // A file that cannot be opened gives an empty list, so the caller's comparison fails with a
    // readable difference.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Each line ends in a newline, so a plain split would leave an empty last entry: "a\nb\n"
    // gives a and b. An empty argument would be dropped in the same way.
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// One expected message box. The buttons are left out because the test expects a plain Ok on each
// box.
struct Box {
    QString text;
    QString title;
    MsgIcon icon;
};

} // namespace

// Lets a list of boxes travel in a QVariant as a test table column. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(QList<Box>)

class TstKestrova : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir;
    // A folder whose name holds a blank, with a copy of the probe program in it.
    QTemporaryDir programDir;
    // Full path of the copied probe. Both its folder and its file name hold a blank, so a command
    // line that is split without regard to quotes cannot start it.
    QString probe;
    // Owned by the test object and not by the function that creates it, because the plugin
    // initialised with it stays loaded after that function returns.
    std::unique_ptr<QDesignerFormEditorInterface> designerCore;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(settingsDir.isValid());
        // setPath() has no effect on QSettings objects that already exist, so it must run before a
        // test creates a control. Both formats are redirected, so the folder holds whichever of
        // the two is used.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());

        QVERIFY(programDir.isValid());
        const QString folder = programDir.path() + QStringLiteral("/with blank");
        QVERIFY(QDir().mkpath(folder));
        probe = folder + QStringLiteral("/launch probe");
        QVERIFY(QFile::copy(QStringLiteral(LAUNCHPROBE_PATH), probe));
        // Sets the execute permission explicitly instead of relying on what the copy carried over.
        // Without it the start tests would fail for a reason of their own.
        QVERIFY(QFile::setPermissions(probe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // QtTest calls this before each row of a data-driven test, not just once per function, so a
    // value stored by one row cannot reach the next.
    void init() { setInstallDir(QVariant()); }

    // Guards the redirection itself: the other tests store and remove this setting freely, which
    // must not happen in the settings of the user who runs them.
    void settingsStayInTheTestFolder()
    {
        setInstallDir(QStringLiteral("/nowhere/quorra"));
        QSettings s(QStringLiteral("HALVORIN"), QStringLiteral("Tormeda"));
        QVERIFY2(s.fileName().startsWith(settingsDir.path()), qPrintable(s.fileName()));
    }

    // A control that no form gave values to: the defaults of a load.
    void controlMadeInCodeHasTheDefaults()
    {
        QWidget container;
        // Gives the parent a font size unlike the usual default, so that a control that ignored
        // its surroundings would be noticed.
        QFont ambient = container.font();
        ambient.setPointSize(17);
        container.setFont(ambient);
        Kestrova k(&container);
        QPushButton *b = buttonOf(k);
        QVERIFY(b);
        QCOMPARE(k.size(), k.sizeHint());
        // The figure of 41 by 25 pixels holds at 96 dpi. At another resolution the test checks
        // just that the size equals the hint.
        if (k.logicalDpiX() == 96 && k.logicalDpiY() == 96)
            QCOMPARE(k.sizeHint(), QSize(41, 25));
        QCOMPARE(b->geometry(), k.rect());
        QCOMPARE(k.Caption(), QString());
        QCOMPARE(k.InfoBulle(), QString());
        QVERIFY(k.Picture().isNull());
        QVERIFY(b->icon().isNull());
        QCOMPARE(k.BackColor(), container.palette().color(QPalette::Button));
        QCOMPARE(k.Font(), ambient);
        QCOMPARE(b->font(), ambient);
    }

    void startFailuresShowTheirBox_data()
    {
        QTest::addColumn<QVariant>("installDir");
        QTest::addColumn<QList<Box>>("boxes");
        // A missing or empty setting means "not installed". A setting with text in it that leads
        // to no program gives the other box.
        const QList<Box> notInstalled{{QStringLiteral("Tormeda no installed !"), QStringLiteral(" Information"),
                                       MsgIcon::Information}};
        const QList<Box> badKey{{QStringLiteral("Bad RegKey !"), QStringLiteral(" Error !"), MsgIcon::Exclamation}};
        QTest::newRow("no setting") << QVariant() << notInstalled;
        QTest::newRow("empty setting") << QVariant(QString()) << notInstalled;
        QTest::newRow("missing file") << QVariant(QStringLiteral("/nowhere/at all/Quorra")) << badKey;
        QTest::newRow("missing file, quoted, with arguments")
            << QVariant(QStringLiteral("\"/nowhere/at all/Quorra\" -offline")) << badKey;
        QTest::newRow("a folder, not a program") << QVariant(QDir::tempPath()) << badKey;
        QTest::newRow("bare name not on the path")
            << QVariant(QStringLiteral("no-such-quorra-program-here")) << badKey;
        // The text is not empty, so it does not count as "not installed", yet it names no program
        // to start.
        QTest::newRow("blanks only") << QVariant(QStringLiteral("   ")) << badKey;
    }

    // The box of each case, both when a container calls QuorraOpen and on a click; the
    // method hands back an empty variant whatever happened.
    void startFailuresShowTheirBox()
    {
        QFETCH(QVariant, installDir);
        QFETCH(QList<Box>, boxes);
        setInstallDir(installDir);
        MsgBoxRecorder recorder;
        Kestrova k;
        k.show();

        // Called directly first, as a container would. The count is compared before the loop, and
        // a failed QCOMPARE leaves the function, so the indexing below stays within both lists.
        const QVariant result = k.QuorraOpen();
        QVERIFY(!result.isValid());
        QCOMPARE(recorder.boxes.size(), boxes.size());
        for (int i = 0; i < boxes.size(); ++i) {
            QCOMPARE(recorder.boxes[i].text, boxes[i].text);
            QCOMPARE(recorder.boxes[i].title, boxes[i].title);
            QCOMPARE(recorder.boxes[i].icon, boxes[i].icon);
            QCOMPARE(recorder.boxes[i].buttons, MsgButtons::Ok);
        }

        // Drops the box of the direct call, so that the count below belongs to the click alone.
        recorder.clear();
        click(k);
        QCOMPARE(recorder.texts().size(), boxes.size());
        QCOMPARE(recorder.boxes.first().text, boxes.first().text);
    }

    // A program file that is there but cannot be run: nothing is shown.
    void otherStartFailureShowsNothing()
    {
        QTemporaryDir dir;
        const QString notRunnable = dir.path() + QStringLiteral("/Quorra");
        QFile f(notRunnable);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a program\n");
        f.close();
        // setPermissions() replaces the whole set, so no execute bit is left for anyone. The file
        // exists but the system refuses to run it, which sets this case apart from the missing
        // file that brings up a box.
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        setInstallDir(notRunnable);

        MsgBoxRecorder recorder;
        Kestrova k;
        k.show();
        QVERIFY(!k.QuorraOpen().isValid());
        click(k);
        QVERIFY2(recorder.boxes.isEmpty(), qPrintable(recorder.texts().join(QLatin1Char('|'))));
    }

    void clickStartsTheProgramWithItsArguments()
    {
        // The stored command line puts the program and its first argument in quotes because both
        // paths hold blanks; the rest is split at blanks. The probe should receive three
        // arguments: the folder, "--from-kestrova" and "$HOME;echo".
        QTemporaryDir runsDir;
        const QString runs = runsDir.path() + QStringLiteral("/runs with blank");
        QVERIFY(QDir().mkpath(runs));
        // Started without a shell: "$HOME;echo" reaches the program as it stands.
        setInstallDir(QStringLiteral("\"%1\" \"%2\" --from-kestrova $HOME;echo").arg(probe, runs));

        MsgBoxRecorder recorder;
        Kestrova k;
        k.show();
        click(k);
        // The started program runs on its own and the click does not wait for it, so the folder is
        // polled for up to 20 seconds until the file appears.
        QTRY_COMPARE_WITH_TIMEOUT(runsIn(runs).size(), 1, 20000);
        const QStringList first = runsIn(runs);
        QCOMPARE(linesOf(runs + QLatin1Char('/') + first[0]),
                 (QStringList{runs, QStringLiteral("--from-kestrova"), QStringLiteral("$HOME;echo")}));

        // Every click starts one more instance: nothing checks for a running one.
        click(k);
        QTRY_COMPARE_WITH_TIMEOUT(runsIn(runs).size(), 2, 20000);
        const QStringList both = runsIn(runs);
        QVERIFY(both[0] != both[1]);
        for (const QString &run : both)
            QCOMPARE(linesOf(runs + QLatin1Char('/') + run).value(1), QStringLiteral("--from-kestrova"));

        // A successful start also gives back an empty variant, so the result cannot tell a caller
        // whether the program runs. The third file does.
        QVERIFY(!k.QuorraOpen().isValid());
        QTRY_COMPARE_WITH_TIMEOUT(runsIn(runs).size(), 3, 20000);
        QVERIFY(recorder.boxes.isEmpty());
    }

    // The setting is read when the instance is created: a later change only reaches
    // instances created after it.
    void installPathIsReadOnceAtCreation()
    {
        setInstallDir(QStringLiteral("/nowhere/Quorra"));
        Kestrova before;
        setInstallDir(QVariant());
        // Both instances are alive at once with different stored paths, which shows that the path
        // belongs to the instance and not to the class.
        Kestrova after;
        QCOMPARE(before.installPath(), QStringLiteral("/nowhere/Quorra"));
        QCOMPARE(after.installPath(), QString());

        MsgBoxRecorder recorder;
        before.QuorraOpen();
        after.QuorraOpen();
        // The texts follow the order of the two calls: the older instance still tries its old path
        // although the setting is gone by now.
        QCOMPARE(recorder.texts(), (QStringList{QStringLiteral("Bad RegKey !"), QStringLiteral("Tormeda no installed !")}));
    }

    void settingOfAnotherTypeGivesAnEmptyPath()
    {
        // Two entries are needed here: QVariant converts a list of exactly one string to that
        // string, but a longer list to an empty one.
        setInstallDir(QStringList{QStringLiteral("a"), QStringLiteral("b")});
        Kestrova k;
        QCOMPARE(k.installPath(), QString());
    }

    void resizingTheControlResizesTheButton_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("whileHidden");
        QTest::newRow("designed size") << QSize(41, 25) << false;
        // At 96 dpi a pixel is 1440 / 96 = 15 twips, so 2000 / 15 = 133.3 and 1000 / 15 = 66.7
        // round to 133 by 67.
        QTest::newRow("2000 x 1000 twips") << QSize(133, 67) << false;
        // The button must follow below the size it would ask for itself, so its hint may not act
        // as a minimum.
        QTest::newRow("smaller than the button's hint") << QSize(1, 1) << false;
        QTest::newRow("wide and flat") << QSize(300, 20) << false;
        QTest::newRow("resized before it is shown") << QSize(133, 67) << true;
    }

    void resizingTheControlResizesTheButton()
    {
        QFETCH(QSize, size);
        QFETCH(bool, whileHidden);
        QWidget container;
        container.resize(400, 200);
        Kestrova k(&container);
        // Qt holds back the resize event of a hidden widget until it is shown. The two orders
        // therefore test a resize on screen and a size that first arrives with the show.
        if (!whileHidden)
            container.show();
        k.resize(size);
        if (whileHidden)
            container.show();
        QCOMPARE(k.size(), size);
        QCOMPARE(buttonOf(k)->geometry(), QRect(QPoint(0, 0), size));
    }

    void propertiesAreTheButtonsAndNotifyUnderTheirNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        // Width and height differ, so a control that swapped them would fail the icon size check.
        QPixmap picture(12, 9);
        picture.fill(Qt::red);
        QFont font(QStringLiteral("Sans"), 21);
        font.setItalic(true);
        QTest::newRow("BackColor") << QStringLiteral("BackColor") << QVariant(QColor(10, 200, 30));
        QTest::newRow("Caption") << QStringLiteral("Caption") << QVariant(QStringLiteral("Tormeda"));
        QTest::newRow("Picture") << QStringLiteral("Picture") << QVariant(picture);
        // The picture of a new control is already null, yet one notification is expected: setting
        // a property notifies even when the value stays the same.
        QTest::newRow("Picture set to nothing") << QStringLiteral("Picture") << QVariant(QPixmap());
        QTest::newRow("Font") << QStringLiteral("Font") << QVariant(font);
        QTest::newRow("InfoBulle") << QStringLiteral("InfoBulle") << QVariant(QStringLiteral("Start it"));
        // The property system converts the number, so the tool tip becomes "42".
        QTest::newRow("InfoBulle from a number") << QStringLiteral("InfoBulle") << QVariant(42);
    }

    void propertiesAreTheButtonsAndNotifyUnderTheirNames()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        Kestrova k;
        QPushButton *b = buttonOf(k);
        // An unknown name gives index -1 and with it an invalid property, which the next check
        // reports.
        const QMetaProperty prop = k.metaObject()->property(k.metaObject()->indexOfProperty(name.toLatin1()));
        QVERIFY(prop.isValid());
        QVERIFY(prop.hasNotifySignal());
        // Two signals are watched: the common one that carries the property's name, and the
        // property's own notify signal. One assignment must raise each exactly once.
        QSignalSpy byName(&k, &Kestrova::PropertyChanged);
        QSignalSpy own(&k, prop.notifySignal());

        QVERIFY(k.setProperty(name.toLatin1(), value));
        QCOMPARE(byName.size(), 1);
        QCOMPARE(byName.first().first().toString(), name);
        QCOMPARE(own.size(), 1);

        const QVariant got = k.property(name.toLatin1());
        if (name == QLatin1String("BackColor")) {
            QCOMPARE(got.value<QColor>(), value.value<QColor>());
            QCOMPARE(b->palette().color(QPalette::Button), value.value<QColor>());
        } else if (name == QLatin1String("Caption")) {
            QCOMPARE(b->text(), value.toString());
        } else if (name == QLatin1String("Picture")) {
            const QPixmap given = value.value<QPixmap>();
            // Pixmaps have no equality operator, so their contents are compared as images.
            QCOMPARE(got.value<QPixmap>().toImage(), given.toImage());
            QCOMPARE(b->icon().isNull(), given.isNull());
            if (!given.isNull())
                QCOMPARE(b->iconSize(), given.size());
        } else if (name == QLatin1String("Font")) {
            QCOMPARE(got.value<QFont>(), value.value<QFont>());
            QCOMPARE(b->font(), value.value<QFont>());
        } else if (name == QLatin1String("InfoBulle")) {
            QCOMPARE(got.toString(), value.toString());
            QCOMPARE(b->toolTip(), value.toString());
        }
    }

    // The form compiled into this test by uic: the generated code applies the stored
    // properties, and the control finishes its load when it is first shown.
    void generatedFormCodeLoadsTheControls_data() { loadedForms_data(); }
    void generatedFormCodeLoadsTheControls()
    {
        QFETCH(QString, control);
        QFETCH(QString, infoBulle);
        QFETCH(bool, changeNotified);
        QFETCH(bool, picture);

        QWidget form;
        Ui::LauncherForm ui;
        ui.setupUi(&form);
        auto *k = form.findChild<Kestrova *>(control);
        QVERIFY(k);
        // The spy is attached after setupUi(), so what the form code sets goes uncounted and the
        // count covers just the change made when the control is first shown.
        QSignalSpy changes(k, &Kestrova::PropertyChanged);
        form.show();
        QCOMPARE(k->InfoBulle(), infoBulle);
        QCOMPARE(buttonOf(*k)->toolTip(), infoBulle);
        QCOMPARE(changes.size(), changeNotified ? 1 : 0);
        if (changeNotified)
            QCOMPARE(changes.first().first().toString(), QStringLiteral("InfoBulle"));
        QCOMPARE(!k->Picture().isNull(), picture);
        QCOMPARE(buttonOf(*k)->icon().isNull(), !picture);
        if (picture)
            QCOMPARE(k->Picture().toImage(), QPixmap(Kestrova::DesignedPicture).toImage());

        // Showing again is no new load.
        form.hide();
        // The first show replaces an empty tool tip with the default. Emptying it while hidden and
        // showing again proves that this happens once per instance.
        k->setInfoBulle(QString());
        form.show();
        QCOMPARE(k->InfoBulle(), QString());
    }

    // What a form leaves out takes its default: the button face and the form's own font.
    void generatedFormCodeGivesDefaultsToWhatTheFormLeftOut()
    {
        QWidget form;
        Ui::LauncherForm ui;
        ui.setupUi(&form);
        form.show();
        QCOMPARE(ui.KestrovaNone->BackColor(), form.palette().color(QPalette::Button));
        QCOMPARE(ui.KestrovaNone->Font().pointSize(), 13);
        QCOMPARE(ui.KestrovaNone->Caption(), QString());
        QCOMPARE(ui.KestrovaSet->BackColor(), QColor(200, 30, 30));
        QCOMPARE(ui.KestrovaSet->Caption(), QStringLiteral("Go"));
        // The size stored in the form must reach the inner button as well, which has to fill the
        // control from its top left corner.
        QCOMPARE(ui.KestrovaSet->size(), QSize(80, 30));
        QCOMPARE(buttonOf(*ui.KestrovaSet)->geometry(), QRect(0, 0, 80, 30));
    }

    // The host program loads the same form with QUiLoader, through the Designer plugin.
    void hostLoadsTheFormThroughThePlugin_data() { loadedForms_data(); }
    void hostLoadsTheFormThroughThePlugin()
    {
        QFETCH(QString, control);
        QFETCH(QString, infoBulle);
        QFETCH(bool, changeNotified);
        QFETCH(bool, picture);

        const QStringList lines = hostReport();
        QVERIFY(!lines.isEmpty());
        const QString line = QStringLiteral("control %1 InfoBulle [%2]").arg(control, infoBulle);
        bool found = false;
        for (const QString &l : lines) {
            // The blank after the name stops a control from matching another whose longer name
            // begins the same way.
            if (l.startsWith(QStringLiteral("control %1 ").arg(control))) {
                found = true;
                QVERIFY2(l.startsWith(line), qPrintable(l));
                QCOMPARE(l.endsWith(QStringLiteral("Picture none")), !picture);
            }
        }
        QVERIFY(found);
        const QString change = QStringLiteral("changed %1 InfoBulle").arg(control);
        // count() matches whole lines, so a notification of another property or control does not
        // add to it.
        QCOMPARE(lines.count(change), changeNotified ? 1 : 0);
    }

    void pluginDescribesTheControl()
    {
        QDesignerCustomWidgetInterface *plugin = designerPlugin();
        QVERIFY(plugin);
        QCOMPARE(plugin->name(), QStringLiteral("quorra::Kestrova"));
        QCOMPARE(plugin->includeFile(), QStringLiteral("kestrova/Kestrova.h"));
        QVERIFY(!plugin->isContainer());
        QVERIFY(!plugin->icon().isNull());

        // A new instance starts with an empty caption and tool tip, which Designer then
        // writes to the form file.
        QXmlStreamReader xml(plugin->domXml());
        QString widgetClass;
        QStringList properties;
        QString picture;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("widget"))
                widgetClass = xml.attributes().value(QLatin1String("class")).toString();
            else if (xml.name() == QLatin1String("property"))
                properties << xml.attributes().value(QLatin1String("name")).toString();
            else if (xml.name() == QLatin1String("pixmap"))
                picture = xml.readElementText();
        }
        // atEnd() is also true after a parse error, so the loop above ends quietly on broken XML
        // and the error has to be asked for here.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(widgetClass, plugin->name());
        QVERIFY(properties.contains(QStringLiteral("Caption")));
        QVERIFY(properties.contains(QStringLiteral("InfoBulle")));
        QCOMPARE(picture, Kestrova::DesignedPicture);

        // The designed picture travels inside the library and fits the designed button.
        const QPixmap designed(Kestrova::DesignedPicture);
        QVERIFY(!designed.isNull());
        QVERIFY(designed.width() <= 41 && designed.height() <= 25);
    }

    // A form loader does not initialise the plugin with a Designer core: its instances
    // finish their load. Inside Designer, instances keep the values they are given.
    void pluginInstancesInDesignerKeepTheirEmptyToolTip()
    {
        QDesignerCustomWidgetInterface *plugin = designerPlugin();
        QVERIFY(plugin);
        // The loader in designerPlugin() is static, so all tests share one plugin instance. This
        // check holds only while no earlier test has initialised it, so a test that does so must
        // not be placed before this one.
        QVERIFY(!plugin->isInitialized());
        std::unique_ptr<QWidget> loaded(plugin->createWidget(nullptr));
        QVERIFY(qobject_cast<Kestrova *>(loaded.get()));
        loaded->show();
        QCOMPARE(loaded->property("InfoBulle").toString(), Kestrova::DefaultInfoBulle);

        designerCore = std::make_unique<QDesignerFormEditorInterface>();
        plugin->initialize(designerCore.get());
        QVERIFY(plugin->isInitialized());
        std::unique_ptr<QWidget> placed(plugin->createWidget(nullptr));
        // Connected by signal text because the plugin hands back a plain QWidget pointer.
        QSignalSpy changes(placed.get(), SIGNAL(PropertyChanged(QString)));
        placed->show();
        QCOMPARE(placed->property("InfoBulle").toString(), QString());
        QCOMPARE(changes.size(), 0);
    }

private:
    // Stands outside the private slots so that QtTest does not take it for a test function. A
    // change is expected in exactly those rows where the form gives no tool tip and the default is
    // filled in.
    void loadedForms_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("infoBulle");
        QTest::addColumn<bool>("changeNotified");
        QTest::addColumn<bool>("picture");
        QTest::newRow("as placed in Designer") << QStringLiteral("KestrovaEmpty") << Kestrova::DefaultInfoBulle << true
                                               << true;
        QTest::newRow("nothing stored") << QStringLiteral("KestrovaNone") << Kestrova::DefaultInfoBulle << true << false;
        QTest::newRow("InfoBulle of its own") << QStringLiteral("KestrovaSet")
                                              << QStringLiteral("Start the commissioning tool") << false << true;
        QTest::newRow("picture set to nothing")
            << QStringLiteral("KestrovaNoPicture") << Kestrova::DefaultInfoBulle << true << false;
    }

    QStringList hostReport()
    {
        // Runs the host once and keeps its output for the other rows. A failed run returns an
        // empty list and is not kept, so the next row tries again.
        static QStringList lines;
        if (!lines.isEmpty())
            return lines;
        QProcess host;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // setPath() applies to this process alone. The host is a separate process and gets the
        // test folder through its environment.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsDir.path());
        host.setProcessEnvironment(env);
        host.start(QStringLiteral(KESTROVAHOST_PATH),
                   {QStringLiteral("--plugins"), QStringLiteral(KESTROVA_PLUGIN_DIR), QStringLiteral("--report"),
                    QStringLiteral(FORM_PATH)});
        if (!host.waitForFinished(60000)) {
            host.kill();
            host.waitForFinished();
            qWarning("the host program did not finish");
            return {};
        }
        const QString err = QString::fromUtf8(host.readAllStandardError());
        // The exit code has no meaning after a crash, so the exit status is tested first.
        if (host.exitStatus() != QProcess::NormalExit || host.exitCode() != 0) {
            qWarning("host failed: %s", qPrintable(err));
            return {};
        }
        lines = QString::fromUtf8(host.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return lines;
    }

    QDesignerCustomWidgetInterface *designerPlugin()
    {
        // Static, so that the library stays loaded and repeated calls give the same plugin
        // instance. If loading fails, the cast below passes the null on and the caller's QVERIFY
        // stops the test.
        static QPluginLoader loader(QStringLiteral(KESTROVA_PLUGIN_FILE));
        QObject *instance = loader.instance();
        if (!instance)
            qWarning("%s", qPrintable(loader.errorString()));
        return qobject_cast<QDesignerCustomWidgetInterface *>(instance);
    }
};

// Unlike the guiless variant, this main creates an application object that widgets can be used
// with.
QTEST_MAIN(TstKestrova)
#include "tst_kestrova.moc"
