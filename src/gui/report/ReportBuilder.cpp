/*
 * Builds the report's pages one at a time from the project state. The constructor prepares result
 * texts and a field source, plans the list of pages, evaluates economics when asked and loads the
 * logo. BuildPage dispatches on the planned page's kind to a builder that stacks boxes downward
 * with a TPageComposer, then records any overflow into the footer zone, adds the footer and takes
 * the page. Values come through Field and Label, which also collect unknown names in Unknown.
 * Whenever the source shows a system its graphs replace Graphs, which the summary and chart pages
 * read.
 */
#include "report/ReportBuilder.h"
#include "widgets/PictureFile.h"
#include "widgets/WidgetHelpers.h"

#include "report/PageComposer.h"

#include "project/ProjectState.h"
#include "report/ChartPictures.h"
#include "report/SystemGraphs.h"

#include <algorithm>

namespace dravent::gui {

namespace {

// Title colour of system names, and the two payback colours chosen by the result texts' colour.
const QColor TitleBlue(0, 70, 160);
const QColor PaybackBlue(0, 0, 200);
const QColor PaybackRed(200, 0, 0);

/// Line breaks of a memo (CR LF, CR or LF) as plain line feeds.
QString MemoText(const std::string& Text) {
    QString S = Q(Text);
    // CR LF pairs are replaced first, so each becomes one line feed and not two.
    S.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    S.replace(QChar('\r'), QChar('\n'));
    return S;
}

/// Picture file of the logo; a missing or unreadable file gives no picture.
QImage LoadLogo(const std::string& Path) {
    return ReadPictureFile(Path);
}

// Also the space added under each row of the stacked label-and-value blocks, and between table
// rows and their rules.
constexpr double Gap = 3.0; // between table rows

} // namespace

// The field source reads options from the member Sources, not from the parameter that member is
// moved from; this needs Sources declared before Source in the class.
TReportBuilder::TReportBuilder(TProjectState& State, TReportSources Sources)
    : State(State), Sources(std::move(Sources)),
      Source(
          State, Texts,
          TResultTextOptions{this->Sources.Settings.AutoPowerUnit, this->Sources.Separators, {}}) {
    // Result texts start empty; the source takes the summary-only choice and starts its records
    // before RecordCount is asked for the plan.
    Texts.ClearResultTexts();
    Source.SetSummaryOnly(this->Sources.Options.SummaryOnly);
    Source.StartRecords();
    Source.SetLoadedSystem(-1);
    // Each time the source shows a system, Graphs is rebuilt for that system, so later graph reads
    // see whichever system was shown last.
    Source.AfterShowSystem = [this](int System) {
        Graphs = BuildSystemGraphs(
            this->State, Texts,
            ProjectGraphOptions(this->State, this->Sources.Settings.AutoPowerUnit),
            this->State.Info.Customer.ProjectName, System);
    };
    Plan = PlanReport(this->Sources.Options, Source.RecordCount());
    // Economics are evaluated only when the options ask for them.
    if (this->Sources.Options.Economics)
        Economics = EvaluateProjectEconomics(State.Analysis, State.Economics.Values, true);
    // A missing or unreadable logo file leaves Logo null, and the summary then places no picture.
    Logo = LoadLogo(this->Sources.Settings.LogoFileName);
}

QString TReportBuilder::Field(int Record, const char* Name) {
    // Each unknown name is noted once; the field's value is still answered.
    if (!TReportFieldSource::IsKnownField(Name) && !Unknown.contains(QLatin1String(Name)))
        Unknown.append(QLatin1String(Name));
    return Q(Source.FieldValue(Record, Name));
}

QString TReportBuilder::Label(const char* Name) const {
    // A const method that appends to Unknown, so that member has to be mutable.
    if (!TResultTexts::IsKnownLabel(Name) && !Unknown.contains(QLatin1String(Name)))
        Unknown.append(QLatin1String(Name));
    return Q(Texts.LabelText(Name));
}

void TReportBuilder::EnsureLoaded(int Record) {
    // The value is dropped; the read is made only for its effect on the source.
    Source.FieldValue(Record, "System_Id01");
}

TReportPage TReportBuilder::BuildPage(int Index) {
    TPageComposer Page;
    // An index outside the plan gives an empty page without a footer.
    if (Index < 0 || Index >= PageCount())
        return Page.Take();
    const TReportPageRef& Ref = Plan[static_cast<std::size_t>(Index)];
    switch (Ref.Kind) {
    case TReportPageKind::Summary:
        BuildSummary(Page);
        break;
    case TReportPageKind::SystemData:
        BuildSystemData(Page, Ref.Record);
        break;
    case TReportPageKind::Charts:
        BuildCharts(Page, Ref);
        break;
    case TReportPageKind::Economics:
        BuildEconomics(Page, Ref.Record);
        break;
    case TReportPageKind::CashFlow:
        BuildCashFlow(Page, Ref.Record);
        break;
    }
    // Top of the footer zone, the same arithmetic AddFooter uses: the rule 16 pt above the bottom
    // margin, less one footer line and 3 pt. With a 10 pt footer line this is Bottom - 29; the two
    // must change together.
    const double FooterTop = Page.Bottom - 16 - TPageComposer::LineHeight(TFontRole::Footer) - 3;
    // A 0.5 pt slack ignores rounding; the overrun is reported to one decimal and the page is
    // still built.
    if (Page.ContentBottom() > FooterTop + 0.5)
        Page.ReportOverflow(QStringLiteral("the page's content runs %1 pt into the footer")
                                .arg(Page.ContentBottom() - FooterTop, 0, 'f', 1));
    AddFooter(Page, Index);
    return Page.Take();
}

double TReportBuilder::NameTitle(TPageComposer& P, double Y, const QString& Name) {
    // A system's name heads its pages in the title font: a long name wraps to a second line
    // and shrinks to stay within two.
    const double H = std::min(2 * TPageComposer::LineHeight(TFontRole::Title),
                              TPageComposer::TextHeight(Name, TFontRole::Title, P.Width));
    // The fixed height is one to two title lines, so a name longer than two lines is left to text
    // fitting to shrink.
    const double Bottom = P.Text(P.Left, Y, P.Width, Name, TFontRole::Title, Qt::AlignLeft, false,
                                 std::max(H, TPageComposer::LineHeight(TFontRole::Title)));
    P.Last().Colour = TitleBlue;
    return Bottom;
}

void TReportBuilder::AddFooter(TPageComposer& P, int Index) const {
    const double L = P.Left, W = P.Width;
    // Everything in the footer is placed from this rule: the disclaimer one footer line plus 3 pt
    // above it, the product name and page number 3 pt below it in two halves.
    const double RuleY = P.Bottom - 16;
    const double NoteH = TPageComposer::LineHeight(TFontRole::Footer);
    P.Text(L, RuleY - NoteH - 3, W,
           QStringLiteral("Calculations are based on available data. We assume no responsibility "
                          "for the accuracy of the supplied data or of this report."),
           TFontRole::Footer);
    P.Last().Colour = QColor(70, 70, 70);
    P.Rule(L, P.Right, RuleY, 0.75);
    P.Text(L, RuleY + 3, W / 2, QStringLiteral("Dravent"), TFontRole::Value, Qt::AlignLeft, true);
    // Page numbers are one-based: index 0 of a five-page plan reads Page 1 of 5.
    P.Text(L + W / 2, RuleY + 3, W / 2,
           QStringLiteral("Page %1 of %2 ").arg(Index + 1).arg(PageCount()), TFontRole::Value,
           Qt::AlignRight);
}

void TReportBuilder::BuildSummary(TPageComposer& P) {
    // Record 0 is read first, before any label or graph of this page is used.
    EnsureLoaded(0);
    const double L = P.Left, W = P.Width, R = P.Right;
    const double Line = TPageComposer::LineHeight(TFontRole::Value);
    double Y = P.Top;

    // Heading: logo at the left, the report's name at the right.
    double HeadBottom = P.Text(L + W / 2, Y, W / 2, QStringLiteral("Dravent Report"),
                               TFontRole::Heading, Qt::AlignRight);
    if (!Logo.isNull()) {
        // The logo fits a 180 by 60 pt box keeping its aspect: a 600 by 400 picture scales by
        // min(0.3, 0.15) to 90 by 60.
        const QSizeF Size = QSizeF(Logo.size()).scaled(QSizeF(180, 60), Qt::KeepAspectRatio);
        P.Picture(QRectF(QPointF(L, Y), Size), Logo, QStringLiteral("COMPANY_LOGO_FIELD"));
        // The heading ends at the lower of the report name and the logo.
        HeadBottom = std::max(HeadBottom, Y + Size.height());
    }
    Y = HeadBottom + 12;

    // Sender at the left; date, customer and preparer at the right.
    double LeftBottom = Y;
    const QString Company = MemoText(Sources.Settings.CompanyInfo);
    // An empty company text places no box and leaves the left column's bottom at Y.
    if (!Company.isEmpty())
        LeftBottom = P.Text(L, Y, 250, Company, TFontRole::Value);
    P.Last().Name = QStringLiteral("COMPANY_INFO_FIELD");
    // The right column starts 290 pt in, with 68 pt labels and values reaching the right margin.
    const double X2 = L + 290, LabelW = 68, ValueW = R - X2 - LabelW;
    double Y2 = Y;
    P.Text(X2, Y2, LabelW, QStringLiteral("Date:"), TFontRole::Label, Qt::AlignLeft, true);
    // Each value's bottom plus 5 pt starts the next row, so a wrapped customer block pushes
    // Prepared by down.
    Y2 = P.Text(X2 + LabelW, Y2, ValueW, Sources.DateText, TFontRole::Value) + 5;
    if (Sources.Settings.ShowCustomerInfo) {
        P.Text(X2, Y2, LabelW, QStringLiteral("To:"), TFontRole::Label, Qt::AlignLeft, true);
        P.Last().Name = QStringLiteral("TO_Field");
        Y2 = P.Text(X2 + LabelW, Y2, ValueW, Q(CustomerBlockText(State.Info.Customer)),
                    TFontRole::Value) +
             5;
        P.Last().Name = QStringLiteral("CUSTOMER_INFO_FIELD");
    }
    P.Text(X2, Y2, LabelW, QStringLiteral("Prepared by:"), TFontRole::Label, Qt::AlignLeft, true);
    Y2 = P.Text(X2 + LabelW, Y2, ValueW, MemoText(Sources.Settings.PreparedBy), TFontRole::Value);
    P.Last().Name = QStringLiteral("PREPBY_INFO_FIELD");
    // Whichever column ends lower decides where the rule goes.
    Y = std::max(LeftBottom, Y2) + 10;

    P.Rule(L, R, Y, 1.0);
    Y += 8;
    P.Text(L, Y, 60, QStringLiteral("Project:"), TFontRole::Section);
    Y = P.Text(L + 60, Y, W - 60, Q(State.Info.Customer.ProjectName), TFontRole::Section) + 10;
    P.Last().Name = QStringLiteral("PROJECT_NAME_FIELD");

    // Utility, framed: two columns of two rows.
    {
        // Top is kept so the frame can be drawn once the rows' heights are known.
        const double Top = Y, Half = W / 2, LabelW2 = 92;
        Y += 6;
        // A value wraps under itself and moves the next row down; answers the row's bottom.
        auto Pair = [&](double X, double RowY, const QString& Caption, const QString& Value,
                        const char* Name) {
            P.Text(X, RowY, LabelW2, Caption, TFontRole::Label, Qt::AlignLeft, true);
            const double Bottom =
                P.Text(X + LabelW2, RowY, Half - LabelW2 - 16, Value, TFontRole::Value);
            P.Last().Name = QString::fromLatin1(Name);
            // A row is at least one value line tall even if the measured value is shorter.
            return std::max(RowY + Line, Bottom);
        };
        // Both cells of a row start at the same Y, and the taller one sets where the next row
        // starts, Gap below.
        const double First =
            std::max(Pair(L + 8, Y, QStringLiteral("Utility:"), Q(State.Info.Utility.UtilityName),
                          "SUMMARY_PAGE_UTILITY_LABEL"),
                     Pair(L + Half + 8, Y, QStringLiteral("Alternate Rate:"),
                          Q(RateText(State, 5, State.Info.Utility.AlternateRate)),
                          "SUMMARY_PAGE_ALTERNATE_RATE_LABEL"));
        const double Second =
            std::max(Pair(L + 8, First + Gap, QStringLiteral("Cost per kWh:"),
                          Q(RateText(State, 4, State.Info.Utility.EnergyRate)),
                          "SUMMARY_PAGE_BASE_RATE_LABEL"),
                     Pair(L + Half + 8, First + Gap, QStringLiteral("Utility Rebate:"),
                          Q(ProjectRebateText(State)), "fmvSummary_UtilityIncentiveRebate"));
        // The frame closes Gap plus 4 pt under the second row.
        Y = Second + Gap + 4;
        P.Frame(QRectF(L, Top, W, Y - Top));
        Y += 10;
    }

    // Energy and carbon dioxide, framed, two columns.
    {
        const double Top = Y, Half = W / 2;
        Y += 6;
        double Bottom = Y;
        struct TColumn {
            const char* Heading;
            const char* Head;
            const char* Saved;
            const char* Present;
            const char* Drive;
            const char* SavedValue;
        };
        // The two columns differ only in captions and the result-label names they read.
        const TColumn Columns[] = {
            {"Estimated Energy Savings", "Energy Usage", "Energy Saved:", "Tot_Present_Kw3",
             "Tot_Kw_System3", "Tot_Kw_Saved3"},
            {"Estimated Carbon Dioxide Emissions", "Carbon Footprint",
             "Carbon Dioxide Savings:", "Tot_Present_Co23", "Tot_Co2_System3", "Tot_Co2_Saved3"}};
        for (int c = 0; c < 2; ++c) {
            const TColumn& Col = Columns[c];
            // Column c starts at L + c·Half + 10 and is Half - 20 wide, leaving 10 pt inside the
            // frame and on each side of the divider.
            const double X = L + c * Half + 10, CW = Half - 20, LabelW2 = 130;
            double CY = P.Text(X, Y, CW, QString::fromLatin1(Col.Heading), TFontRole::Section) + 4;
            P.Text(X, CY, LabelW2, QStringLiteral("System"), TFontRole::Label, Qt::AlignLeft, true);
            CY = P.Text(X + LabelW2, CY, CW - LabelW2, QString::fromLatin1(Col.Head),
                        TFontRole::Label, Qt::AlignRight, true) +
                 Gap;
            P.Text(X, CY, LabelW2, QStringLiteral("Present System:"), TFontRole::Label);
            CY = P.Text(X + LabelW2, CY, CW - LabelW2, Label(Col.Present), TFontRole::Value,
                        Qt::AlignRight) +
                 Gap;
            P.Text(X, CY, LabelW2, QStringLiteral("Drive System:"), TFontRole::Label);
            CY = P.Text(X + LabelW2, CY, CW - LabelW2, Label(Col.Drive), TFontRole::Value,
                        Qt::AlignRight) +
                 Gap;
            P.Rule(X, X + CW, CY, 0.5);
            CY += Gap;
            P.Text(X, CY, LabelW2, QString::fromLatin1(Col.Saved), TFontRole::Label, Qt::AlignLeft,
                   true);
            CY = P.Text(X + LabelW2, CY, CW - LabelW2, Label(Col.SavedValue), TFontRole::Value,
                        Qt::AlignRight, true);
            // The block ends under whichever column ends lower.
            Bottom = std::max(Bottom, CY);
        }
        Y = Bottom + 6;
        // The divider between the columns is inset 6 pt from the frame's top and bottom.
        P.VerticalRule(L + Half, Top + 6, Y - 6, 0.5);
        P.Frame(QRectF(L, Top, W, Y - Top));
        Y += 10;
    }

    // Savings, and the payback time framed at the right.
    {
        const double Half = W / 2, X = L + 10, CW = Half - 20, LabelW2 = 130;
        double CY = Y;
        P.Text(X, CY, LabelW2, QStringLiteral("Estimated Savings:"), TFontRole::Section);
        CY = P.Text(X + LabelW2, CY, CW - LabelW2, QStringLiteral("Total"), TFontRole::Label,
                    Qt::AlignRight, true) +
             Gap;
        P.Text(X, CY, LabelW2, QStringLiteral("Energy Saved/Year:"), TFontRole::Label);
        CY = P.Text(X + LabelW2, CY, CW - LabelW2, Label("Tot_Energy_Saved3"), TFontRole::Value,
                    Qt::AlignRight) +
             Gap;
        P.Rule(X, X + CW, CY, 0.5);
        CY += Gap;
        P.Text(X, CY, LabelW2, QStringLiteral("Yearly Savings:"), TFontRole::Label, Qt::AlignLeft,
               true);
        CY = P.Text(X + LabelW2, CY, CW - LabelW2, Label("Tot_Multi3"), TFontRole::Value,
                    Qt::AlignRight, true);

        // The payback frame spans the height of the savings rows at the left, from their top Y to
        // the bottom of Yearly Savings.
        const QRectF Box(L + Half + 10, Y, Half - 10, CY - Y);
        P.Frame(Box);
        // One value line is centred vertically in the frame.
        const double BY = Box.center().y() - Line / 2;
        P.Text(Box.left() + 10, BY, 140, QStringLiteral("Estimated Payback Time:"),
               TFontRole::Label, Qt::AlignLeft, true);
        P.Text(Box.left() + 150, BY, Box.width() - 160, Label("PaybackLabel023"), TFontRole::Value,
               Qt::AlignRight, true);
        // Red when the result texts colour the project payback red, otherwise blue.
        P.Last().Colour = Texts.GetColour(TResultText::ProjectPayback) == TTextColour::Red
                              ? PaybackRed
                              : PaybackBlue;
        P.Last().Name = QStringLiteral("SUMMARY_PAGE_SIMPLE_PAYBACK_LABEL");
        Y = CY + 12;
        // The savings-model and economics notes stack under the savings block, each answering its
        // bottom.
        Y = SavingsModelNote(P, Y);
        Y = EconomicsSummaryNote(P, Y);
    }

    // Project payback graph, full width, and the notes under it.
    const double NoteH = TPageComposer::LineHeight(TFontRole::Note);
    // The graph must end two note lines plus 56 pt above the bottom margin; it is placed only with
    // more than 80 pt free, and its height is capped at 0.56 of the width, 302.4 pt for a 540 pt
    // width.
    const double GraphBottom = P.Bottom - 48 - 2 * NoteH - 8;
    if (Graphs && GraphBottom - Y > 80)
        P.Chart(QRectF(L, Y, W, std::min(GraphBottom - Y, W * 0.56)),
                std::make_shared<const TChartData>(Graphs->PaybackChart2),
                QStringLiteral("fpvSummary_PaybackPerYear"),
                Sources.ChartChoices[ChartPicture::ProjectPayback]);
    // The notes start at the same fixed place whether or not the graph was placed.
    Y = GraphBottom + 8;
    Y = P.Text(L, Y, W, Label("Co2LabelMain"), TFontRole::Note);
    P.Text(L, Y, W, Label("WeightLabelMain"), TFontRole::Note);
}

void TReportBuilder::BuildSystemData(TPageComposer& P, int Record) {
    const double L = P.Left, W = P.Width, R = P.Right;
    const double Line = TPageComposer::LineHeight(TFontRole::Value);
    const double Row = Line + Gap;
    // Every value on this page is a field of the one record, read through Field so unknown names
    // are noted.
    auto F = [&](const char* Name) { return Field(Record, Name); };
    double Y = P.Top;

    Y = NameTitle(P, Y, F("Application_Name")) + 4;
    P.Text(L, Y, W / 2, QStringLiteral("System Data"), TFontRole::Section);
    P.Last().Underline = true;
    Y = P.Text(L + W / 2, Y, W / 2, F("Application_Field01"), TFontRole::Section, Qt::AlignRight) +
        3;
    P.Rule(L, R, Y, 1.0);
    Y += 6;
    const std::pair<const char*, const char*> Ids[] = {{"System Identification:", "System_ID01"},
                                                       {"Type:", "System_ID02"},
                                                       {"Flow Control:", "System_ID03"}};
    // Each identification row is measured in its own width and capped at two lines, so a long
    // value cannot push the blocks below by more.
    for (const auto& [Caption, Name] : Ids) {
        P.Text(L, Y, 120, QString::fromLatin1(Caption), TFontRole::Label, Qt::AlignLeft, true);
        // A long name wraps to a second line and shrinks to stay within two.
        const double H =
            std::min(2 * Line, TPageComposer::TextHeight(F(Name), TFontRole::Value, W - 120));
        Y = P.Text(L + 120, Y, W - 120, F(Name), TFontRole::Value, Qt::AlignLeft, false,
                   std::max(Line, H)) +
            Gap;
    }
    Y += 8;

    // Left block: utility, motor, drive and operation data.
    const double Top = Y, LeftW = 300, RightX = L + LeftW + 10, RightW = R - RightX;
    double LY = Y + 6;
    {
        const double X = L + 8, LabelW2 = 132, ValueW = LeftW - 16 - LabelW2;
        auto Heading = [&](const char* Text) {
            LY = P.Text(X, LY, LeftW - 16, QString::fromLatin1(Text), TFontRole::Section) + 2;
        };
        auto Pair = [&](const QString& Caption, const QString& Value) {
            // Fixed one-line heights keep every row at the same pitch, Line + Gap; longer values
            // are fitted to the line and do not wrap.
            P.Text(X, LY, LabelW2, Caption, TFontRole::Label, Qt::AlignLeft, false, Line);
            LY = P.Text(X + LabelW2, LY, ValueW, Value, TFontRole::Value, Qt::AlignLeft, false,
                        Line) +
                 Gap;
        };
        Heading("Utility");
        Pair(QStringLiteral("Cost per kWh:"), F("Field_UtilityData01"));
        Pair(QStringLiteral("Alternate Rate:"), F("Field_UtilityData02"));
        Pair(QStringLiteral("Utility Incentive:"), F("Field_UtilityData04"));
        // 4 pt separates each group from the next heading.
        LY += 4;
        Heading("Motor Data");
        Pair(QStringLiteral("Power:"), F("Field_MotorData02"));
        Pair(QStringLiteral("Efficiency:"), F("Field_MotorData04"));
        LY += 4;
        // A pump with a design head: both heads the detailed model works with.
        if (const QString MinimumHead = F("Field_PumpData01"); !MinimumHead.isEmpty()) {
            Heading("Pump Data");
            Pair(QStringLiteral("Minimum Head:"), MinimumHead);
            Pair(QStringLiteral("Design Head:"), F("Field_PumpData02"));
            LY += 4;
        }
        Heading("Drive Data");
        Pair(QStringLiteral("Drive Cost:"), F("Field_DriveData01"));
        Pair(QStringLiteral("Install Cost:"), F("Field_DriveData02"));
        Pair(QStringLiteral("# Systems:"), F("Field_DriveData04"));
        LY += 4;
        Heading("Operation");
        // The operation captions are fields too, so their wording follows the record.
        Pair(F("Field_OPR_LABEL1"), F("Field_Operation01"));
        Pair(F("Field_OPR_LABEL2"), F("Field_Operation02"));
        Pair(F("Field_OPR_LABEL3"), F("Field_Operation03"));
        Pair(F("Field_TOTHOURS_LABEL"), F("Field_TotalHours"));
    }

    // Right block: the duty cycle table.
    double RY = Y + 6;
    {
        const double X = RightX + 8, CW = RightW - 16;
        RY = P.Text(X, RY, CW, QStringLiteral("Duty Cycle Information"), TFontRole::Section) + 4;
        // The four column widths are fractions of the table width that add up to one.
        const double ColW[] = {CW * 0.18, CW * 0.24, CW * 0.24, CW * 0.34};
        const QString Heads[][2] = {{QStringLiteral("Rate"), QString()},
                                    {QStringLiteral("Flow"), QStringLiteral("(%)")},
                                    {QStringLiteral("Time"), QStringLiteral("(%)")},
                                    {QStringLiteral("Time"), QStringLiteral("(Hours)")}};
        double CX = X;
        // A two-line header: the second line appears only for columns with a unit.
        for (int c = 0; c < 4; ++c) {
            P.Text(CX, RY, ColW[c], Heads[c][0], TFontRole::Label, Qt::AlignHCenter, true, Line);
            if (!Heads[c][1].isEmpty())
                P.Text(CX, RY + Line, ColW[c], Heads[c][1], TFontRole::Label, Qt::AlignHCenter,
                       true, Line);
            CX += ColW[c];
        }
        // Two lines are always reserved for the header, even for the Rate column.
        RY += 2 * Line + 2;
        P.Rule(X, X + CW, RY, 0.5);
        RY += Gap;
        // Ten duty points from 100 down to 10; field names are built from a prefix and the point,
        // so 90 reads Field_Rate90, Field_Flow90, Field_TimeFlow90 and Field_TimeHFlow90.
        static const char* const Points[] = {"100", "90", "80", "70", "60",
                                             "50",  "40", "30", "20", "10"};
        for (const char* Point : Points) {
            const std::string Suffix = Point;
            const std::string Names[] = {"Field_Rate" + Suffix, "Field_Flow" + Suffix,
                                         "Field_TimeFlow" + Suffix, "Field_TimeHFlow" + Suffix};
            CX = X;
            for (int c = 0; c < 4; ++c) {
                P.Text(CX, RY, ColW[c], F(Names[c].c_str()), TFontRole::Value, Qt::AlignHCenter,
                       false, Line);
                CX += ColW[c];
            }
            // Table rows are 1 pt apart, tighter than Row.
            RY += Line + 1;
        }
        RY += 4;
        P.Rule(X, X + CW, RY, 0.5);
        RY += Gap;
        P.Text(X, RY, 14, QStringLiteral("B"), TFontRole::Note, Qt::AlignLeft, true);
        RY = P.Text(X + 14, RY, CW - 14, QStringLiteral("= Base Rate (Cost per kWh)"),
                    TFontRole::Note);
        P.Text(X, RY, 14, QStringLiteral("A"), TFontRole::Note, Qt::AlignLeft, true);
        RY = P.Text(X + 14, RY, CW - 14, QStringLiteral("= Alternate Rate"), TFontRole::Note);
        // The editor's demand rebate, beside the utility data that has no room left.
        RY += Gap;
        P.Text(X, RY, 100, QStringLiteral("Demand Rebate:"), TFontRole::Label, Qt::AlignLeft, false,
               Line);
        RY = P.Text(X + 100, RY, CW - 100, F("Field_UtilityData05"), TFontRole::Value,
                    Qt::AlignLeft, false, Line) +
             Gap;
        // Where a measured duty cycle came from.
        if (const QString Source = F("Field_DutySource"); !Source.isEmpty())
            RY = P.Text(X, RY, CW, Source, TFontRole::Note) + Gap;
    }
    // Both frames take the height of the taller block.
    const double BlockBottom = std::max(LY, RY) + 6;
    P.Frame(QRectF(L, Top, LeftW, BlockBottom - Top));
    // The right block's frame is drawn only when customer information is shown.
    if (Sources.Settings.ShowCustomerInfo)
        P.Frame(QRectF(RightX, Top, RightW, BlockBottom - Top), QStringLiteral("Shape2"));
    Y = BlockBottom + 10;

    // A framed table: a caption column and value columns right-aligned.
    auto TableRow = [&](double X, double& RowY, double CaptionW, double ColW,
                        const QString& Caption, std::initializer_list<QString> Values, bool Bold) {
        P.Text(X, RowY, CaptionW, Caption, TFontRole::Label, Qt::AlignLeft, Bold, Line);
        double CX = X + CaptionW;
        for (const QString& V : Values) {
            if (!V.isEmpty())
                P.Text(CX, RowY, ColW, V, TFontRole::Value, Qt::AlignRight, Bold, Line);
            CX += ColW;
        }
        RowY += Row;
    };

    // Carbon dioxide.
    {
        const double Top2 = Y, X = L + 8, CW = W - 16, CaptionW = 150;
        // The two value columns share the width left after the caption column.
        const double ColW = (CW - CaptionW) / 2;
        Y = P.Text(X, Y + 6, CW, QStringLiteral("Estimated Carbon Dioxide Emissions"),
                   TFontRole::Section) +
            4;
        TableRow(
            X, Y, CaptionW, ColW, QStringLiteral("System"),
            {QStringLiteral("Carbon Footprint Single"), QStringLiteral("Carbon Footprint Total")},
            true);
        TableRow(X, Y, CaptionW, ColW, QStringLiteral("Present System:"),
                 {F("Field_Single_CFP01"), F("Field_Total_CFP01")}, false);
        TableRow(X, Y, CaptionW, ColW, QStringLiteral("Drive System:"),
                 {F("Field_Single_Cfp02"), F("Field_Total_Cfp02")}, false);
        // The rule sits 1 pt above the next row, in the Gap under the last row.
        P.Rule(X, X + CW, Y - 1, 0.5);
        Y += 2;
        TableRow(X, Y, CaptionW, ColW, QStringLiteral("Savings:"),
                 {F("Field_Single_Cfp03"), F("Field_Total_Cfp03")}, true);
        Y += 2;
        P.Frame(QRectF(L, Top2, W, Y - Top2));
        Y += 10;
    }

    // Payback analysis.
    {
        const double Top2 = Y, X = L + 8, CW = W - 16, CaptionW = 102;
        // Six value columns: five years and the total.
        const double ColW = (CW - CaptionW) / 6;
        Y = P.Text(X, Y + 6, CW, QStringLiteral("Payback Analysis"), TFontRole::Section) + 4;
        TableRow(X, Y, CaptionW, ColW, QString(),
                 {QStringLiteral("Year 1"), QStringLiteral("Year 2"), QStringLiteral("Year 3"),
                  QStringLiteral("Year 4"), QStringLiteral("Year 5"), QStringLiteral("Total")},
                 true);
        P.Rule(X, X + CW, Y - 1, 0.5);
        Y += 2;
        TableRow(X, Y, CaptionW, ColW, QStringLiteral("Equipment Cost:"),
                 {F("Field_TotalPaybackY101"), {}, {}, {}, {}, F("Field_TotalPaybackYT01")}, false);
        TableRow(X, Y, CaptionW, ColW, QStringLiteral("Installation Cost:"),
                 {F("Field_TotalPaybackY102"), {}, {}, {}, {}, F("Field_TotalPaybackYT02")}, false);
        TableRow(X, Y, CaptionW, ColW, QStringLiteral("Utility Rebate:"),
                 {F("Field_TotalPaybackY103"), F("Field_TotalPaybackY203"),
                  F("Field_TotalPaybackY303"), F("Field_TotalPaybackY403"),
                  F("Field_TotalPaybackY503"), F("Field_TotalPaybackYT03")},
                 false);
        TableRow(X, Y, CaptionW, ColW, QStringLiteral("Energy Saved:"),
                 {F("Field_TotalPaybackY104"), F("Field_TotalPaybackY204"),
                  F("Field_TotalPaybackY304"), F("Field_TotalPaybackY404"),
                  F("Field_TotalPaybackY504"), F("Field_TotalPaybackYT04")},
                 false);
        // Part of the total, so shown as its own row: every column adds up.
        TableRow(X, Y, CaptionW, ColW, QStringLiteral("Demand Savings:"),
                 {F("Field_TotalPaybackY105"), F("Field_TotalPaybackY205"),
                  F("Field_TotalPaybackY305"), F("Field_TotalPaybackY405"),
                  F("Field_TotalPaybackY505"), F("Field_TotalPaybackYT05")},
                 false);
        P.Rule(X, X + CW, Y - 1, 0.5);
        // A double rule, 2 pt apart, sets the total row off from the rows above.
        P.Rule(X, X + CW, Y + 1, 0.5);
        Y += 3;
        TableRow(X, Y, CaptionW, ColW, QStringLiteral("Total:"),
                 {F("Field_TotalPaybackTotal01"), F("Field_TotalPaybackTotal02"),
                  F("Field_TotalPaybackTotal03"), F("Field_TotalPaybackTotal04"),
                  F("Field_TotalPaybackTotal05"), F("Field_TotalPaybackTTotal01")},
                 true);
        Y += 2;
        P.Frame(QRectF(L, Top2, W, Y - Top2));
        // A smaller gap than between the other frames makes room for the demand-savings row.
        Y += 6;
    }

    // Energy savings (FRAME1) and the estimated savings beside it.
    {
        const double Top2 = Y, Half = W / 2, CaptionW = 100;
        // Each half holds a caption column and two value columns inside 8 pt margins.
        const double ColW = (Half - 16 - CaptionW) / 2;
        double LY2 = Y + 6;
        const double X = L + 8;
        LY2 = P.Text(X, LY2, Half - 16, QStringLiteral("Estimated Energy Savings"),
                     TFontRole::Section) +
              4;
        TableRow(X, LY2, CaptionW, ColW, QStringLiteral("Operating Info:"),
                 {QStringLiteral("Single"), QStringLiteral("Total")}, true);
        TableRow(X, LY2, CaptionW, ColW, QStringLiteral("Operating Hours:"),
                 {F("Field_Savings01"), F("Field_SavingsTotal01")}, false);
        TableRow(X, LY2, CaptionW, ColW, QStringLiteral("Present System:"),
                 {F("Field_Savings02"), F("Field_SavingsTotal02")}, false);
        TableRow(X, LY2, CaptionW, ColW, QStringLiteral("Drive System:"),
                 {F("Field_Savings03"), F("Field_SavingsTotal03")}, false);
        P.Rule(X, X + Half - 16, LY2 - 1, 0.5);
        LY2 += 2;
        TableRow(X, LY2, CaptionW, ColW, QStringLiteral("Energy Saved:"),
                 {F("Field_SavingsTotal"), F("Field_SavingsTotalTotal")}, true);

        const double X2 = L + Half + 8;
        // Its head row stands level with the heading of the block at the left.
        double RY2 = Y + 6;
        TableRow(X2, RY2, CaptionW, ColW, QStringLiteral("Estimated Savings:"),
                 {QStringLiteral("Single"), QStringLiteral("Total")}, true);
        TableRow(X2, RY2, CaptionW, ColW, QStringLiteral("Energy Saved/Year:"),
                 {F("Field_EstimationSingle01"), F("Field_EstimationTotal01")}, false);
        TableRow(X2, RY2, CaptionW, ColW, QStringLiteral("Demand Savings/Year:"),
                 {F("Field_EstimationSingle02"), F("Field_EstimationTotal02")}, false);
        P.Rule(X2, X2 + Half - 16, RY2 - 1, 0.5);
        RY2 += 2;
        TableRow(X2, RY2, CaptionW, ColW, QStringLiteral("Yearly Savings:"),
                 {F("Field_EstimationSingle03"), F("Field_EstimationTotal03")}, true);
        // The payback caption takes 40 pt of the first value column, and its value spans what is
        // left of both columns.
        P.Text(X2, RY2, CaptionW + 40, QStringLiteral("Estimated Payback Time:"), TFontRole::Label,
               Qt::AlignLeft, true, Line);
        P.Text(X2 + CaptionW + 40, RY2, 2 * ColW - 40, F("Field_SimplePaybackTime"),
               TFontRole::Value, Qt::AlignRight, true, Line);
        P.Last().Colour =
            Texts.GetColour(TResultText::Payback) == TTextColour::Red ? PaybackRed : PaybackBlue;
        RY2 += Row;
        // Both frames take the height of the taller side, 4 pt under its last row, with 8 pt
        // between them.
        Y = std::max(LY2, RY2) + 4;
        P.Frame(QRectF(L, Top2, Half - 4, Y - Top2), QStringLiteral("FRAME1"));
        P.Frame(QRectF(L + Half + 4, Top2, Half - 4, Y - Top2));
        Y += 8;
    }

    // The savings-model note and the record's two notes follow under the tables.
    Y = SavingsModelNote(P, Y);
    Y = P.Text(L, Y, W, F("CO2LABEL"), TFontRole::Note);
    P.Text(L, Y, W, F("WEIGHTLABEL"), TFontRole::Note);
}

void TReportBuilder::BuildCharts(TPageComposer& P, const TReportPageRef& Ref) {
    // The chart pages of a system are numbered 1 to 3 by the places of their pictures.
    const std::vector<int> Chosen = Sources.Options.ChosenCharts();
    const auto Place = std::find(Chosen.begin(), Chosen.end(), Ref.Pictures[0]);
    // Each chart page holds two pictures, so the first picture's place among the chosen charts
    // halved gives the page: places 2 and 3 give page 1.
    const int ChartPage = static_cast<int>((Place - Chosen.begin()) / 2);
    static const char* const NameFields[] = {"Application_Name4", "Application_Name5",
                                             "Application_Name6"};
    // A picture not among the chosen charts makes Place the end; the clamp keeps the name-field
    // index within 0 to 2.
    const QString Id = Field(Ref.Record, NameFields[std::clamp(ChartPage, 0, 2)]);
    const double L = P.Left, W = P.Width;
    double Y = P.Top;
    Y = NameTitle(P, Y, Id) + 4;
    Y = P.Text(L, Y, W, QStringLiteral("Chart(s)"), TFontRole::Section) + 3;
    P.Last().Underline = true;
    P.Rule(L, P.Right, Y, 1.0);
    Y += 14;
    // 100 mm in points: 100 × 72 / 25.4 ≈ 283.5.
    const double PictureHeight = 100.0 * 72.0 / 25.4; // 100 mm
    for (int k = 0; k < 2; ++k) {
        const int Number = Ref.Pictures[static_cast<std::size_t>(k)];
        // A picture number of 0, no graphs or an unknown number places no chart, but its space is
        // still kept.
        const TChartData* Chart = Graphs && Number ? Graphs->ByPictureNumber(Number) : nullptr;
        if (Chart)
            P.Chart(QRectF(L, Y, W, PictureHeight), std::make_shared<const TChartData>(*Chart),
                    QStringLiteral("ENERGY_PICTURE%1").arg(ChartPage * 2 + k + 1),
                    Sources.ChartChoices[static_cast<std::size_t>(Number)]);
        // Y moves down a full picture and 16 pt even when no chart was placed, so the second chart
        // keeps its place.
        Y += PictureHeight + 16;
    }
}

} // namespace dravent::gui
