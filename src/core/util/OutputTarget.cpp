/*
 * Turns what the probe finds at a path into a yes or no, with a sentence naming the path when the
 * answer is no. Only a free path is accepted, or an existing file when Replace is set.
 */
#include "util/OutputTarget.h"

namespace dravent {

bool MayPutOutputAt(const std::string& Path, bool Replace, std::string& Reason) {
    std::string What;
    switch (ProbeOutputTarget(Path, &What)) {
    case TOutputTarget::Free:
        return true;
    case TOutputTarget::File:
        if (Replace)
            return true;
        Reason = Path + " exists; use --force to replace it.";
        return false;
    case TOutputTarget::Link:
        Reason = Path + " is " + What + "; it is neither followed nor replaced.";
        return false;
    case TOutputTarget::NotRegularFile:
        Reason = Path + " is " + What + ", not a regular file; it is not replaced.";
        return false;
    case TOutputTarget::ReadOnlyFile:
        Reason = Path + " is read-only; it is not replaced.";
        return false;
    case TOutputTarget::Unreachable:
        // Unreachable drops out of the switch to the shared sentence, which carries the probe's
        // error text from What.
        break;
    }
    Reason = Path + " cannot be written: " + What + ".";
    return false;
}

} // namespace dravent
