#include "platform/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace dravent::gui {

namespace {

/// "*.ODVProj" -> "*.[oO][dD][vV][pP][rR][oO][jJ]", so a file saved by another program in
/// another letter case is still offered.
QString AnyCase(const QString& Pattern) {
    QString Out;
    for (QChar C : Pattern) {
        if (C.isLetter() && C.toLower() != C.toUpper())
            Out += QLatin1Char('[') + C.toLower() + C.toUpper() + QLatin1Char(']');
        else
            Out += C;
    }
    return Out;
}

std::optional<std::string> Run(const TFileDialogRequest& Request, QFileDialog::AcceptMode Mode) {
    QFileDialog Dialog(QApplication::activeWindow(), QString::fromStdString(Request.Title),
                       QString::fromStdString(Request.Folder));
    Dialog.setAcceptMode(Mode);
    Dialog.setFileMode(Mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // The save flows ask about overwriting themselves.
    Dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList Filters = TQtFileDialogs::NameFilters(Request.Filter);
    if (!Filters.isEmpty()) {
        Dialog.setNameFilters(Filters);
        if (Request.FilterIndex >= 0 && Request.FilterIndex < Filters.size())
            Dialog.selectNameFilter(Filters[Request.FilterIndex]);
    }
    if (!Request.ProposedName.empty())
        Dialog.selectFile(QString::fromStdString(Request.ProposedName));
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(Dialog.selectedFiles().first()).toStdString();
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
            Patterns << AnyCase(P.trimmed());
        if (Patterns.isEmpty())
            continue;
        Out << (Description.isEmpty() ? QString() : Description + QLatin1Char(' ')) +
                   QLatin1Char('(') + Patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return Out;
}

std::optional<std::string> TQtFileDialogs::OpenFile(const TFileDialogRequest& Request) {
    return Run(Request, QFileDialog::AcceptOpen);
}

std::optional<std::string> TQtFileDialogs::SaveFile(const TFileDialogRequest& Request) {
    return Run(Request, QFileDialog::AcceptSave);
}

} // namespace dravent::gui
