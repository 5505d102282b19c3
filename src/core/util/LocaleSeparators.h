#pragma once

namespace dravent {

/// The decimal and thousands separators that numbers shown and typed in windows use.
/// Files and settings always use "." and no grouping; these separators never reach them.
struct TLocaleSeparators {
    char Decimal = '.';
    char Thousand = ',';

    /// The separators of the user's locale. A locale whose two separators are equal cannot
    /// tell them apart, so "." and "," are used instead.
    static constexpr TLocaleSeparators FromLocale(char LocaleDecimal, char LocaleThousand) {
        if (LocaleDecimal == LocaleThousand)
            return TLocaleSeparators{};
        return TLocaleSeparators{LocaleDecimal, LocaleThousand};
    }

    friend constexpr bool operator==(const TLocaleSeparators&, const TLocaleSeparators&) = default;
};

} // namespace dravent
