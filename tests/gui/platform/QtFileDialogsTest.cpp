/*
 * Checks that the project filter becomes plain Qt name filters matching in any letter case, and
 * that a missing start folder is never proposed as the file name.
 */
#include "platform/QtFileDialogs.h"
#include "util/FileFilter.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dravent;

TEST(QtFileDialogs, ProjectFilterShowsPlainPatternsAndMatchesAnyCase) {
    const QStringList Filters = gui::TQtFileDialogs::NameFilters(OpenProjectFilter());
    EXPECT_EQ(Filters, QStringList{"Energy Files (*.ODVProj *.ODV)"});

    QTemporaryDir Folder;
    const QStringList Offered = {"a.ODVProj", "b.odvproj", "c.ODV", "d.odv", "e.OdvPROJ"};
    for (const QString& Name : Offered + QStringList{"f.txt", "g.ODVX", "ODV"})
        QFile(Folder.filePath(Name)).open(QIODevice::WriteOnly);
    QFileDialog Dialog;
    TFileDialogRequest Request;
    Request.Filter = OpenProjectFilter();
    Request.Folder = Folder.path().toStdString();
    gui::TQtFileDialogs::Configure(Dialog, Request);
    // The patterns are cut from between the brackets, e.g. "*.ODVProj *.ODV", and listed with the
    // dialog's own filter flags, so matching follows its case setting.
    QStringList Listed =
        QDir(Folder.path())
            .entryList(Dialog.nameFilters().first().section('(', 1).chopped(1).split(' '),
                       Dialog.filter() & QDir::Files);
    // Sorted without regard to case, so the five matches come back in Offered's order; "f.txt",
    // "g.ODVX" and "ODV" must be left out.
    Listed.sort(Qt::CaseInsensitive);
    EXPECT_EQ(Listed, Offered);
}

TEST(QtFileDialogs, AMissingStartFolderIsNeverProposedAsAFileName) {
    QTemporaryDir Folder;
    QFileDialog Dialog;
    TFileDialogRequest Request;
    Request.Filter = OpenProjectFilter();
    Request.Folder = Folder.filePath("Documents").toStdString(); // does not exist
    gui::TQtFileDialogs::Configure(Dialog, Request);
    EXPECT_EQ(Dialog.directory().absolutePath(), QDir(Folder.path()).absolutePath());
    EXPECT_TRUE(Dialog.selectedFiles().isEmpty() ||
                QFileInfo(Dialog.selectedFiles().first()).isDir());
}
