#pragma once

#include "tables/Table.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravent {

/// One cell of a log row: text from a text table, a number or a date from a workbook.
struct TLogCell {
    enum class TKind { Text, Number, Date };
    TKind Kind = TKind::Text;
    std::string Text;
    /// Number: the value; Date: days since 1899-12-30 with the time as fraction.
    double Number = 0;
};

/// The rows of a log, one after another; blank rows are left out.
class TLogRowSource {
public:
    virtual ~TLogRowSource() = default;
    /// The next row and its 1-based row number; false at the end (or on an error).
    virtual bool Next(std::vector<TLogCell>& Row, int& RowNumber) = 0;
    /// The share of the rows read (0..1).
    virtual double Progress() const = 0;
    /// Numbers may carry a decimal comma ("45,5").
    virtual bool DecimalComma() const = 0;
    /// Why reading stopped early; empty at a regular end.
    virtual const std::string& Error() const = 0;
};

/// The rows of a text table: the separator (",", ";" or tab) is the one most of the first
/// lines use, ";" and tab before ","; fields may be quoted ("" for a quote inside, line breaks
/// inside quotes). A decimal comma is allowed with ";" and tab. `Text` must outlive the source.
std::unique_ptr<TLogRowSource> MakeTextRowSource(std::string_view Text);

/// The rows of a sheet read without a header (`Table` must outlive the source).
std::unique_ptr<TLogRowSource> MakeTableRowSource(const TTable& Table);

/// A cell as a number: workbook numbers, and texts like "45.5", "-3", "1e3" or with
/// `DecimalComma` "45,5" (blanks around are allowed). Dates are no numbers.
std::optional<double> ParseLogNumber(const TLogCell& Cell, bool DecimalComma);

} // namespace dravent
