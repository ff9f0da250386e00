#include "board/LevelLoader.h"

#include "board/Game.h"
#include "board/MatchSetup.h"
#include "engine/render/Resources.h"
#include "engine/services/Files.h"

namespace game {

std::string LevelLoader::LevelNameOf(const std::string& nameOrPath) { return game::LevelNameOf(nameOrPath); }

rules::LevelResult LevelLoader::Read(const std::string& nameOrPath) {
    // A name with a slash or an extension that names anything on disk is read from there (a folder,
    // a FIFO or a broken link is told as what it is); anything else is a level name under "Levels/".
    bool looksLikePath = nameOrPath.find('/') != std::string::npos || nameOrPath.find('.') != std::string::npos;
    if (looksLikePath && eng::EntryExists(nameOrPath)) return rules::LoadLevelFile(nameOrPath, nameOrPath);
    std::string resource = "Levels/" + nameOrPath;
    auto text = eng::Resources::LoadText(resource);
    if (!text) {
        rules::LevelResult r;
        r.error = rules::LevelError{resource, 0, "", "", "level file not found"};
        return r;
    }
    return rules::ParseLevelText(*text, resource);
}

std::optional<rules::LevelError> LevelLoader::LoadLevel(Game* gameScript, const std::string& strLevelFilename) {
    m_GameScript = gameScript;
    rules::LevelResult r = Read(strLevelFilename);
    if (r.error) return r.error;
    m_level = std::move(r.level);
    Game& g = *gameScript;
    // The rules build the board's data once; the creation calls below give it its pictures.
    g.m_board = rules::BuildBoard(m_level);
    using K = rules::RecordKeyword;
    for (const rules::LevelRecord& rec : m_level.records) {
        auto I = [&](const char* f) { return rec.Int(f); };
        switch (rec.keyword) {
            case K::GRID_TYPE: g.CreateGrid(I("gridType")); break;
            case K::BULB: g.CreateBulb(I("row"), I("col")); break;
            case K::CHARGE: g.CreateCharge(I("color"), I("row"), I("col")); break;
            case K::NODE: g.CreateNode(I("row"), I("col"), I("redRow"), I("redCol"), I("blueRow"), I("blueCol")); break;
            case K::EMPTY_NODE:
                g.CreateEmptyNode(I("row"), I("col"), I("redRow"), I("redCol"), I("blueRow"), I("blueCol"));
                break;
            default:
                // Every other record belongs to an element family.
                if (ElementFamily* family = g.FamilyFor(rec.keyword)) family->Build(rec);
                break;
        }
    }
    g.CreateBatteries(m_level.batteryColors, m_level.batteryVolts);
    return std::nullopt;
}

}  // namespace game
