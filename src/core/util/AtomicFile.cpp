#include "util/AtomicFile.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace dravent {

namespace fs = std::filesystem;

namespace {

fs::path PathOf(const std::string& Utf8) {
    return fs::path(std::u8string(Utf8.begin(), Utf8.end()));
}

/// Asks the system to put the file's data on disk before it replaces the old file.
void SyncToDisk(const fs::path& File) {
#if defined(__unix__) || defined(__APPLE__)
    const int Fd = ::open(File.c_str(), O_RDONLY);
    if (Fd >= 0) {
        ::fsync(Fd);
        ::close(Fd);
    }
#else
    (void)File;
#endif
}

} // namespace

bool WriteFileAtomically(const std::string& Path, const std::string& Bytes) {
    std::error_code Ec;
    fs::path Target = PathOf(Path);
    // Saving through a link replaces the file it points to, not the link.
    if (fs::is_symlink(fs::symlink_status(Target, Ec))) {
        const fs::path Resolved = fs::canonical(Target, Ec);
        if (!Ec)
            Target = Resolved;
    }
    if (Target.filename().empty())
        return false;
    const fs::path Folder = Target.has_parent_path() ? Target.parent_path() : fs::path(".");
    if (!fs::is_directory(Folder, Ec))
        return false;
    const fs::file_status Existing = fs::status(Target, Ec);
    if (fs::exists(Existing) && !fs::is_regular_file(Existing))
        return false; // a folder or device in the way

    std::random_device Seed;
    std::mt19937_64 Random(Seed());
    fs::path Temp;
    for (int Attempt = 0; Attempt < 16 && Temp.empty(); ++Attempt) {
        fs::path Candidate = Target;
        std::string Suffix = ".";
        Suffix.append(std::to_string(Random() % 1000000000ULL)).append(".tmp");
        Candidate += Suffix;
        if (!fs::exists(Candidate, Ec))
            Temp = Candidate;
    }
    if (Temp.empty())
        return false;

    bool Written = false;
    {
        std::ofstream Out(Temp, std::ios::binary | std::ios::trunc);
        if (Out) {
            Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
            Out.flush();
            Written = static_cast<bool>(Out);
            Out.close();
            Written = Written && !Out.fail();
        }
    }
    if (Written) {
        SyncToDisk(Temp);
        if (fs::is_regular_file(Existing))
            fs::permissions(Temp, Existing.permissions(), Ec); // keep the file's access rights
        fs::rename(Temp, Target, Ec);
        Written = !Ec;
    }
    if (!Written)
        fs::remove(Temp, Ec);
    return Written;
}

bool ReadWholeFile(const std::string& Path, std::string& Bytes) {
    const fs::path File = PathOf(Path);
    std::error_code Ec;
    if (fs::is_directory(File, Ec))
        return false;
    std::ifstream In(File, std::ios::binary);
    if (!In)
        return false;
    std::string Text;
    char Buffer[1 << 16];
    while (In.read(Buffer, sizeof Buffer) || In.gcount() > 0)
        Text.append(Buffer, static_cast<std::size_t>(In.gcount()));
    if (In.bad())
        return false;
    Bytes = std::move(Text);
    return true;
}

} // namespace dravent
