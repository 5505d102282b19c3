/*
 * Moves the ten points of each flow-control efficiency curve among the settings section, the setup
 * dialog's edit boxes, the numbered inputs of the parameter catalogue and the analysis curve
 * table. BindEfficiencyEdits finds the edit boxes once and keeps them in a seven-by-ten array
 * indexed by setting kind and point. ApplyEfficiencyCurve and StoreEfficiencyCurve then look up
 * each kind's setup record for its parameter numbers, settings keys and default texts. Edit-box
 * texts are read and shown with the locale separators from SetLocaleSeparators, while texts
 * written from the edit boxes go to the settings with "." as decimal mark. Applying writes each
 * point into the curve table and, unless the source is the catalogue, into the catalogue, then
 * copies the finished curve to up to two other targets.
 */
#include "settings/EfficiencyCurves.h"

#include "settings/SettingsKeys.h"
#include "util/Strings.h"

namespace dravent {

namespace {

// Kinds 0..6 index the seven rows of Edits and points 1..10 map to columns 0..9, so this guard
// keeps Edit inside the array.
bool ValidKindAndPoint(int Kind, int Point) {
    return Kind >= 0 && Kind <= 6 && Point >= 1 && Point <= 10;
}

} // namespace

TEfficiencyCurves::TEfficiencyCurves(TProjectState& S, TSettingsStore& R) : State(S), Reg(R) {}

void TEfficiencyCurves::SetLocaleSeparators(char DecimalSeparator, char ThousandsSeparator) {
    // Equal separators would make every decimal mark a grouping mark, and ReadLocalNumber, which
    // tests the thousands separator first, would drop it; the pair therefore falls back to "." and
    // ",".
    if (DecimalSeparator == ThousandsSeparator) {
        Decimal = '.';
        Thousands = ',';
        return;
    }
    Decimal = DecimalSeparator;
    Thousands = ThousandsSeparator;
}

// Binding stops at the first kind without a setup record or the first point whose box is not
// found. Entries bound before that stay set, and the rest keep what they held, which is null
// before any binding.
bool TEfficiencyCurves::BindEfficiencyEdits(TEditResolver* Resolver) {
    if (Resolver == nullptr)
        return false;
    for (int Kind : CurveSettingKinds) {
        const std::optional<TEfficiencySetupRecord> Found = EfficiencySettingsOf(Kind);
        if (!Found)
            return false;
        const TEfficiencySetupRecord& S = *Found;
        for (int p = 1; p <= 10; ++p) {
            // Reset to NotFound for every point, so a resolver that leaves the result untouched
            // counts as a miss.
            auto Found = TEditResolver::TFindResult::NotFound;
            TEditText* E = Resolver->FindEdit(2, PointEditName(S.EditPattern, p), Found);
            if (Found != TEditResolver::TFindResult::Found || E == nullptr)
                return false;
            Edits[Kind][p - 1] = E;
        }
    }
    return true;
}

// Null both for a kind or point out of range and for a box that was never bound.
TEditText* TEfficiencyCurves::Edit(int Kind, int Point) const {
    return ValidKindAndPoint(Kind, Point) ? Edits[Kind][Point - 1] : nullptr;
}

// Example with Dec ',' and Thou '.': "1.234,5" becomes "1234.5" before ParseReal. Thousands
// separators are dropped wherever they stand, so "1.2.3" reads as 123.
bool TEfficiencyCurves::ReadLocalNumber(const std::string& Text, char Dec, char Thou,
                                        double& Value) {
    std::string Plain;
    Plain.reserve(Text.size());
    for (char C : Text) {
        if (C == Thou)
            continue;
        Plain += C == Dec ? '.' : C;
    }
    return TParameterCatalogue::ParseReal(Plain, Value);
}

// A plain number is tried first; only then the comma fallback, which needs exactly one comma and
// no dot: "0,85" reads as 0.85, while "1,234.5" and "1,2,3" fail.
bool TEfficiencyCurves::ReadStoredNumber(const std::string& Text, double& Value) {
    if (TParameterCatalogue::ParseReal(Text, Value))
        return true;
    const auto Comma = Text.find(',');
    if (Comma == std::string::npos || Text.find(',', Comma + 1) != std::string::npos ||
        Text.find('.') != std::string::npos)
        return false;
    std::string Plain = Text;
    Plain[Comma] = '.';
    return TParameterCatalogue::ParseReal(Plain, Value);
}

bool TEfficiencyCurves::ReadDialogText(const std::string& Text, double& Value) const {
    return ReadLocalNumber(Text, Decimal, Thousands, Value);
}

// The text is validated with ReadDialogText first, so only readable texts are rewritten; the
// rewrite applies the same separator mapping to the trimmed text and drops a leading "+", e.g.
// "+1.234,5" with ',' as decimal gives "1234.5".
bool TEfficiencyCurves::NormaliseDialogText(const std::string& Text, std::string& Plain) const {
    double Value = 0;
    if (!ReadDialogText(Text, Value))
        return false;
    Plain.clear();
    for (char C : Trim(Text)) {
        if (C == Thousands)
            continue;
        Plain += C == Decimal ? '.' : C;
    }
    if (!Plain.empty() && Plain[0] == '+')
        Plain.erase(0, 1);
    return true;
}

// The catalogue formats with "." and each "." becomes the locale decimal separator; no grouping is
// added.
std::string TEfficiencyCurves::ShowText(int Parameter, double Value) const {
    std::string Text = State.Catalogue.FormatValue(Parameter, Value);
    for (char& C : Text)
        if (C == '.')
            C = Decimal;
    return Text;
}

// Sources outside Defaults..Registry do nothing. Value starts as the table's current point, so
// every case that cannot read its source leaves that point unchanged.
void TEfficiencyCurves::ApplyEfficiencyCurve(int Kind, int Source) {
    if (Source < CurveSource::Defaults || Source > CurveSource::Registry)
        return;
    const std::optional<TEfficiencySetupRecord> Found = EfficiencySettingsOf(Kind);
    if (!Found)
        return;
    const TEfficiencySetupRecord& S = *Found;
    auto& Analysis = State.Analysis;
    auto& Catalogue = State.Catalogue;
    for (int p = 1; p <= 10; ++p) {
        const int Parameter = S.ParameterNumbers[p - 1];
        double Value = Analysis.GetCurvePoint(S.SourceType, S.CurveKind, p);
        switch (Source) {
        case CurveSource::Defaults:
            // A default text that does not parse keeps the table's current point.
            if (!TParameterCatalogue::ParseReal(S.DefaultTexts[p - 1], Value))
                Value = Analysis.GetCurvePoint(S.SourceType, S.CurveKind, p);
            break;
        case CurveSource::Dialog: {
            TEditText* E = Edits[Kind][p - 1];
            // Skipping also skips the table and catalogue writes below, so only this point is left
            // alone; the other points and the curve copies still go ahead.
            if (E == nullptr || !ReadDialogText(E->GetText(), Value))
                continue; // a text that is no number leaves the point as it is
            break;
        }
        case CurveSource::Show:
            // Show only writes the table's point into the edit box; the continue skips both
            // writes, and the function returns before the curve copies.
            if (TEditText* E = Edits[Kind][p - 1])
                E->SetText(ShowText(Parameter, Value));
            continue;
        case CurveSource::Catalogue:
            // A value taken from the catalogue goes into the table only and is not written back to
            // the catalogue below.
            Value = Catalogue.GetValue(Parameter);
            break;
        case CurveSource::Registry: {
            // A missing key yields the point's default text, which is then parsed like a stored
            // one.
            const std::string Text = Reg.ReadString(
                SettingsSection::Efficiency, PointKey(S.KeyPrefix, p), S.DefaultTexts[p - 1]);
            // A stored text that is no number falls back to the point's default, never to
            // an empty table (which holds zeros until the first curve arrives).
            if (!ReadStoredNumber(Text, Value))
                TParameterCatalogue::ParseReal(S.DefaultTexts[p - 1], Value);
            break;
        }
        }
        Analysis.SetCurvePoint(S.SourceType, S.CurveKind, Value, p);
        if (Source != CurveSource::Catalogue)
            Catalogue.SetValue(Parameter, static_cast<float>(Value));
    }
    if (Source == CurveSource::Show)
        return;
    // A target of zero means no copy. The copies run after all ten points are set, so they take
    // the finished curve.
    if (S.CopyTarget1 != 0)
        Analysis.CopyCurve(S.CopyTarget1, S.SourceType, S.CurveKind);
    if (S.CopyTarget2 != 0)
        Analysis.CopyCurve(S.CopyTarget2, S.SourceType, S.CurveKind);
}

// Only the two CurveStoreFrom values are accepted. Each point goes to its own key in the
// efficiency section; a point whose box is unbound or whose text is unreadable is skipped, so its
// stored key keeps its old text.
void TEfficiencyCurves::StoreEfficiencyCurve(int Kind, int From) {
    if (From != CurveStoreFrom::Edits && From != CurveStoreFrom::Catalogue)
        return;
    const std::optional<TEfficiencySetupRecord> Found = EfficiencySettingsOf(Kind);
    if (!Found)
        return;
    const TEfficiencySetupRecord& S = *Found;
    for (int p = 1; p <= 10; ++p) {
        std::string Text;
        if (From == CurveStoreFrom::Catalogue) {
            Text = State.Catalogue.GetValueText(S.ParameterNumbers[p - 1]);
        } else {
            // Settings carry plain numbers with "." whatever the locale; a text that is no
            // number keeps the stored value, just as applying it keeps the table's.
            const TEditText* E = Edits[Kind][p - 1];
            if (E == nullptr || !NormaliseDialogText(E->GetText(), Text))
                continue;
        }
        Reg.WriteString(SettingsSection::Efficiency, PointKey(S.KeyPrefix, p), Text);
    }
}

void TEfficiencyCurves::ApplyAll(int Source) {
    for (int Kind : CurveSettingKinds)
        ApplyEfficiencyCurve(Kind, Source);
}

void TEfficiencyCurves::StoreAll(int From) {
    for (int Kind : CurveSettingKinds)
        StoreEfficiencyCurve(Kind, From);
}

// The first pass fills the table and the catalogue from the settings; the second re-reads each
// point from the catalogue just written, so the table ends with whatever the catalogue holds,
// float narrowing included.
void TEfficiencyCurves::ApplyAllFromSettings() {
    for (int Kind : CurveSettingKinds) {
        ApplyEfficiencyCurve(Kind, CurveSource::Registry);
        ApplyEfficiencyCurve(Kind, CurveSource::Catalogue);
    }
}

std::string TEfficiencyCurves::GetFlowControlName(int Kind) const {
    // Uses the project's current custom titles, so the names follow any title change stored by the
    // setup.
    return dravent::GetFlowControlName(Kind, State.Custom1Title, State.Custom2Title);
}

} // namespace dravent
