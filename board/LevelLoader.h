#pragma once
// Reads a level file and calls the board's creation operations record by record, in file order.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "rules/LevelFile.h"

namespace game {

class Game;

class LevelLoader : public eng::Behaviour {
public:
    static LevelLoader* GetInstance() { return s_instance; }
    inline static const std::string m_strDirLevels = "Assets/Resources/Levels";
    Game* m_GameScript = nullptr;

    void Awake() override { s_instance = this; }
    void OnDestroy() override {
        if (s_instance == this) s_instance = nullptr;
    }
    // Builds the level into the board; on a file that cannot be built nothing is created and the
    // returned error names the file, line, record and field.
    std::optional<rules::LevelError> LoadLevel(Game* gameScript, const std::string& strLevelFilename);
    const rules::LevelData& level() const { return m_level; }

    // Reads "3_1" from "Levels/3_1" or a file path ("fixtures/12_1.txt" reads as level 12_1).
    static rules::LevelResult Read(const std::string& nameOrPath);
    static std::string LevelNameOf(const std::string& nameOrPath);

private:
    inline static thread_local LevelLoader* s_instance = nullptr;
    rules::LevelData m_level;
};

}  // namespace game
