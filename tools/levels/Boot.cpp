// Where the game's assets are, and the game's boot for the commands that play levels on the board.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Resources.h"
#include "engine/services/Files.h"
#include "scenes/Boot.h"
#include "tools/levels/LevelTools.h"

namespace levels {

namespace {

// Settles on an assets folder, then points the resources at it and boots the game. A given
// --assets wins; otherwise the order is VOLTINA_ASSETS, the working folder, then places around the
// executable, and BootGame checks the result before booting.
std::string FindAssets() {
  // Taken without a folder check, so a wrong value is reported by BootGame instead of being
  // searched past; an empty one counts as unset.
  if (const char* env = std::getenv("VOLTINA_ASSETS"); env && *env) return env;
  if (eng::FolderExists("assets")) return "assets";
  const std::string exe = eng::ExecutableFolder();
  for (const char* rel :
       {"assets", "../assets", "../../assets", "../../../assets", "../../../../assets", "../share/voltina/assets"}) {
    if (eng::FolderExists(exe + rel)) return exe + rel;
  }
  return "assets";
}

}  // namespace

bool BootGame(const Args& args) {
  const std::string assets = args.Get("assets", FindAssets());
  if (!eng::FolderExists(assets)) {
    std::fprintf(stderr, "voltina-levels: assets folder not found: %s (set VOLTINA_ASSETS or --assets)\n",
                 assets.c_str());
    return false;
  }
  eng::SetLogThreshold(eng::LogLevel::Warning);
  eng::Resources::SetAssetsFolder(assets);
  game::Boot();
  return true;
}

}  // namespace levels
