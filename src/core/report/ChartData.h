#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravent {

/// What a chart widget (or the report's picture writer) needs to draw one graph. Everything
/// here is decided by the program; what is not stated (fonts, margins, the bar gradient, the
/// colours left open) is the drawing side's choice.

struct TChartColour {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    bool operator==(const TChartColour&) const = default;
};

namespace ChartColours {
inline constexpr TChartColour LightBlue{21, 180, 255}; // drive series and duty-cycle bars
inline constexpr TChartColour Lime{0, 255, 0};
inline constexpr TChartColour Blue{0, 0, 255};
inline constexpr TChartColour Red{255, 0, 0};
} // namespace ChartColours

enum class TSeriesKind { Bar, Line };

struct TChartSeries {
    std::string Name;  // the series' name in the wizard ("PowerRequired_Drive")
    std::string Title; // legend text, used as it is (trailing blanks included)
    TSeriesKind Kind = TSeriesKind::Bar;
    /// Fill or line colour; empty means the library's automatic colour for the series.
    std::optional<TChartColour> Colour;
    /// One value per x position of the chart, already divided into the axis unit.
    std::vector<double> Values;
    int LineWidth = 0;                         // lines only
    std::optional<TChartColour> PointerColour; // lines: small square points in this colour
    /// Value marks (hidden until the user asks for them) read: this prefix followed by the
    /// value rounded to a whole number and grouped by thousands.
    std::string MarkPrefix;
};

struct TChartAxis {
    std::string Title;
    bool AutomaticMinimum = true;
    bool AutomaticMaximum = true;
    double Minimum = 0;   // used when not automatic
    double Maximum = 0;   // used when not automatic
    double Increment = 0; // 0: the library's choice
    /// Where the axis range is drawn, in percent of the axis length.
    double StartPosition = 0;
    double EndPosition = 100;
};

/// One item of a "Show values:" list: its text and the series whose marks it shows
/// (-1 for none). Choosing an item hides the marks of every other series of the chart.
struct TValueChoice {
    std::string Text;
    int Series = -1;
};

struct TChartData {
    std::string Name;      // the chart's name in the wizard ("PowerChart1")
    std::string Caption;   // caption of its tab; empty for a chart without tab
    int PictureNumber = 0; // file number of its picture (ChartPictures.h); 0 for none
    std::string Title;     // first title line
    /// The x positions shared by every series, and their axis labels.
    std::vector<double> XValues;
    std::vector<std::string> XLabels;
    std::vector<TChartSeries> Series; // in drawing order
    TChartAxis BottomAxis;
    TChartAxis LeftAxis;
    double BarWidthPercent = 0; // share of the space per bar position; bar charts only
    /// Bars run sideways from the zero line, one row per x position (listed top down), and
    /// the series of a row overlap (a tornado chart); x labels name the rows.
    bool HorizontalBars = false;
    bool LegendVisible = true;
    std::vector<TValueChoice> ValueChoices; // empty when the chart offers none

    const TChartSeries* FindSeries(std::string_view SeriesName) const {
        for (const TChartSeries& S : Series)
            if (S.Name == SeriesName)
                return &S;
        return nullptr;
    }
};

} // namespace dravent
