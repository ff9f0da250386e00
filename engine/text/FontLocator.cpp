/*
 * Builds an ordered list of candidate font folders and returns the first one's path that holds a
 * given file. The list is put together afresh for each lookup, so a changed environment variable
 * or a newly installed font counts from the next call on.
 */
#include "engine/text/FontLocator.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace eng {
namespace fs = std::filesystem;

namespace {

// A missing or unreadable root sets ec, which ends the loop without an exception. A folder already
// in `out` keeps its earlier place and is not listed twice.
void AddSubfolders(std::vector<std::string>& out, const fs::path& root) {
    std::error_code ec;
    std::vector<std::string> found;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec)) found.push_back(it->path().string());
    }
    std::sort(found.begin(), found.end());  // a stable order whatever the directory listing gives
    for (auto& f : found) {
        if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(std::move(f));
    }
}

}  // namespace

std::vector<std::string> FontSearchFolders() {
    std::vector<std::string> folders;
    if (const char* env = std::getenv("VOLTINA_FONTS"); env != nullptr && env[0] != 0) folders.emplace_back(env);
    // SDL allocates this string and the caller must free it; on null the folder is left out.
    if (char* base = SDL_GetBasePath()) {
        folders.push_back((fs::path(base) / "assets" / "fonts").string());
        SDL_free(base);
    }
    for (const char* system : {"/usr/share/fonts/truetype/comfortaa", "/usr/share/fonts/truetype/dejavu",
                               "/usr/share/fonts/opentype/noto"}) {
        folders.emplace_back(system);
    }
    AddSubfolders(folders, "/usr/share/fonts/truetype");
    AddSubfolders(folders, "/usr/share/fonts/opentype");
    return folders;
}

std::string FindFontFile(const std::string& fileName) {
    if (fileName.empty()) return {};
    for (const std::string& folder : FontSearchFolders()) {
        std::error_code ec;
        const fs::path candidate = fs::path(folder) / fileName;
        // With ec given, a lookup that fails counts as "not a file" instead of throwing.
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

}  // namespace eng
