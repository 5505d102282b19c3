#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace dravent {

/// Picture files of the graphs, numbered as the report's chart choices G1 to G6 (and 7 for the
/// project payback). They live in the user's temporary folder and keep the "WMF" extension
/// whatever picture format is written into them.
namespace ChartPicture {
inline constexpr int Payback = 1;
inline constexpr int DutyCycle = 2;
inline constexpr int PowerRequired = 3;
inline constexpr int AnnualEnergy = 4;
inline constexpr int Co2Emissions = 5;
inline constexpr int EnergySavings = 6;
inline constexpr int ProjectPayback = 7;
} // namespace ChartPicture

/// The order in which the six system pictures are written.
inline constexpr std::array<int, 6> SystemPictureWriteOrder = {
    ChartPicture::Co2Emissions,  ChartPicture::DutyCycle,    ChartPicture::Payback,
    ChartPicture::PowerRequired, ChartPicture::AnnualEnergy, ChartPicture::EnergySavings};

/// "001DVT.WMF" .. "007DVT.WMF"; empty for other numbers.
std::string ChartPictureFileName(int Number);

/// The picture file of a number inside a folder; empty for numbers outside 1..7.
std::filesystem::path ChartPicturePath(const std::filesystem::path& Folder, int Number);

/// Writes one picture to a path; true when it was written.
using TChartPictureWriter = std::function<bool(int Number, const std::filesystem::path& Path)>;

/// Writes the six system pictures in their order and stops at the first failure (the pictures
/// not yet written keep their previous files). True when all six were written.
bool WriteChartPictures(const std::filesystem::path& Folder, const TChartPictureWriter& Write);

} // namespace dravent
