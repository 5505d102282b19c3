/*
 * Builds one portfolio summary from several project files and writes it as text, CSV or XLSX, to
 * standard output or to a file. Each file is opened in its own quiet session and becomes either a
 * filled row or a row that carries only its error, so an unreadable file never stops the others.
 * Error messages go to standard error only after the summary has been written. The exit code is a
 * failure when any file was unreadable.
 */
#include "Commands.h"

#include "CliSession.h"
#include "OutputOptions.h"

#include "spreadsheet/ProjectPortfolio.h"
#include "tables/CsvTable.h"
#include "tables/TableFiles.h"
#include "util/AtomicFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace dravent::cli {

namespace {

/// The reader's message on one line: "FILE ERROR !" and its reason, or the value error.
std::string OneLine(std::string Text) {
    // Carriage returns and line feeds become blanks so that a message with several lines fits in
    // one table cell and one line on standard error.
    std::replace(Text.begin(), Text.end(), '\r', ' ');
    std::replace(Text.begin(), Text.end(), '\n', ' ');
    // An empty message is replaced because a row counts as unreadable only when its Error is not
    // empty.
    return Text.empty() ? "cannot be read" : Text;
}

} // namespace

int SummaryCommand(const TArguments& Args) {
    std::vector<std::string> Files;
    TOutputOptions Output;
    // Text is the default. "text" is not a table format, so TableFormatNamed gives no value for
    // it.
    Output.Format = "text";
    for (std::size_t i = 0; i < Args.size(); ++i) {
        // TOutputOptions takes its own options. Any other "--" argument is a usage error, and
        // every other argument is a file name.
        if (Output.Read(Args, i))
            continue;
        if (Args[i].starts_with("--"))
            return Usage();
        Files.push_back(Args[i]);
    }
    const std::string& Out = Output.Out;
    const bool Text = Output.Format == "text";
    const std::optional<TTableFormat> Format = TableFormatNamed(Output.Format);
    // XLSX is binary and so needs --out. For example, "summary a b --format xlsx" with no --out is
    // a usage error, while text and CSV may go to standard output.
    if (Files.empty() || (!Text && !Format) || (Format == TTableFormat::Xlsx && Out.empty()))
        return Usage();
    // The output path is checked before any project is read, so a refused target costs no work.
    if (!Output.MayWrite())
        return ExitFailed;

    std::vector<TPortfolioRow> Rows;
    for (const std::string& File : Files) {
        // A fresh session for each file keeps the state of one project out of the next one's row.
        TQuietCliSession Session;
        if (!Session.Open(File)) {
            TPortfolioRow Row;
            Row.File = File;
            Row.Error = OneLine(Session.LastMessage());
            Rows.push_back(Row);
            continue;
        }
        Rows.push_back(PortfolioRowOf(File, Session.State));
    }
    const int Unreadable = static_cast<int>(std::count_if(
        Rows.begin(), Rows.end(), [](const TPortfolioRow& R) { return !R.Error.empty(); }));

    std::string Reason;
    bool Written = true;
    if (Format == TTableFormat::Xlsx) {
        Written = WriteTableFile(Out, *Format, {PortfolioTable(Rows)}, false, Reason);
    } else {
        const std::string Content =
            Text ? PortfolioText(Rows) : CsvTable::Write(PortfolioTable(Rows), false);
        if (Out.empty()) {
            std::fwrite(Content.data(), 1, Content.size(), stdout);
            // For standard output, only the flush result decides success.
            Written = std::fflush(stdout) == 0;
        } else {
            Written = WriteFileAtomically(Out, Content, &Reason);
        }
    }
    if (!Written) {
        std::fprintf(stderr, "The summary cannot be written to %s: %s\n",
                     Out.empty() ? "standard output" : Out.c_str(), Reason.c_str());
        return ExitFailed;
    }
    // The reasons for unreadable files follow the summary, so they are never lost when the summary
    // itself fails.
    for (const TPortfolioRow& R : Rows)
        if (!R.Error.empty())
            std::fprintf(stderr, "%s: %s\n", R.File.c_str(), R.Error.c_str());
    return Unreadable > 0 ? ExitFailed : ExitOk;
}

} // namespace dravent::cli
