/*
 * Reads the motor-efficiency command's options, looks up the nominal full-load efficiency for the
 * given class, pole count, frequency and power, and prints it above a line that repeats the
 * inputs. Every option takes a value; --kw, --poles and --class are required, while --hz defaults
 * to 50. A repeated option, a value that does not parse or a missing value ends with the usage.
 */
#include "Commands.h"

#include "StandardOutput.h"

#include "engine/MotorEfficiencyClasses.h"
#include "util/ParseNumber.h"
#include "util/PlainNumber.h"

#include <cstdio>

namespace dravent::cli {

int MotorEfficiencyCommand(const TArguments& Args) {
    std::optional<double> Kw;
    std::optional<long long> Poles, Hz = 50;
    std::optional<TMotorClass> Class;
    // Needed because Hz already holds the default 50, so it cannot show whether --hz was seen and
    // a second --hz would go unnoticed.
    bool HzGiven = false;
    for (std::size_t i = 0; i < Args.size(); ++i) {
        const std::string& A = Args[i];
        // An option in last place has no value, so it is a usage error.
        if (i + 1 >= Args.size())
            return Usage();
        const std::string& Value = Args[++i];
        // The emptiness tests reject a repeated option: a second --kw finds Kw set and falls to
        // the usage.
        if (A == "--kw" && !Kw)
            Kw = ParsePlainNumber(Value);
        else if (A == "--poles" && !Poles)
            Poles = ParseWholeNumber(Value);
        else if (A == "--class" && !Class)
            Class = MotorClassOfName(Value);
        else if (A == "--hz" && !HzGiven) {
            Hz = ParseWholeNumber(Value);
            HzGiven = true;
        } else
            return Usage();
        // After the assignment, an option that is still empty means its value did not parse. For
        // example, "--kw abc" leaves Kw empty and the message says it is not "a number".
        if ((A == "--kw" && !Kw) || (A == "--poles" && !Poles) || (A == "--class" && !Class) ||
            (A == "--hz" && !Hz)) {
            std::fprintf(stderr, "dravent-cli: %s: \"%s\" is not %s\n", A.c_str(), Value.c_str(),
                         A == "--class" ? "IE1, IE2, IE3 or IE4" : "a number");
            return Usage();
        }
    }
    if (!Kw || !Poles || !Class)
        return Usage();
    const TNominalEfficiency Nominal =
        NominalMotorEfficiency(*Class, static_cast<int>(*Poles), static_cast<int>(*Hz), *Kw);
    // Inputs the efficiency table cannot answer come back as Error instead of Percent and are
    // printed as the failure.
    if (!Nominal.Percent) {
        std::fprintf(stderr, "dravent-cli: %s\n", Nominal.Error.c_str());
        return ExitFailed;
    }
    // The first line is the percent with one decimal; the second echoes class, poles, hertz and
    // the kilowatts in round-trip precision.
    const std::string Out = PlainFixed(*Nominal.Percent, 1) + "\n" +
                            std::string(MotorClassName(*Class)) + ", " + std::to_string(*Poles) +
                            " poles, " + std::to_string(*Hz) + " Hz, " + PlainRoundTrip(*Kw) +
                            " kW: nominal full-load efficiency in percent\n";
    return WriteStandardOutput(Out);
}

} // namespace dravent::cli
