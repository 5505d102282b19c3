#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cerrno>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace dravent::test {

/// A folder of the test's own under the test temporary folder, made with mkdtemp (nobody
/// else can have made or guessed it) and removed with everything in it at the end.
class TPrivateFolder {
public:
    TPrivateFolder() {
#ifdef _WIN32
        // No mkdtemp: a random name that create_directory refuses when it exists.
        std::random_device Random;
        const std::filesystem::path Base = std::filesystem::path(testing::TempDir());
        for (int Attempt = 0; Attempt < 100 && Path.empty(); ++Attempt) {
            std::filesystem::path Candidate = Base / ("dravent-" + std::to_string(Random()));
            std::error_code Ec;
            if (std::filesystem::create_directory(Candidate, Ec))
                Path = Candidate;
        }
        if (Path.empty())
            throw std::system_error(EEXIST, std::generic_category(), "create_directory");
#else
        std::string Pattern = testing::TempDir();
        if (!Pattern.empty() && Pattern.back() != '/')
            Pattern += '/';
        Pattern += "dravent-XXXXXX";
        if (::mkdtemp(Pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        Path = Pattern;
#endif
    }
    ~TPrivateFolder() {
        std::error_code Ec;
        std::filesystem::remove_all(Path, Ec);
    }
    TPrivateFolder(const TPrivateFolder&) = delete;
    TPrivateFolder& operator=(const TPrivateFolder&) = delete;

    std::filesystem::path Path;

    std::filesystem::path operator/(const std::string& Name) const {
        return Path / Name;
    }
};

} // namespace dravent::test
