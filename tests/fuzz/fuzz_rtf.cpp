// Feeds arbitrary bytes to the reader of the troubleshooting text: it must never crash,
// and a refused text leaves the document empty.
#include "main/RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    QTextDocument document;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!quorra::RtfReader::read(bytes, &document) && !document.isEmpty())
        std::abort();
    return 0;
}
