/*
 * Keeps sprites and template builders in one process-wide set of tables, filled by the Register
 * calls and read by the lookups. The lookups take no lock, so registration must be over before
 * several threads read. GetSprite and Instantiate report a missing path through one helper that
 * remembers what it has told. Text files are not cached: the path is completed, joined to the
 * assets folder and read afresh on each call.
 */
#include "engine/render/Resources.h"

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng::Resources {
namespace {

struct Tables {
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
    std::map<std::string, TemplateBuilder> templates;
    std::set<std::string> reported;
    std::string assets = "assets";
    uint32_t nextId = 1;
};

Tables& T() {
    static Tables t;
    return t;
}

void ReportMissing(const std::string& kind, const std::string& path) {
    // Boards play on several threads in the level tools; each missing resource is told once.
    static std::mutex mutex;
    // The lock guards the reported set. The kind in the key lets a sprite and a template of the
    // same path each be told.
    std::lock_guard<std::mutex> lock(mutex);
    if (T().reported.insert(kind + ":" + path).second) LogError("missing " + kind + " \"" + path + "\"");
}

}  // namespace

void RegisterSprite(const std::string& path, SpriteDef def) {
    auto& slot = T().sprites[path];
    // A path registered again keeps its Sprite and its id and only has the contents replaced, so
    // pointers handed out by GetSprite stay valid.
    if (!slot) {
        slot = std::make_unique<Sprite>();
        slot->id = T().nextId++;
    }
    slot->path = path;
    slot->def = std::move(def);
}

const Sprite* GetSprite(const std::string& path) {
    auto it = T().sprites.find(path);
    if (it == T().sprites.end()) {
        ReportMissing("sprite", path);
        return nullptr;
    }
    return it->second.get();
}

bool HasSprite(const std::string& path) { return T().sprites.count(path) > 0; }
size_t SpriteCount() { return T().sprites.size(); }
void ForEachSprite(const std::function<void(const Sprite&)>& fn) {
    for (auto& [k, v] : T().sprites) fn(*v);
}

void RegisterTemplate(const std::string& path, TemplateBuilder builder) { T().templates[path] = std::move(builder); }
bool HasTemplate(const std::string& path) { return T().templates.count(path) > 0; }

Object* Instantiate(const std::string& path, Object* parent) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name; "UI/Button" gives
    // "Button".
    std::string name = path.substr(path.find_last_of('/') + 1);
    Object* obj = World::Get().CreateObject(name, parent);
    auto it = T().templates.find(path);
    if (it == T().templates.end()) {
        ReportMissing("template", path);
        return obj;
    }
    it->second(*obj);
    return obj;
}

void SetAssetsFolder(const std::string& folder) { T().assets = folder; }
const std::string& AssetsFolder() { return T().assets; }

std::string ResolveAssetPath(const std::string& relative) {
    if (!relative.empty() && relative[0] == '/') return relative;
    return T().assets + "/" + relative;
}

std::optional<std::string> LoadText(const std::string& resourcePath) {
    // Resource paths name files inside the assets folder only.
    if (resourcePath.find("..") != std::string::npos || resourcePath.find('\0') != std::string::npos) {
        LogError("refused resource path \"" + resourcePath + "\"");
        return std::nullopt;
    }
    std::string rel = resourcePath;
    size_t slash = rel.find_last_of('/');
    size_t dot = rel.find_last_of('.');
    // A dot before the last slash belongs to a folder: "v1.2/map" becomes "v1.2/map.txt", while
    // "map.json" stays.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) rel += ".txt";
    std::ifstream in(ResolveAssetPath(rel), std::ios::binary);
    // A file that cannot be opened gives nullopt without a log; an empty one gives an empty
    // string.
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace eng::Resources
