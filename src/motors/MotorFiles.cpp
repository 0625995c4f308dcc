#include "motors/MotorFiles.h"

#include "link/DriveState.h"

namespace quorra {

namespace {
QString dataFolderFile(const QString &name)
{
    QString folder = drive().DataFolder;
    if (folder.isEmpty())
        return QString();
    if (!folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return folder + name;
}
} // namespace

QString motorCatalogueFilePath() { return dataFolderFile(QStringLiteral("STD2Motor.dat")); }
QString userMotorFilePath() { return dataFolderFile(QStringLiteral("UserMotor.dat")); }
QString userMotorTmpFilePath() { return dataFolderFile(QStringLiteral("UserMotorTmp.dat")); }

QString trimTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

QString fixedWidthText(const QString &text, int width)
{
    if (width <= 0)
        return QString();
    return text.left(width).leftJustified(width, u' ');
}

QString motorListText(const QString &maker, const QString &model)
{
    return trimTrailingBlanks(maker) + u' ' + trimTrailingBlanks(model);
}

} // namespace quorra
