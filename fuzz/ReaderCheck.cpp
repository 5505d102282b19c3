#include "ReaderCheck.h"

#include "report/GraphInput.h"
#include "report/Graphs.h"
#include "report/ReportFields.h"
#include "report/ResultTexts.h"
#include "report/ShowSystemResults.h"
#include "session/ProgramSession.h"
#include "settings/MemorySettingsBackend.h"
#include "settings/ReadOnlySettingsBackend.h"
#include "util/UserMessages.h"

#include <string>

namespace dravent::fuzz {

namespace {

// Settings and messages first, then the session that uses them.
struct TProgramServices {
    TMemorySettingsBackend Stored;
    TReadOnlySettingsBackend Backend{Stored};
    TSilentMessages Messages;
};

struct TProgram : TProgramServices, TProgramSession {
    TProgram() : TProgramSession(Backend, Messages) { Writer.DateText = "01/01/2000"; }

    std::string Write() {
        State.ProjectType = State.Info.FileProjectType;
        return Writer.BuildProjectFile();
    }
};

// Shows the first records of the report and the graphs of the first systems, so that every
// result is computed and formatted from the values the file carried.
void ShowResults(TProgram& P) {
    const auto Order = P.State.SystemOrder; // the report sorts; the file keeps its order
    TResultTexts Texts;
    TResultTextOptions Options;
    Options.AutoPowerUnit = true;
    Options.Separators = TLocaleSeparators{',', '.'};
    TReportFieldSource Source(P.State, Texts, Options);
    TReportFieldSource::BuildOpenedSystemOrder(P.State);
    Source.StartRecords();
    for (int Record = 0; Record < 3 && !Source.IsPastLastRecord(Record); ++Record)
        for (const std::string_view Name : TReportFieldSource::FieldNames())
            Source.FieldValue(Record, Name);
    for (int System = 1; System <= 3 && System <= P.State.GetSystemCount(); ++System)
        if (const auto Input = CollectGraphInput(P.State.Analysis, System, 3))
            BuildGraphs(*Input, TGraphTexts{}, TGraphOptions{});
    P.State.SystemOrder = Order;
}

std::string Failed(const char* What, const std::string& Detail) {
    return std::string(What) + "\n\n" + Detail;
}

} // namespace

std::string CheckReaderInput(std::string_view Bytes) {
    static TProgram* P = new TProgram; // reused: applying replaces the whole project
    TProjectFileData File;
    if (!TProjectFileReader::ParseProjectFile(Bytes, P->State.Catalogue, File).Ok)
        return {};
    if (!P->Reader.ApplyProjectFile(File))
        return Failed("a read file could not be applied", "");
    const std::string First = P->Write();
    ShowResults(*P);
    if (File.OlderDataRead)
        return {};
    TProjectFileData Again;
    const TFileReadResult Second =
        TProjectFileReader::ParseProjectFile(First, P->State.Catalogue, Again);
    if (!Second.Ok)
        return Failed("the written file does not read", Second.Message + "\n" + First);
    if (!P->Reader.ApplyProjectFile(Again))
        return Failed("the written file could not be applied", "");
    if (P->Write() != First)
        return Failed("the written file does not write the same", First);
    return {};
}

} // namespace dravent::fuzz
