#include "scope/ScopeUpload.h"

#include "scope/ScopeTables.h"

namespace quorra {

namespace {

// Four hexadecimal digits from `from` (0-based) as a signed 16-bit value; false when the four
// characters are not all there or not all digits.
bool group(const QString &text, qsizetype from, qint16 *value)
{
    if (from < 0 || from + 4 > text.size())
        return false;
    quint32 v = 0;
    for (qsizetype i = from; i < from + 4; ++i) {
        const char16_t ch = text.at(i).unicode();
        int d;
        if (ch >= u'0' && ch <= u'9')
            d = ch - u'0';
        else if (ch >= u'A' && ch <= u'F')
            d = ch - u'A' + 10;
        else if (ch >= u'a' && ch <= u'f')
            d = ch - u'a' + 10;
        else
            return false;
        v = (v << 4) | quint32(d);
    }
    *value = qint16(quint16(v));
    return true;
}

} // namespace

QList<double> parseUploadSamples(const QString &reply, double scale)
{
    QList<double> out;
    // Positions counted from 1, as the reply's layout is described.
    qsizetype c = reply.indexOf(QLatin1Char(':')) + 1;   // 0 when there is none
    const qsizetype p0 = c + 1;
    const qsizetype length = reply.size();
    if (length > kFullUploadReplyLength)
        c += length - kFullUploadReplyLength;
    for (qsizetype p = p0; p <= length - c; p += 5) {
        qint16 v = 0;
        if (!group(reply, p - 1, &v))
            break;
        if (out.size() < kScopeSamples)
            out.append(scale * double(v));
        else
            break;   // the rest would be read and dropped
    }
    return out;
}

} // namespace quorra
