/*
 * Maps picture numbers 1 to 7 to file names inside a folder. It writes the six system pictures in
 * a fixed order through a writer supplied by the caller and stops at the first failure.
 */
#include "report/ChartPictures.h"

#include <cstdio>

namespace dravent {

std::string ChartPictureFileName(int Number) {
    // Out-of-range numbers give an empty name, which ChartPicturePath turns into an empty path.
    if (Number < ChartPicture::Payback || Number > ChartPicture::ProjectPayback)
        return {};
    char Name[16];
    // Pads the number to three digits, so 5 gives "005DVT.WMF"; its ten characters and the
    // terminator fit in 16 bytes.
    std::snprintf(Name, sizeof Name, "%03dDVT.WMF", Number);
    return Name;
}

std::filesystem::path ChartPicturePath(const std::filesystem::path& Folder, int Number) {
    const std::string Name = ChartPictureFileName(Number);
    return Name.empty() ? std::filesystem::path() : Folder / Name;
}

bool WriteChartPictures(const std::filesystem::path& Folder, const TChartPictureWriter& Write) {
    for (int Number : SystemPictureWriteOrder) {
        bool Written = false;
        try {
            // Each number of SystemPictureWriteOrder lies in 1..7, so the writer always receives a
            // non-empty path.
            Written = Write(Number, ChartPicturePath(Folder, Number));
        } catch (...) {
            Written = false; // a writer that throws has failed like one that returns false
        }
        if (!Written)
            return false;
    }
    return true;
}

} // namespace dravent
