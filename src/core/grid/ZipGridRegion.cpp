/*
 * Turns the text of a customer's ZIP field into an offer of a grid region. The ZIP table lists the
 * subregions the code spans, the predominant utility's first, and the grid region table resolves
 * that first one; the offer's text tells the user the result or why there is none.
 */
#include "grid/ZipGridRegion.h"

#include <algorithm>

namespace dravent {

namespace {

// Joins the names with ", " inside parentheses after a space, or gives nothing for no names: {"A",
// "B"} gives " (A, B)".
std::string UtilityList(const std::vector<std::string>& Utilities) {
    std::string List;
    for (const std::string& U : Utilities)
        List += (List.empty() ? "" : ", ") + U;
    return List.empty() ? std::string() : " (" + List + ")";
}

} // namespace

// Only spaces are trimmed: "03850-1234" gives "03850", while "03850-12" or "03850 1234" give
// empty.
std::string ZipOfText(std::string_view Text) {
    while (!Text.empty() && Text.front() == ' ')
        Text.remove_prefix(1);
    while (!Text.empty() && Text.back() == ' ')
        Text.remove_suffix(1);
    if (Text.size() < 5 || !IsZipCode(Text.substr(0, 5)))
        return {};
    const std::string_view Rest = Text.substr(5);
    if (Rest.empty() ||
        (Rest.size() == 5 && Rest.front() == '-' &&
         std::all_of(Rest.begin() + 1, Rest.end(), [](char C) { return C >= '0' && C <= '9'; })))
        return std::string(Text.substr(0, 5));
    return {};
}

TZipRegionOffer OfferZipRegion(const TZipRegionTable& Zips, const TGridRegionTable& Regions,
                               std::string_view Text) {
    TZipRegionOffer Offer;
    Offer.Zip = ZipOfText(Text);
    if (Offer.Zip.empty())
        return Offer;
    const std::vector<TZipSubregion> Subregions = Zips.Subregions(Offer.Zip);
    if (Subregions.empty()) {
        Offer.Text = "ZIP code " + Offer.Zip + " is not in the ZIP code table.";
        return Offer;
    }
    // The first subregion is the predominant utility's, so it is the one offered.
    Offer.Region = Regions.Find(Subregions.front().Code);
    if (Offer.Region == nullptr) {
        Offer.Text = "ZIP code " + Offer.Zip + " lies in subregion " + Subregions.front().Code +
                     ", which the grid region table does not hold.";
        return Offer;
    }
    Offer.Text = "ZIP code " + Offer.Zip + ": " + Offer.Region->Code + " " + Offer.Region->Name +
                 UtilityList(Subregions.front().Utilities) + ".";
    // The first further subregion follows " It also spans ", the rest follow "; ", and the
    // sentence gets its closing period below only when at least one was added.
    for (std::size_t i = 1; i < Subregions.size(); ++i) {
        Offer.OtherCodes.push_back(Subregions[i].Code);
        Offer.Text += (i == 1 ? " It also spans " : "; ") + Subregions[i].Code +
                      UtilityList(Subregions[i].Utilities);
    }
    if (Subregions.size() > 1)
        Offer.Text += ".";
    return Offer;
}

} // namespace dravent
