#pragma once
// Helpers of the motor-file tests: a golden record put together byte by byte, feedback
// profiles, and a temporary data folder installed as the program's data folder.
#include "link/DriveState.h"
#include "motors/MotorCompatibility.h"

#include "../platform/TestFileHelpers.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>

namespace motortest {

// Little-endian values written at fixed offsets of a byte array.
inline void put16(QByteArray &b, int at, quint16 v)
{
    const quint16 le = qToLittleEndian(v);
    std::memcpy(b.data() + at, &le, sizeof le);
}
inline void put32(QByteArray &b, int at, quint32 v)
{
    const quint32 le = qToLittleEndian(v);
    std::memcpy(b.data() + at, &le, sizeof le);
}
inline void putBytes(QByteArray &b, int at, const QByteArray &bytes)
{
    std::memcpy(b.data() + at, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline quint32 get32(const QByteArray &b, int at)
{
    quint32 le;
    std::memcpy(&le, b.constData() + at, sizeof le);
    return qFromLittleEndian(le);
}
inline quint16 get16(const QByteArray &b, int at)
{
    quint16 le;
    std::memcpy(&le, b.constData() + at, sizeof le);
    return qFromLittleEndian(le);
}

inline quorra::FeedbackProfile profile(qint32 fa, bool newer, qint32 fb, qint32 mt, qint32 ca)
{
    quorra::FeedbackProfile p;
    p.ParamFA = fa;
    p.newerGeneration = newer;
    p.ParamFB = fb;
    p.ParamMT = mt;
    p.ParamCA = ca;
    return p;
}

// A fresh temporary folder, made the data folder for the life of the object.
class DataFolderFixture {
public:
    DataFolderFixture() { quorra::drive().DataFolder = dir_.path(); }
    ~DataFolderFixture() { quorra::drive().DataFolder.clear(); }
    QString path() const { return dir_.path(); }
    QString file(const QString &name) const { return dir_.filePath(name); }
    bool valid() const { return dir_.isValid(); }

private:
    QTemporaryDir dir_;
};

} // namespace motortest
