// Fuzzes the project file reader. Every input is read; one that reads is applied to a project,
// its results, report fields and graphs are computed (whatever values the file carries), it is
// written, and the written file must read again and write the same bytes (the program must
// be able to open what it saves). Files with the older DATA ENERGY SAVER section are exempt
// from that check: their values are taken without the range tests the current format has.

#include "project/MemorySettingsBackend.h"
#include "project/ProgramSession.h"
#include "project/ReadOnlySettingsBackend.h"
#include "project/UserMessages.h"
#include "report/GraphInput.h"
#include "report/Graphs.h"
#include "report/ReportFields.h"
#include "report/ResultTexts.h"
#include "report/ShowSystemResults.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

using namespace dravent;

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
        State.ProjectType = State.ProjectRecord.FileProjectType;
        return Writer.BuildProjectFile(Wizard());
    }
};

bool MentionsOlderData(std::string_view Bytes) {
    const std::string_view Name = "ENERGY SAVER";
    for (std::size_t i = 0; i + Name.size() <= Bytes.size(); ++i) {
        std::size_t k = 0;
        while (k < Name.size() && (Bytes[i + k] & ~0x20) == (Name[k] & ~0x20))
            ++k;
        if (k == Name.size())
            return true;
    }
    return false;
}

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
    Source.ArrayDsFirst();
    for (int Record = 0; Record < 3 && !Source.ArrayDsCheckEof(Record); ++Record)
        for (const std::string_view Name : TReportFieldSource::FieldNames())
            Source.EnergyReportGetValue(Record, Name);
    for (int System = 1; System <= 3 && System <= P.State.GetSystemCount(); ++System)
        if (const auto Input = CollectGraphInput(P.State.Analysis, System, 3))
            BuildGraphs(*Input, TGraphTexts{}, TGraphOptions{});
    P.State.SystemOrder = Order;
}

[[noreturn]] void Fault(const char* What, const std::string& Detail) {
    std::fprintf(stderr, "%s\n%s\n", What, Detail.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static TProgram* P = new TProgram; // reused: applying replaces the whole project
    const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
    TProjectFileData File;
    if (!TProjectFileReader::ParseProjectFile(Bytes, P->State.Catalogue, File).Ok)
        return 0;
    if (!P->Reader.ApplyProjectFile(File))
        Fault("a read file could not be applied", "");
    const std::string First = P->Write();
    ShowResults(*P);
    if (MentionsOlderData(Bytes))
        return 0;
    TProjectFileData Again;
    const TFileReadResult Second =
        TProjectFileReader::ParseProjectFile(First, P->State.Catalogue, Again);
    if (!Second.Ok)
        Fault("the written file does not read", Second.Message + "\n" + First);
    if (!P->Reader.ApplyProjectFile(Again))
        Fault("the written file could not be applied", "");
    if (P->Write() != First)
        Fault("the written file does not write the same", First);
    return 0;
}
