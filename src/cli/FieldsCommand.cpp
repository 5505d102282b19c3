/*
 * Opens one project and prints every report record in report order as a "record N" line followed
 * by one "name<TAB>value" line per report field, all gathered into one buffer and written to
 * standard output at once.
 */
#include "Commands.h"

#include "CliSession.h"
#include "ReportCommandSupport.h"

#include "report/ReportFields.h"
#include "report/ResultTexts.h"

#include <cstdio>

namespace dravent::cli {

int FieldsCommand(const TArguments& Args) {
    if (Args.size() != 1 || Args[0].starts_with("--"))
        return Usage();
    TCliSession Session;
    if (!Session.Open(Args[0]))
        return ExitFailed;
    // The report order is built before the field source is created and records are started.
    TReportFieldSource::BuildOpenedSystemOrder(Session.State);
    TResultTexts Texts;
    Texts.ClearResultTexts();
    TReportFieldSource Source(Session.State, Texts, ReportOptions(Session));
    Source.StartRecords();
    std::string Out;
    // Record numbers count from 0 for the source but are printed from 1.
    for (int RecNo = 0; !Source.IsPastLastRecord(RecNo); ++RecNo) {
        Out += "record " + std::to_string(RecNo + 1) + "\n";
        for (std::string_view Field : TReportFieldSource::FieldNames()) {
            Out.append(Field);
            Out += '\t';
            Out += Source.FieldValue(RecNo, Field);
            Out += '\n';
        }
    }
    std::fwrite(Out.data(), 1, Out.size(), stdout);
    return ExitOk;
}

} // namespace dravent::cli
