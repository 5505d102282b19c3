#pragma once

#include "grid/GridRegions.h"
#include "grid/ZipRegions.h"

#include <string>
#include <string_view>
#include <vector>

namespace dravent {

/// What a ZIP code offers as the project's grid region: the subregion of its predominant
/// utility, and the words that tell the user.
struct TZipRegionOffer {
    /// The region to take; null when there is nothing to offer.
    const TGridRegion* Region = nullptr;
    /// The ZIP code's five digits; empty when the text holds none.
    std::string Zip;
    /// The other subregions the ZIP code spans, in the table's order.
    std::vector<std::string> OtherCodes;
    /// "ZIP code 07401: RFCE RFC East (Public Service Elec & Gas Co). It also spans NYUP (Rockland
    /// Electric Co)." or why there is no region: "ZIP code 99999 is not in the ZIP code table.";
    /// empty when the text is no ZIP code.
    std::string Text;
};

/// The ZIP code a customer's ZIP field holds: its five digits when the text (blanks around it
/// aside) is five digits, or five digits followed by "-" and the ZIP+4 extension; else empty.
std::string ZipOfText(std::string_view Text);

/// The offer of the ZIP code in `Text` (see `ZipOfText`).
TZipRegionOffer OfferZipRegion(const TZipRegionTable& Zips, const TGridRegionTable& Regions,
                               std::string_view Text);

} // namespace dravent
