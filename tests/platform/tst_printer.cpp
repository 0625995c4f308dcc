// The painted printer document on a PDF printer: every line is drawn, a full page goes on to a
// new one, and a printer that cannot start gives no document.
#include "platform/ui/PlatformPrinter.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorra;

class TstPrinter : public QObject {
    Q_OBJECT

    static int pages(const QByteArray &pdf)
    {
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
        return int(QString::fromLatin1(pdf).count(page));
    }

private slots:
    void linesFillPagesInOrder()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("report.pdf"));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        std::unique_ptr<PrinterDocument> doc = startPaintedDocument(printer);
        QVERIFY(doc);
        doc->printItem(QStringLiteral("Heading\r\nSecond line"));
        for (int i = 0; i < 150; ++i)
            doc->printItem(QStringLiteral("Speed (rpm):\t\t%1").arg(i));
        QVERIFY(doc->endDoc());
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const int count = pages(pdf.readAll());
        // 152 lines of the default font do not fit one A4 or Letter page, and fit in four.
        QVERIFY2(count >= 2 && count <= 4, qPrintable(QString::number(count)));
    }

    void printerThatCannotStartGivesNoDocument()
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/no/such/folder/report.pdf"));
        QVERIFY(!startPaintedDocument(printer));
    }
};

QTEST_MAIN(TstPrinter)
#include "tst_printer.moc"
