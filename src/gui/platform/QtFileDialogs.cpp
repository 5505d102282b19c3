#include "platform/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace dravent::gui {

namespace {

/// The nearest folder of `Path` that exists: a folder that is missing (a new account without
/// "Documents") must not turn into a proposed file name.
QString ExistingFolder(const QString& Path) {
    QDir Folder(Path.isEmpty() ? QDir::homePath() : Path);
    while (!Folder.exists() && !Folder.isRoot())
        if (!Folder.cdUp())
            break;
    return Folder.exists() ? Folder.absolutePath() : QDir::homePath();
}

/// A name typed without a suffix takes the first one of the chosen file type, so the file
/// type picked in the dialog decides what is written ("Plant" + "CSV File (*.csv)").
QString WithFilterSuffix(const QString& Path, const QString& NameFilter) {
    if (!QFileInfo(Path).suffix().isEmpty())
        return Path;
    const QRegularExpressionMatch Match =
        QRegularExpression(QStringLiteral("\\*\\.([A-Za-z0-9]+)")).match(NameFilter);
    return Match.hasMatch() ? Path + QLatin1Char('.') + Match.captured(1) : Path;
}

std::optional<std::string> Run(const TFileDialogRequest& Request, QFileDialog::AcceptMode Mode) {
    QFileDialog Dialog(QApplication::activeWindow(), QString::fromStdString(Request.Title));
    TQtFileDialogs::Configure(Dialog, Request);
    Dialog.setAcceptMode(Mode);
    Dialog.setFileMode(Mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // The save flows ask about overwriting themselves.
    Dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return std::nullopt;
    QString Chosen = Dialog.selectedFiles().first();
    if (Mode == QFileDialog::AcceptSave)
        Chosen = WithFilterSuffix(Chosen, Dialog.selectedNameFilter());
    return QDir::toNativeSeparators(Chosen).toStdString();
}

} // namespace

QStringList TQtFileDialogs::NameFilters(const std::string& Filter) {
    const QStringList Parts = QString::fromStdString(Filter).split(QLatin1Char('|'));
    QStringList Out;
    for (int I = 0; I + 1 < Parts.size(); I += 2) {
        QString Description = Parts[I];
        const int Open = Description.indexOf(QLatin1Char('('));
        if (Open >= 0)
            Description = Description.left(Open).trimmed();
        QStringList Patterns;
        for (const QString& P : Parts[I + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            Patterns << P.trimmed();
        if (Patterns.isEmpty())
            continue;
        Out << (Description.isEmpty() ? QString() : Description + QLatin1Char(' ')) +
                   QLatin1Char('(') + Patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return Out;
}

void TQtFileDialogs::Configure(QFileDialog& Dialog, const TFileDialogRequest& Request) {
    Dialog.setDirectory(ExistingFolder(QString::fromStdString(Request.Folder)));
    // The patterns show as they are written ("*.ODVProj") and match any letter case, so a file
    // saved by another program as "PLANT.ODVPROJ" is still offered.
    Dialog.setFilter(Dialog.filter() & ~QDir::CaseSensitive);
    const QStringList Filters = NameFilters(Request.Filter);
    if (!Filters.isEmpty()) {
        Dialog.setNameFilters(Filters);
        if (Request.FilterIndex >= 0 && Request.FilterIndex < Filters.size())
            Dialog.selectNameFilter(Filters[Request.FilterIndex]);
    }
    if (!Request.ProposedName.empty())
        Dialog.selectFile(QString::fromStdString(Request.ProposedName));
}

std::optional<std::string> TQtFileDialogs::OpenFile(const TFileDialogRequest& Request) {
    return Run(Request, QFileDialog::AcceptOpen);
}

std::optional<std::string> TQtFileDialogs::SaveFile(const TFileDialogRequest& Request) {
    return Run(Request, QFileDialog::AcceptSave);
}

} // namespace dravent::gui
