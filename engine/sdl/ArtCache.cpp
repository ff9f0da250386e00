/*
 * Turns a sprite path, a density and the art version into a file name, and reads or writes one
 * picture there as a small header followed by the raw pixels. Folder and version are shared behind
 * a mutex, held only while they are set, read or made into a name, so slow disk work does not
 * block other threads. SetFolder has to come first: with no folder, Load misses and Store does
 * nothing.
 */
#include "engine/sdl/ArtCache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace eng::ArtCache {
namespace {

struct State {
    std::mutex lock;
    std::string folder, version;
};
State& S() {
    static State s;
    return s;
}

constexpr uint32_t kMagic = 0x31545241;  // "ART1"
struct Header {
    uint32_t magic = kMagic;
    uint32_t width = 0, height = 0;
};

// The hash is fixed here because std::hash may differ between runs, and a file name must be the
// same at the next start.
uint64_t Fnv1a(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string FileOf(const std::string& folder, const std::string& version, const std::string& path, uint32_t density) {
    // 16 hex digits, ".rgba" and the terminator take 22 of the 40 bytes.
    char name[40];
    std::snprintf(name, sizeof name, "%016llx.rgba",
                  static_cast<unsigned long long>(Fnv1a(version + '\n' + path + '\n' + std::to_string(density))));
    return folder + "/" + name;
}

}  // namespace

void SetFolder(const std::string& folder, const std::string& artVersion) {
    std::lock_guard<std::mutex> g(S().lock);
    S().folder = folder;
    S().version = artVersion;
}

bool Enabled() {
    std::lock_guard<std::mutex> g(S().lock);
    return !S().folder.empty();
}

std::optional<Image> Load(const std::string& spritePath, uint32_t density) {
    std::string file;
    {
        std::lock_guard<std::mutex> g(S().lock);
        if (S().folder.empty()) return std::nullopt;
        file = FileOf(S().folder, S().version, spritePath, density);
    }
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return std::nullopt;
    Header h;
    std::optional<Image> out;
    // The sizes are checked before Image allocates, which bounds what a damaged header can ask
    // for.
    if (std::fread(&h, sizeof h, 1, f) == 1 && h.magic == kMagic && h.width > 0 && h.height > 0 && h.width <= 8192 &&
        h.height <= 8192) {
        Image img(static_cast<int>(h.width), static_cast<int>(h.height));
        // The length must match the header exactly: a byte left after the pixels is a miss too.
        if (std::fread(img.pixels.data(), 1, img.pixels.size(), f) == img.pixels.size() && std::fgetc(f) == EOF)
            out = std::move(img);
    }
    std::fclose(f);
    return out;
}

void Store(const std::string& spritePath, uint32_t density, const Image& image) {
    if (image.Empty()) return;
    std::string folder, file;
    {
        std::lock_guard<std::mutex> g(S().lock);
        if (S().folder.empty()) return;
        folder = S().folder;
        file = FileOf(folder, S().version, spritePath, density);
    }
    std::error_code ec;
    // An error here is ignored because the fopen below then fails and ends the store.
    std::filesystem::create_directories(folder, ec);
    // Written beside and renamed, so a reader never sees half a picture.
    const std::string part = file + "." + std::to_string(getpid()) + ".part";
    FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) return;
    Header h;
    h.width = static_cast<uint32_t>(image.width);
    h.height = static_cast<uint32_t>(image.height);
    const bool ok = std::fwrite(&h, sizeof h, 1, f) == 1 &&
                    std::fwrite(image.pixels.data(), 1, image.pixels.size(), f) == image.pixels.size();
    // fclose runs first whatever ok says, since buffered bytes may fail only there. The rename is
    // tried only after every write succeeded; otherwise the part file is removed.
    if (std::fclose(f) != 0 || !ok || std::rename(part.c_str(), file.c_str()) != 0) std::remove(part.c_str());
}

std::string ThisProgramsVersion() {
    struct stat st {};
    if (stat("/proc/self/exe", &st) != 0) return "";
    return std::to_string(st.st_size) + "-" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

}  // namespace eng::ArtCache
