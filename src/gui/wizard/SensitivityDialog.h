#pragma once

#include "engine/LifeCycleEconomics.h"
#include "util/LocaleSeparators.h"

#include <QDialog>

#include <string>

class QTableWidget;

namespace dravent::gui {

/// The sensitivity view of a system or the project: a table of the net present value and
/// simple payback when the energy rate, operating hours and investment change by -20 % and
/// +20 % and the escalation by -2 and +2 points, and the tornado chart of the NPV changes.
class TSensitivityDialog : public QDialog {
    Q_OBJECT
public:
    TSensitivityDialog(const TSensitivity& Sensitivity, const std::string& Subject,
                       const std::string& CurrencySymbol, const TLocaleSeparators& Separators,
                       QWidget* Parent = nullptr);

    QTableWidget* Table() const { return Rows; }

private:
    QTableWidget* Rows = nullptr;
};

} // namespace dravent::gui
