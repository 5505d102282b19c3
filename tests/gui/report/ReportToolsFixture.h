/*
 * Helpers for the report tests that run outside programs and read back what they print. RunProgram
 * starts a process and collects its exit code and both output streams, and every other helper is
 * built on it. RunCli runs the program's own command-line tool, whose path DRAVENT_CLI fixes at
 * build time. PdfPages, PdfInfo and PdfText run pdfinfo and pdftotext on a written PDF, and
 * FieldRecords turns the tab-separated output of the tool's fields command into one name-to-value
 * map per record. HaveTool lets a test see whether a program is on the search path before it
 * relies on it.
 */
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
    // Stays -1 when the program cannot start or ends abnormally, such as by a crash, so a check
    // for 0 proves a normal exit with status 0.
    int Code = -1;
    // Whatever the program wrote to standard output by the time RunProgram read it; empty when it
    // never started.
    QByteArray Out;
    // Standard error, collected the same way; tests print it when an expected file is missing.
    QByteArray Err;
};

// The start wait is fixed at ten seconds, apart from TimeoutMs. The default of 120000 ms gives a
// run two minutes to finish. Program is resolved as QProcess does, so a bare name like pdfinfo is
// found on the search path.
inline TRun RunProgram(const QString& Program, const QStringList& Args, int TimeoutMs = 120000) {
    QProcess P;
    P.start(Program, Args);
    TRun R;
    // A program that does not start within ten seconds yields a TRun with Code -1 and empty
    // outputs.
    if (!P.waitForStarted(10000))
        return R;
    // The result of this wait is not checked; status and output below are read as they stand when
    // it returns.
    P.waitForFinished(TimeoutMs);
    // An abnormal exit counts as -1 rather than as the exit code QProcess reports for it.
    R.Code = P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
    // Both streams are read only after the wait, so each holds everything QProcess buffered up to
    // then.
    R.Out = P.readAllStandardOutput();
    R.Err = P.readAllStandardError();
    return R;
}

// Uses RunProgram's default two-minute timeout; DRAVENT_CLI is a string-literal macro supplied by
// the build.
inline TRun RunCli(const QStringList& Args) {
    return RunProgram(QStringLiteral(DRAVENT_CLI), Args);
}

// True when an executable of that name is found on the search path; the program is not started.
inline bool HaveTool(const char* Name) {
    return !QStandardPaths::findExecutable(QString::fromLatin1(Name)).isEmpty();
}

/// Page count of a PDF by pdfinfo; -1 when it cannot be read.
inline int PdfPages(const QString& Path) {
    // When pdfinfo is missing or fails, R.Out is empty, the loop finds no line and the result is
    // -1.
    const TRun R = RunProgram(QStringLiteral("pdfinfo"), {Path});
    for (const QByteArray& Line : R.Out.split('\n'))
        if (Line.startsWith("Pages:"))
            return Line.mid(6).trimmed().toInt();
    // Reached when no line starts with "Pages:".
    return -1;
}

// The raw pdfinfo output, empty when pdfinfo cannot run; the exit code and error output are
// dropped.
inline QByteArray PdfInfo(const QString& Path) {
    return RunProgram(QStringLiteral("pdfinfo"), {Path}).Out;
}

/// Text of a PDF (all pages, or pages First..Last) in reading layout.
inline QString PdfText(const QString& Path, int First = 0, int Last = 0) {
    // -layout keeps the columns of the page, so text on one line of the page stays on one line of
    // the output.
    QStringList Args{QStringLiteral("-layout")};
    // Page options are passed only when First is above 0, so with the default First of 0 the whole
    // document is read and Last is ignored.
    if (First > 0)
        Args << QStringLiteral("-f") << QString::number(First) << QStringLiteral("-l")
             << QString::number(Last);
    // "-" as the output file sends the text to standard output, where RunProgram collects it.
    Args << Path << QStringLiteral("-");
    // Empty when pdftotext is missing or fails.
    return QString::fromUtf8(RunProgram(QStringLiteral("pdftotext"), Args).Out);
}

/// Field values per record from `dravent-cli fields`.
inline std::vector<std::map<std::string, std::string>> FieldRecords(const QString& Project) {
    // One map per record, in the order the records appear in the output.
    std::vector<std::map<std::string, std::string>> Records;
    const TRun R = RunCli({QStringLiteral("fields"), Project});
    for (const QByteArray& Line : R.Out.split('\n')) {
        // A line starting with "record " opens a new empty map; the rest of that line is not kept.
        if (Line.startsWith("record ")) {
            Records.emplace_back();
            continue;
        }
        // Field lines are name, tab, value. Only the first tab splits the line, so a value may
        // itself contain tabs.
        const int Tab = Line.indexOf('\t');
        // Lines before the first record line, lines with no tab and lines starting with a tab are
        // dropped. A name repeated within one record keeps its last value.
        if (Tab > 0 && !Records.empty())
            Records.back()[Line.left(Tab).toStdString()] = Line.mid(Tab + 1).toStdString();
    }
    // Empty when the tool fails or prints no record line.
    return Records;
}

/// The fields the System Data page prints.
inline const char* const SystemDataFields[] = {"Application_Name",
                                               "Application_Field01",
                                               "System_Id01",
                                               "System_Id02",
                                               "System_Id03",
                                               "Field_UtilityData01",
                                               "Field_UtilityData02",
                                               "Field_UtilityData04",
                                               "Field_MotorData02",
                                               "Field_MotorData04",
                                               "Field_DriveData01",
                                               "Field_DriveData02",
                                               "Field_DriveData04",
                                               "Field_Opr_Label1",
                                               "Field_Opr_Label2",
                                               "Field_Opr_Label3",
                                               "Field_Operation01",
                                               "Field_Operation02",
                                               "Field_Operation03",
                                               "Field_TotHours_Label",
                                               "Field_TotalHours",
                                               "Field_Single_Cfp01",
                                               "Field_Single_Cfp02",
                                               "Field_Single_Cfp03",
                                               "Field_Total_Cfp01",
                                               "Field_Total_Cfp02",
                                               "Field_Total_Cfp03",
                                               "Field_TotalPaybackY101",
                                               "Field_TotalPaybackY102",
                                               "Field_TotalPaybackY103",
                                               "Field_TotalPaybackY203",
                                               "Field_TotalPaybackY303",
                                               "Field_TotalPaybackY403",
                                               "Field_TotalPaybackY503",
                                               "Field_TotalPaybackY104",
                                               "Field_TotalPaybackY204",
                                               "Field_TotalPaybackY304",
                                               "Field_TotalPaybackY404",
                                               "Field_TotalPaybackY504",
                                               "Field_TotalPaybackYT01",
                                               "Field_TotalPaybackYT02",
                                               "Field_TotalPaybackYT03",
                                               "Field_TotalPaybackYT04",
                                               "Field_TotalPaybackTotal01",
                                               "Field_TotalPaybackTotal02",
                                               "Field_TotalPaybackTotal03",
                                               "Field_TotalPaybackTotal04",
                                               "Field_TotalPaybackTotal05",
                                               "Field_TotalPaybackTTotal01",
                                               "Field_Savings01",
                                               "Field_Savings02",
                                               "Field_Savings03",
                                               "Field_SavingsTotal",
                                               "Field_SavingsTotal01",
                                               "Field_SavingsTotal02",
                                               "Field_SavingsTotal03",
                                               "Field_SavingsTotalTotal",
                                               "Field_EstimationSingle01",
                                               "Field_EstimationSingle02",
                                               "Field_EstimationSingle03",
                                               "Field_EstimationTotal01",
                                               "Field_EstimationTotal02",
                                               "Field_EstimationTotal03",
                                               "Field_SimplePaybackTime",
                                               "Co2Label",
                                               "WeightLabel"};

} // namespace dravent::test
