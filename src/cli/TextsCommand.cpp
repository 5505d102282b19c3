/*
 * Prints the result texts of one system as lines of the form NAME, tab, TEXT, one for each label
 * in the order TResultTexts::Labels gives. The system is 1 unless --system names another. A second
 * path or an unknown option is a usage error.
 */
#include "Commands.h"

#include "CliSession.h"
#include "ReportCommandSupport.h"
#include "StandardOutput.h"

#include "report/ResultTexts.h"

#include <cstdio>

namespace dravent::cli {

int TextsCommand(const TArguments& Args) {
    std::string Path;
    int System = 1;
    for (std::size_t i = 0; i < Args.size(); ++i) {
        if (Args[i] == "--system" && i + 1 < Args.size()) {
            if (!ParseSystemNumber(Args[++i], System))
                return Usage();
        } else if (Path.empty() && !Args[i].starts_with("--")) {
            Path = Args[i];
        } else {
            return Usage();
        }
    }
    if (Path.empty())
        return Usage();

    TCliSession Session;
    if (!Session.Open(Path))
        return ExitFailed;
    TResultTexts Texts;
    if (!ShowResultsOfSystem(Session, Texts, System))
        return ExitFailed;
    std::string Out;
    for (const TLabelBinding& Label : TResultTexts::Labels()) {
        Out.append(Label.Name);
        Out += '\t';
        Out += Texts.LabelText(Label.Name);
        Out += '\n';
    }
    // WriteStandardOutput keeps tabs and line feeds, so the separators survive while any other
    // control character in a text is masked.
    return WriteStandardOutput(Out);
}

} // namespace dravent::cli
