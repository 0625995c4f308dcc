#pragma once
// The platform as the data-folder rule sees it, made up by a test: the program's folder,
// the common application-data folder and the environment.
#include "main/DataFolder.h"

#include <QHash>
#include <QString>

struct TestFolders : quorra::DataFolder {
    QString program;
    QString common;
    QHash<QString, QString> env;
    QString installed; // the installed data files; none unless a test sets it
    QString programFolder() const override { return program; }
    QString installedDataFolder() const override { return installed; }
    QString commonAppData() const override { return common; }
    QString environmentVariable(const QString &name) const override
    {
        return env.contains(name) ? env.value(name) : QString();
    }
};
