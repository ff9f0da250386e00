/*
 * Checks which folders FontSearchFolders lists, in which order, and which path FindFontFile picks
 * from them. An environment guard limits the override to one scope, so lookups inside it see the
 * override and lookups after it do not. The absolute paths expected here mean the machine needs
 * the Comfortaa, DejaVu and Noto CJK fonts installed under /usr/share/fonts.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/text/FontLocator.h"

namespace eng {
namespace {
namespace fs = std::filesystem;

// Sets VOLTINA_FONTS for one test and puts the old value back afterwards.
class FontsEnv {
public:
    explicit FontsEnv(const std::string& value) {
        // Copied into a string because setenv on the next line may invalidate the pointer getenv
        // returned. An empty optional means the variable was unset, which differs from set but
        // empty.
        if (const char* old = std::getenv("VOLTINA_FONTS")) m_old = old;
        setenv("VOLTINA_FONTS", value.c_str(), 1);
    }
    ~FontsEnv() {
        if (m_old) setenv("VOLTINA_FONTS", m_old->c_str(), 1);
        else unsetenv("VOLTINA_FONTS");
    }

private:
    std::optional<std::string> m_old;
};

TEST(FontLocator, OverrideFolderThenExecutableFolderThenSystem) {
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("voltina_fonts_" + std::to_string(getpid()));
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // lookup.
    std::ofstream(dir / "Comfortaa-Regular.ttf") << "not really a font";
    {
        FontsEnv env(dir.string());
        const auto folders = FontSearchFolders();
        ASSERT_GE(folders.size(), 3u);
        EXPECT_EQ(folders[0], dir.string());
        char* base = SDL_GetBasePath();
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(fs::path(folders[1]), fs::path(base) / "assets" / "fonts");
        SDL_free(base);
        // The override wins over the system copy of the same file.
        EXPECT_EQ(FindFontFile("Comfortaa-Regular.ttf"), (dir / "Comfortaa-Regular.ttf").string());
        // Files the override folder lacks still come from the system folders.
        EXPECT_EQ(FindFontFile("DejaVuSans.ttf"), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    }
    // The guard is gone, so the same name now resolves to the system copy although the temporary
    // file still exists.
    EXPECT_EQ(FindFontFile("Comfortaa-Regular.ttf"), "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf");
    EXPECT_EQ(FindFontFile("NotoSansCJK-Bold.ttc"), "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc");
    EXPECT_EQ(FindFontFile("NoSuchFont-Regular.ttf"), "");
    EXPECT_EQ(FindFontFile(""), "");
    fs::remove_all(dir);
}

TEST(FontLocator, EmptyOverrideIsIgnored) {
    FontsEnv env("");
    const auto folders = FontSearchFolders();
    ASSERT_FALSE(folders.empty());
    EXPECT_NE(folders[0], "");
}

}  // namespace
}  // namespace eng
