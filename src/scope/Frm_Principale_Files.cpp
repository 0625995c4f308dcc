// The oscilloscope window's curve files: "Save" writes the curves held in memory to a
// "*.osc" file, "Load" brings a file back (see scope/CurveFile.h for the format).
//
// A save is written whole to a temporary file and renamed into place, so a failed save keeps
// the old file and says so. A load is read and checked into a copy first: only a valid file
// replaces the samples, counts, timebase and channel selections; any other file leaves all
// of them, and the view, as they were.
#include "scope/Frm_Principale.h"

#include "platform/AtomicFile.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "scope/CurveFile.h"
#include "scope/Frm_Channel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

namespace quorra {

namespace {

const QString kCurveFilesFilter = QStringLiteral("Oscilloscope Files (*.osc)|*.osc");

void showFileError(const QString &text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Error")); }

} // namespace

void Frm_Principale::Cmd_SaveMenu_Click()
{
    Handler guard(this);
    FileDialogRequest request;
    request.mode = FileDialogMode::Save;
    request.title = QStringLiteral("Oscilloscope Saving File Selection");
    request.filter = kCurveFilesFilter;
    request.options = FileDialogOverwritePrompt | FileDialogPathMustExist;
    // No default suffix: a name typed without ".osc" is used as typed.
    const QString path = ShowFileDialog(request);
    if (path.isEmpty())
        return;

    const ScopeState &st = scopeState();
    Frm_Channel &channels = Frm_Channel::instance();
    CurveFileData curves;
    curves.timebase = st.BaseDeTempsAcquisition;   // the acquisition's, not the zoomed one shown
    for (int n = 0; n < kScopeChannels; ++n) {
        const size_t c = size_t(n);
        curves.counts[c] = qint16(qBound(0, int(st.NbEchantillons[c]), kScopeSamples));
        curves.signalCode[c] = channels.selectList(n)->currentIndex() - 1;
        // Memory holds the displayed sign; the file holds the drive's.
        const double sign = channels.invertBox(n)->isChecked() ? -1.0 : 1.0;
        for (int i = 0; i < curves.counts[c]; ++i)
            curves.samples[c][size_t(i)] = sign * st.Echantillons[c][size_t(i)];
    }
    if (!writeFileAtomically(path, curveFileText(curves)))
        showFileError(QStringLiteral("File saving error"));
}

void Frm_Principale::Cmd_LoadMenu_Click()
{
    Handler guard(this);
    FileDialogRequest request;
    request.mode = FileDialogMode::Open;
    request.title = QStringLiteral("Oscilloscope File Selection");
    request.filter = kCurveFilesFilter;
    request.options = FileDialogPathMustExist | FileDialogFileMustExist;
    const QString path = ShowFileDialog(request);
    if (path.isEmpty())
        return;
    LoadSignalFile(path);
    Chk_T1_Click();
    Chk_T2_Click();
}

void Frm_Principale::LoadSignalFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showFileError(QStringLiteral("File opening error"));
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        showFileError(QStringLiteral("File opening error"));
        return;
    }
    const CurveFileReadResult read = readCurveFile(bytes);
    if (read.status == CurveFileReadResult::NotValid) {
        showFileError(QStringLiteral("Record file not valid"));
        return;
    }
    if (read.status == CurveFileReadResult::ReadError) {
        showFileError(QStringLiteral("File reading error  %1").arg(read.error));
        return;
    }

    // The file is good: it replaces the samples, counts, timebase and the selections of the
    // channels it names (range "100", offset 0).
    ScopeState &st = scopeState();
    const CurveFileData &d = read.data;
    st.Echantillons = d.samples;
    st.NbEchantillons = d.counts;
    st.BaseDeTempsAcquisition = d.timebase;
    Lbl_UniteBaseTemps->setText(QStringLiteral("ms/DIV"));
    Txt_BaseDeTemps->setText(QString::number(d.timebase));
    Frm_Channel &channels = Frm_Channel::instance();
    for (int n = 0; n < kScopeChannels; ++n) {
        if (!d.named[size_t(n)])
            continue;
        channels.selectList(n)->setCurrentIndex(d.signalCode[size_t(n)] + 1);
        channels.rangeList(n)->setCurrentIndex(kDefaultRangeIndex);
        channels.offsetBox(n)->setText(QStringLiteral("0"));
    }
    // The snapshot equals the new selections, so the dialog's OK keeps the samples; it fills
    // the channel fields and legend and, with a drive connected, tells it the signals.
    channels.MemoInfosMenuChannel();
    channels.Cmd_OK_Click();

    st.resetView();
    update();
    // Memory holds the displayed sign: the reversed channels are negated.
    for (int n = 0; n < kScopeChannels; ++n) {
        if (!channels.invertBox(n)->isChecked())
            continue;
        auto &samples = st.Echantillons[size_t(n)];
        for (int i = 0; i < st.NbEchantillons[size_t(n)]; ++i)
            samples[size_t(i)] = -samples[size_t(i)];
    }
    AfficheCourbes();
}

} // namespace quorra
