// A small container for the launcher button: it loads a form file with QUiLoader, which
// creates the buttons through the Designer plugin, and shows it. The host knows the
// control only through the plugin and the property system, as any other Qt program would.
//
//   kestrovahost [--plugins DIR] [--report] FORM.ui
//
// --report prints, once the form is shown, each change the controls notified and each
// control's tool tip, caption and picture, then quits.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>
#include <QUiLoader>
#include <QWidget>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

class ChangeReporter : public QObject {
    Q_OBJECT
public slots:
    void changed(const QString &name)
    {
        out() << "changed " << sender()->objectName() << ' ' << name << Qt::endl;
    }
};

QList<QWidget *> launchers(QWidget *form)
{
    QList<QWidget *> found;
    for (QWidget *w : form->findChildren<QWidget *>())
        if (w->inherits("quorra::Kestrova"))
            found << w;
    return found;
}

void report(const QList<QWidget *> &controls)
{
    for (QWidget *c : controls) {
        const QPixmap picture = c->property("Picture").value<QPixmap>();
        out() << "control " << c->objectName() << " InfoBulle [" << c->property("InfoBulle").toString()
              << "] Caption [" << c->property("Caption").toString() << "] Picture "
              << (picture.isNull() ? QStringLiteral("none")
                                   : QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()))
              << Qt::endl;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("plugins"), QStringLiteral("Folder of Designer plugins."),
                      QStringLiteral("dir")});
    parser.addOption({QStringLiteral("report"), QStringLiteral("Print the controls and quit.")});
    parser.addPositionalArgument(QStringLiteral("form"), QStringLiteral("The form file."));
    parser.addHelpOption();
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    QUiLoader loader;
    if (parser.isSet(QStringLiteral("plugins")))
        loader.addPluginPath(parser.value(QStringLiteral("plugins")));
    QFile file(parser.positionalArguments().constFirst());
    if (!file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "cannot open " << file.fileName() << Qt::endl;
        return 1;
    }
    QWidget *form = loader.load(&file);
    if (!form) {
        QTextStream(stderr) << "cannot load the form: " << loader.errorString() << Qt::endl;
        return 1;
    }
    const QList<QWidget *> controls = launchers(form);
    if (controls.isEmpty()) {
        QTextStream(stderr) << "the form holds no launcher (plugin not found?)" << Qt::endl;
        return 1;
    }

    ChangeReporter reporter;
    if (parser.isSet(QStringLiteral("report")))
        for (QWidget *c : controls)
            QObject::connect(c, SIGNAL(PropertyChanged(QString)), &reporter, SLOT(changed(QString)));

    form->show();
    if (parser.isSet(QStringLiteral("report"))) {
        QTimer::singleShot(0, &app, [&] {
            report(controls);
            app.quit();
        });
    }
    const int rc = app.exec();
    delete form;
    return rc;
}

#include "KestrovaHost.moc"
