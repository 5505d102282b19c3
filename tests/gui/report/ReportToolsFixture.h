#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

namespace dravent::test {

/// Runs a program and answers its exit code (-1 when it cannot start) and output.
struct TRun {
    int Code = -1;
    QByteArray Out;
    QByteArray Err;
};

inline TRun RunProgram(const QString& Program, const QStringList& Args, int TimeoutMs = 120000) {
    QProcess P;
    P.start(Program, Args);
    TRun R;
    if (!P.waitForStarted(10000))
        return R;
    P.waitForFinished(TimeoutMs);
    R.Code = P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
    R.Out = P.readAllStandardOutput();
    R.Err = P.readAllStandardError();
    return R;
}

inline TRun RunCli(const QStringList& Args) {
    return RunProgram(QStringLiteral(DRAVENT_CLI), Args);
}

inline bool HaveTool(const char* Name) {
    return !QStandardPaths::findExecutable(QString::fromLatin1(Name)).isEmpty();
}

/// Page count of a PDF by pdfinfo; -1 when it cannot be read.
inline int PdfPages(const QString& Path) {
    const TRun R = RunProgram(QStringLiteral("pdfinfo"), {Path});
    for (const QByteArray& Line : R.Out.split('\n'))
        if (Line.startsWith("Pages:"))
            return Line.mid(6).trimmed().toInt();
    return -1;
}

inline QByteArray PdfInfo(const QString& Path) {
    return RunProgram(QStringLiteral("pdfinfo"), {Path}).Out;
}

/// Text of a PDF (all pages, or pages First..Last) in reading layout.
inline QString PdfText(const QString& Path, int First = 0, int Last = 0) {
    QStringList Args{QStringLiteral("-layout")};
    if (First > 0)
        Args << QStringLiteral("-f") << QString::number(First) << QStringLiteral("-l")
             << QString::number(Last);
    Args << Path << QStringLiteral("-");
    return QString::fromUtf8(RunProgram(QStringLiteral("pdftotext"), Args).Out);
}

/// Field values per record from `dravent-cli fields`.
inline std::vector<std::map<std::string, std::string>> FieldRecords(const QString& Project) {
    std::vector<std::map<std::string, std::string>> Records;
    const TRun R = RunCli({QStringLiteral("fields"), Project});
    for (const QByteArray& Line : R.Out.split('\n')) {
        if (Line.startsWith("record ")) {
            Records.emplace_back();
            continue;
        }
        const int Tab = Line.indexOf('\t');
        if (Tab > 0 && !Records.empty())
            Records.back()[Line.left(Tab).toStdString()] = Line.mid(Tab + 1).toStdString();
    }
    return Records;
}

} // namespace dravent::test
