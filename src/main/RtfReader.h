#pragma once
// Reads the part of the rich-text format (RTF) that the program's help texts use into a
// QTextDocument: paragraphs ("\par"), line breaks ("\line"), tabs, bold ("\b", "\b0"), the
// colour table with colours by index ("\colortbl", "\cfN"), "\plain", characters given as
// "\'hh" (Windows-1252) or "\uN", and the escaped "\\", "\{", "\}". The font table, style
// sheet, information group, pictures and every "{\*...}" group are skipped; other control
// words are ignored, so their text still shows.
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace quorra {

class RtfReader {
public:
    // Replaces the document's contents with the text of `data`. False (the document left
    // empty, *error set) when `data` is not an RTF document: it must begin with "{\rtf"
    // and its groups must close.
    static bool read(const QByteArray &data, QTextDocument *document, QString *error = nullptr);
};

} // namespace quorra
