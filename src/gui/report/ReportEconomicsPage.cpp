// The "Life-Cycle Economics" pages of the report, their yearly cash flows, and the notes the
// classic pages take from them; the rest of the report's pages are laid out in
// ReportBuilder.cpp.

#include "report/ReportBuilder.h"

#include "report/PageComposer.h"
#include "report/ReportTextFit.h"

#include "engine/CashFlowTable.h"
#include "engine/PartLoadEfficiency.h"
#include "project/ProjectState.h"
#include "report/EconomicsCharts.h"
#include "report/EconomicsReportLines.h"
#include "report/EconomicsTexts.h"
#include "report/ResultFormats.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>

namespace dravent::gui {

namespace {

// Converts the engine's std::string texts (captions, money, names) into QString for the page
// composer, reading them as UTF-8.
QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

// Added to the value line height to give the row pitch of the input, results and sensitivity
// blocks and the normal pitch of the cash flow table, in points.
constexpr double Gap = 3.0; // between table rows

} // namespace

// Only the detailed model prints anything, so for any other model Y comes back as it was and the
// caller's next line starts where it would have. The note is a bold Note line across the full
// width, named so the box can be found by name, with 4 points left under it.
double TReportBuilder::SavingsModelNote(TPageComposer& P, double Y) const {
    const std::uint8_t Model = State.Analysis.GetSavingsModel();
    if (Model != SavingsModel::Detailed)
        return Y;
    const double Bottom = P.Text(P.Left, Y, P.Width, QString::fromLatin1(SavingsModelText(Model)),
                                 TFontRole::Note, Qt::AlignLeft, true);
    P.Last().Name = QStringLiteral("SAVINGS_MODEL_LABEL");
    return Bottom + 4;
}

// Draws nothing when no economics were computed. Record -1 means system 0, the project; any other
// record maps to its system number from 1, which must lie within Economics->Systems, or the page
// stays empty. System n reads Systems[n-1] and SystemSensitivity[n-1].
void TReportBuilder::BuildEconomics(TPageComposer& P, int Record) {
    if (!Economics)
        return;
    const int System = Record < 0 ? 0 : Source.SystemOfRecord(Record);
    if (Record >= 0 && (System < 1 || System > static_cast<int>(Economics->Systems.size())))
        return;
    const bool Project = System == 0;
    const TEconomicsResult& Result =
        Project ? Economics->Project : Economics->Systems[static_cast<std::size_t>(System - 1)];
    const TSensitivity& Sensitivity =
        Project ? Economics->ProjectSensitivity
                : Economics->SystemSensitivity[static_cast<std::size_t>(System - 1)];
    const std::string& Currency = State.CurrencySymbol;
    // The system's heading is the one its other pages carry.
    const QString Subject = Project ? Q(ProjectSubject(State.Info.Customer.ProjectName))
                                    : Field(Record, "Application_Name");
    // The charts take the subject as a std::string, so the system's name comes straight from the
    // analysis rather than from the report field.
    const std::string ChartSubject =
        Project ? State.Info.Customer.ProjectName : State.Analysis.System(System)->GetSystemName();

    const double L = P.Left, W = P.Width, R = P.Right;
    const double Line = TPageComposer::LineHeight(TFontRole::Value);
    double Y = P.Top;
    // The underlined page title fills the left half and the savings model the right half of one
    // row; Y follows the right text's bottom, then a 1-point rule spans the width.
    Y = NameTitle(P, Y, Subject) + 4;
    P.Text(L, Y, W / 2, QString::fromLatin1(EconomicsText::PageTitle), TFontRole::Section);
    P.Last().Underline = true;
    Y = P.Text(L + W / 2, Y, W / 2,
               QString::fromLatin1(SavingsModelText(State.Analysis.GetSavingsModel())),
               TFontRole::Section, Qt::AlignRight) +
        3;
    P.Rule(L, R, Y, 1.0);
    Y += 8;

    // The inputs at the left, the figures at the right, each framed.
    {
        // The inputs take 47 % of the width and the results the rest after an 8-point gap.
        // Example: W = 500 gives LeftW = 235, RightX = L + 243 and RightW = 257.
        const double Top = Y, LeftW = W * 0.47, RightX = L + LeftW + 8, RightW = R - RightX;
        // Lays one column: its heading 5 points below the shared Top, then a caption and a value
        // per line, each Line + Gap apart. It answers the y under the last pair. ValueW is the
        // least width a value gets.
        auto Block = [&](double X, double BlockW, const char* Heading,
                         const std::vector<TEconomicsLine>& Lines, double ValueW) {
            double BY = P.Text(X + 8, Top + 5, BlockW - 16, QString::fromLatin1(Heading),
                               TFontRole::Section) +
                        2;
            // Measured in the Label role without bold, the same font the caption is drawn in, so
            // the width left for the value matches what the caption really takes.
            const QFontMetricsF CaptionFont(ReportFont(TFontRole::Label, false));
            for (const TEconomicsLine& Item : Lines) {
                // A short caption leaves its room to a long value ("Basis:" and its words).
                const double Room =
                    BlockW - 16 - CaptionFont.horizontalAdvance(Q(Item.Caption)) - 8;
                // Example: BlockW 257 and a caption 40 points wide give Room = 257 - 16 - 40 - 8 =
                // 193, which is above 130, so the value gets 193 points and the caption 48.
                const double ItemValueW = std::max(ValueW, Room);
                P.Text(X + 8, BY, BlockW - 16 - ItemValueW, Q(Item.Caption), TFontRole::Label,
                       Qt::AlignLeft, false, Line);
                P.Text(X + BlockW - 8 - ItemValueW, BY, ItemValueW, Q(Item.Value), TFontRole::Value,
                       Qt::AlignRight, false, Line);
                BY += Line + Gap;
            }
            return BY;
        };
        const double LeftBottom =
            Block(L, LeftW, "Inputs",
                  EconomicsInputLines(Result.Inputs, Currency, Sources.Separators), 70);
        const double RightBottom =
            Block(RightX, RightW, "Results",
                  EconomicsFigureLines(Result, Currency, Sources.Separators), 130);
        // Both frames take the taller block's height plus 3 points, so they end on the same line.
        Y = std::max(LeftBottom, RightBottom) + 3;
        P.Frame(QRectF(L, Top, LeftW, Y - Top));
        P.Frame(QRectF(RightX, Top, RightW, Y - Top));
        Y += 10;
    }

    // The sensitivity table takes a heading, a head row and one row per line; the two charts
    // share what the page has left.
    const std::vector<TSensitivityLine> Rows =
        SensitivityLines(Sensitivity, Currency, Sources.Separators);
    const double Row = Line + Gap;
    // The table's height is worked out before it is laid out, so the two charts can be sized
    // first. It allows 5 points above the heading, a Section line, 2 below it, one Row for the
    // head and for each sensitivity line, and 6 points for the rule gap and frame padding.
    const double TableHeight =
        5 + TPageComposer::LineHeight(TFontRole::Section) + 2 + Row * (1 + Rows.size()) + 6;
    // Where the footer text begins: counted up from P.Bottom by 16 points, a Footer line and 3
    // points. The charts stop 8 points above it.
    const double FooterTop = P.Bottom - 16 - TPageComposer::LineHeight(TFontRole::Footer) - 3;
    // The 2 * 12 are the gaps after the cash flow chart and after the table. A negative result
    // clamps to 0, giving zero-height charts. Example: FooterTop 740, Y 300, TableHeight 150 gives
    // 258, split into 134.16 for the cash flow chart and 123.84 for the tornado.
    const double ChartRoom = std::max(0.0, FooterTop - 8 - Y - TableHeight - 2 * 12);
    const double CashHeight = ChartRoom * 0.52, TornadoHeight = ChartRoom - CashHeight;

    P.Chart(QRectF(L, Y, W, CashHeight),
            std::make_shared<const TChartData>(
                CumulativeCashFlowChart(Result, Project, ChartSubject, Currency)),
            QStringLiteral("ECONOMICS_CASH_FLOW_PICTURE"));
    Y += CashHeight + 12;

    {
        // The table is inset 8 points on each side. The six column fractions add to 1, so the last
        // column ends at X + CW.
        const double Top = Y, X = L + 8, CW = W - 16;
        const double Widths[] = {CW * 0.19, CW * 0.17, CW * 0.16, CW * 0.16, CW * 0.16, CW * 0.16};
        Y = P.Text(X, Y + 5, CW, QString::fromLatin1(EconomicsText::SensitivityTitle),
                   TFontRole::Section) +
            2;
        // An empty cell draws no box but still advances CX by its column width, so later cells
        // stay in their columns. The input and change columns are left-aligned labels, the four
        // figures right-aligned values. Each row moves Y on by Row.
        auto TableRow = [&](const std::array<QString, 6>& Cells, bool Bold) {
            double CX = X;
            for (std::size_t c = 0; c < Cells.size(); ++c) {
                if (!Cells[c].isEmpty())
                    P.Text(CX, Y, Widths[c], Cells[c], c < 2 ? TFontRole::Label : TFontRole::Value,
                           c < 2 ? Qt::AlignLeft : Qt::AlignRight, Bold, Line);
                CX += Widths[c];
            }
            Y += Row;
        };
        TableRow({QStringLiteral("Input"), QStringLiteral("Change"), QStringLiteral("NPV lower"),
                  QStringLiteral("NPV higher"), QStringLiteral("Payback lower"),
                  QStringLiteral("Payback higher")},
                 true);
        // The rule lies 1 point above the new Y, inside the head row's pitch. The extra point
        // after it keeps the first data row clear of it.
        P.Rule(X, X + CW, Y - 1, 0.5);
        Y += 1;
        for (const TSensitivityLine& S : Rows)
            TableRow({Q(S.Input), Q(S.Change), Q(S.NpvLow), Q(S.NpvHigh), Q(S.PaybackLow),
                      Q(S.PaybackHigh)},
                     false);
        Y += 2;
        // The frame starts at Top, above the heading, so it encloses the title as well as the
        // rows.
        P.Frame(QRectF(L, Top, W, Y - Top));
        Y += 12;
    }

    P.Chart(QRectF(L, Y, W, TornadoHeight),
            std::make_shared<const TChartData>(
                SensitivityTornadoChart(Sensitivity, ChartSubject, Currency)),
            QStringLiteral("ECONOMICS_SENSITIVITY_PICTURE"));
}

// Without economics nothing is drawn and Y comes back as it was. Otherwise one bold Note line
// joins the NPV label and money, the IRR label and rate, and the rate basis in brackets, three
// spaces apart. It answers the line's bottom plus 4.
double TReportBuilder::EconomicsSummaryNote(TPageComposer& P, double Y) const {
    if (!Economics)
        return Y;
    const TEconomicsResult& E = Economics->Project;
    const TLocaleSeparators& Sep = Sources.Separators;
    const QString Text =
        QStringLiteral("%1 %2   %3 %4   (%5)")
            .arg(QString::fromLatin1(EconomicsText::Npv),
                 Q(FormatMoney(State.CurrencySymbol, E.Npv, Sep)),
                 QString::fromLatin1(EconomicsText::Irr), Q(EconomicsRateText(E.Irr)),
                 Q(EconomicsBasisText(E.Inputs.NominalRates, E.Inputs.InflationPercent)));
    const double Bottom = P.Text(P.Left, Y, P.Width, Text, TFontRole::Note, Qt::AlignLeft, true);
    P.Last().Name = QStringLiteral("SUMMARY_PAGE_ECONOMICS_LABEL");
    return Bottom + 4;
}

// Economics only decides whether the page appears. The years are computed again from
// State.Economics.Values and the analysis, and the record's system is checked against
// State.GetSystemCount() rather than against Economics->Systems.
void TReportBuilder::BuildCashFlow(TPageComposer& P, int Record) {
    if (!Economics)
        return;
    const int System = Record < 0 ? 0 : Source.SystemOfRecord(Record);
    if (Record >= 0 && (System < 1 || System > State.GetSystemCount()))
        return;
    const bool Project = System == 0;
    const TEconomicsInputs& In = State.Economics.Values;
    const TCashFlowParts Parts = Project ? ProjectCashFlowParts(State.Analysis)
                                         : SystemCashFlowParts(*State.Analysis.System(System));
    // CashFlowTable combines the parts of the whole analysis, or of the one system, with the
    // inputs and gives one TCashFlowYear per row of the table.
    const std::vector<TCashFlowYear> Years = CashFlowTable(Parts, In);
    const TLocaleSeparators& Sep = Sources.Separators;
    const std::string& Currency = State.CurrencySymbol;
    const QString Subject = Project ? Q(ProjectSubject(State.Info.Customer.ProjectName))
                                    : Field(Record, "Application_Name");

    const double L = P.Left, W = P.Width, R = P.Right;
    const double Line = TPageComposer::LineHeight(TFontRole::Value);
    double Y = P.Top;
    Y = NameTitle(P, Y, Subject) + 4;
    P.Text(L, Y, W / 2, QStringLiteral("Yearly Cash Flow"), TFontRole::Section);
    P.Last().Underline = true;
    Y = P.Text(L + W / 2, Y, W / 2, Q(EconomicsBasisText(In.NominalRates, In.InflationPercent)),
               TFontRole::Section, Qt::AlignRight) +
        3;
    P.Rule(L, R, Y, 1.0);
    Y += 8;

    // One row a year; the rows shrink to fit a long study period on the page.
    const double NoteRoom = 4 * TPageComposer::LineHeight(TFontRole::Note) + 12;
    const double FooterTop = P.Bottom - 16 - TPageComposer::LineHeight(TFontRole::Footer) - 3;
    const double Room = FooterTop - 8 - Y - NoteRoom - 12;
    // Room is shared among Years.size() + 2 rows, and the pitch is the smaller of that share and
    // Line + Gap. Example: Room 420 with 40 years gives 420 / 42 = 10 points per row whenever Line
    // + Gap is taller than 10.
    const double Row = std::min(Line + Gap, Room / static_cast<double>(Years.size() + 2));
    const double Top = Y, X = L + 6, CW = W - 12;
    // The nine fractions add to 1, so the Cumulative column ends at X + CW.
    const double Widths[] = {CW * 0.06, CW * 0.12, CW * 0.11, CW * 0.12, CW * 0.11,
                             CW * 0.11, CW * 0.13, CW * 0.11, CW * 0.13};
    // Every cell is right-aligned and 2 points narrower than its column, leaving a gap before the
    // next one. Head cells use the bold Label role and the others Value. Boxes are Row tall, so a
    // shrunk pitch also shrinks each cell's text room.
    auto TableRow = [&](const std::array<QString, 9>& Cells, bool Bold) {
        double CX = X;
        for (std::size_t c = 0; c < Cells.size(); ++c) {
            P.Text(CX, Y, Widths[c] - 2, Cells[c], Bold ? TFontRole::Label : TFontRole::Value,
                   Qt::AlignRight, Bold, Row);
            CX += Widths[c];
        }
        Y += Row;
    };
    Y += 3;
    TableRow({QStringLiteral("Year"), QStringLiteral("Investment"), QStringLiteral("Incentives"),
              QStringLiteral("Energy cost"), QStringLiteral("Demand"),
              QStringLiteral("Maintenance"), QStringLiteral("Net cash flow"),
              QStringLiteral("Present value"), QStringLiteral("Cumulative")},
             true);
    // As in the sensitivity table, the rule sits 1 point inside the head row and Y then skips that
    // point.
    P.Rule(X, X + CW, Y - 1, 0.5);
    Y += 1;
    // Formats each amount with the project's currency symbol and the report's separators.
    auto Money = [&](double V) { return Q(FormatMoney(Currency, V, Sep)); };
    for (const TCashFlowYear& C : Years)
        TableRow({QString::number(C.Year), Money(C.Investment), Money(C.Incentives),
                  Money(C.EnergyCostSavings), Money(C.DemandSavings), Money(C.MaintenanceChange),
                  Money(C.NetCashFlow), Money(C.PresentValue), Money(C.CumulativePresentValue)},
                 false);
    Y += 2;
    P.Frame(QRectF(L, Top, W, Y - Top), QStringLiteral("ECONOMICS_CASH_FLOW_TABLE"));
    Y += 8;
    // Where these figures and the classic ones part ways.
    Y = P.Text(L, Y, W, QString::fromLatin1(EconomicsText::FiveYearTableNote), TFontRole::Note);
    // The second note starts at the first note's bottom. Its own bottom goes unused, since nothing
    // follows it on the page.
    P.Text(L, Y, W, QString::fromLatin1(EconomicsText::SimplePaybackNote), TFontRole::Note);
}

} // namespace dravent::gui
