#pragma once

#include "project/EditText.h"

#include <array>
#include <string>

namespace dravent {

/// One numbered input: default, range, decimals and current value.
struct TInputRecord {
    float Default = 0;
    std::string DefaultText;
    std::string Prefix = "A1";
    int Number = 0;
    float Minimum = 0;
    float Maximum = 0;
    float Scale = 1;
    float Value = 0;
};

/// The catalogue of the 93 numbered inputs of the wizard and the setup dialog.
class TParameterCatalogue {
public:
    static constexpr int Count = 93;

    TParameterCatalogue();

    /// Registers all 93 inputs in the program's order, binding edits through `Resolver`
    /// (null binds nothing). On failure answers false with the message to show; the program
    /// cannot run without its inputs.
    bool RegisterAll(TEditResolver* Resolver, std::string& ErrorMessage);

    bool DefineInput(int Number, int Binding, const std::string& EditName, int Row, float Default,
                     TEditResolver* Resolver, std::string& ErrorMessage);
    bool DefineFlowInputs(int ApplicationType, int FirstIndex, TEditResolver* Resolver,
                          std::string& ErrorMessage);
    bool DefineEfficiencyInputs(int EfficiencyType, const std::string& Pattern, int FirstPoint,
                                int Step, TEditResolver* Resolver, std::string& ErrorMessage);

    static bool ValidNumber(int N) { return N >= 1 && N <= Count; }
    /// Decimals of a scale: 1 or less 0, up to 10 one, up to 100 two, up to 1000 three, else 4.
    static int DecimalsOfScale(float Scale);

    const TInputRecord& Record(int N) const;
    int Decimals(int N) const;
    float GetValue(int N) const;
    long long GetValueRounded(int N) const;
    std::string GetValueText(int N) const;
    std::string GetDefaultText(int N) const;
    float GetDefault(int N) const;
    float GetMaximum(int N) const;
    float GetMinimum(int N) const;
    void SetValue(int N, float Value);
    /// Fixed-point text with the input's decimals, "." as decimal mark, no grouping.
    std::string FormatValue(int N, double Value) const;

    TEditText* Edit(int N) const;
    void BindEdit(int N, TEditText* Edit);
    long long ReadEditInteger(int N, long long Fallback) const;
    double ReadEditReal(int N, double Fallback) const;
    std::string ReadEditText(int N, const std::string& Fallback) const;
    void ShowValue(int N, double Value) const;
    void ShowCurrentValue(int N) const;
    void ShowApplicationDefault(int N, int ApplicationType) const;

    /// Duty (first 16) or flow (first 26) default of point 1..10 for an application type.
    static float ApplicationDefault(int FirstIndex, int ApplicationType, int Point);

    /// A field's number: blanks and tabs around, then the plain "." rule (ParseReal) or the
    /// whole-number rule (ParseWhole) of util/ParseNumber.h.
    static bool ParseReal(const std::string& Text, double& Value);
    static bool ParseWhole(const std::string& Text, long long& Value);

private:
    std::array<TInputRecord, Count + 1> Records{};
    std::array<TEditText*, Count + 1> Edits{};
};

} // namespace dravent
