#pragma once

#include "project/WizardValues.h"

#include <cstdint>
#include <string>

namespace dravent {

class TProjectState;
class TEnergySystem;
class TUserMessages;

/// Writes the open project as a project file: the project information, the project-wide
/// choices, the efficiency curves and one item per system in `SystemOrder` (the caller brings
/// the order up to date with the systems tree first). The file is Windows-1252 text with
/// CR LF line ends.
/// How an entry of a project file is laid out.
enum class TEntryShape {
    KeyValue,     ///< "KEY=value"
    KeyValueList, ///< "KEY=value;" (a list of values)
    Section,      ///< "[KEY]", then the value on the next line
    SpacedSection ///< "[KEY]", an empty line, then (with a value) the value and an empty line
};

class TProjectFileWriter {
public:
    TProjectFileWriter(TProjectState& State, TUserMessages& Messages)
        : Project(State), Messages(Messages) {}

    /// Text after "DATE       : "; empty means today's date in the user's short date format.
    std::string DateText;

    /// Writes the whole project to `Path` (UTF-8), replacing an existing file only once the
    /// new one is complete. On failure shows "FILE ERROR !" with the path and the reason on a
    /// second line, leaves any existing file as it was and answers false.
    bool SaveProjectFile(const std::string& Path, const TWizardValues& Wizard);

    /// The bytes `SaveProjectFile` writes.
    std::string BuildProjectFile(const TWizardValues& Wizard);

    /// Appends one line group in `Shape` (TEntryShape). A key-value line with an empty value and
    /// an entry with an empty key write nothing.
    void WriteEntry(TEntryShape Shape, const std::string& Key, const std::string& Value);

private:
    void WriteWhole(TEntryShape Shape, const std::string& Key, long long Value);
    void WriteUnsigned(TEntryShape Shape, const std::string& Key, std::uint16_t Value);
    void WriteReal(TEntryShape Shape, const std::string& Key, int Input, double Value);
    std::string NumberText(int Input, double Value) const;
    void WriteInputList(const std::string& Key, int FirstInput);
    void WriteChoice(const std::string& Key, bool Condition, const char* IfTrue,
                     const char* IfFalse);
    void WriteSystem(const TEnergySystem& System, const TWizardValues& Wizard);
    void WriteLine(const std::string& Text);

    TProjectState& Project;
    TUserMessages& Messages;
    std::string Text; // UTF-8 while the file is built
};

} // namespace dravent
