#pragma once
// Resources by path: sprites (vector drawings), visual templates (functions that build objects),
// and text files from the assets folder. A missing resource logs a clear error once and yields an
// empty visual, never a crash.
#include <functional>
#include <optional>
#include <string>

#include "engine/canvas/SpriteDef.h"

namespace eng {

class Object;

struct Sprite {
    std::string path;
    SpriteDef def;
    uint32_t id = 0;  // stable while the process lives; keys the backend's texture cache
};

namespace Resources {

void RegisterSprite(const std::string& path, SpriteDef def);
// The sprite at the path, or nullptr (logged once per path).
const Sprite* GetSprite(const std::string& path);
bool HasSprite(const std::string& path);
size_t SpriteCount();
void ForEachSprite(const std::function<void(const Sprite&)>& fn);

using TemplateBuilder = std::function<void(Object& root)>;
// A template fills a freshly created root object (named after the last path component).
void RegisterTemplate(const std::string& path, TemplateBuilder builder);
bool HasTemplate(const std::string& path);
// Builds the template under the parent (or as a scene root). A missing template gives an
// empty object with the same name, and a logged error.
Object* Instantiate(const std::string& path, Object* parent = nullptr);

// The assets folder (levels, sounds, fonts). Set by the application at start-up.
void SetAssetsFolder(const std::string& folder);
const std::string& AssetsFolder();
// Reads "Levels/3_1" as <assets>/Levels/3_1.txt (a path with an extension is taken as it is).
std::optional<std::string> LoadText(const std::string& resourcePath);
std::string ResolveAssetPath(const std::string& relative);

}  // namespace Resources
}  // namespace eng
