#include "screens/MenuTexts.h"

#include <array>

namespace game {

const MenuTexts& MenuTexts::Of(int language) {
    static const std::array<MenuTexts, 7> texts = [] {
        std::array<MenuTexts, 7> t{};
        const char* settings[] = {"Settings", "Einstellungen", "Paramètres", "Ajustes", "Настройки", "設定", "设置"};
        const char* credits[] = {"Credits", "Abspann", "Crédits", "Créditos", "Титры", "クレジット", "鸣谢"};
        const char* reset[] = {"Reset", "Zurücksetzen", "Réinitialiser", "Reiniciar", "Сброс", "リセット", "重置"};
        for (size_t i = 0; i < t.size(); ++i) {
            t[i].m_strSettings = settings[i];
            t[i].m_strCredits = credits[i];
            t[i].m_strReset = reset[i];
        }
        return t;
    }();
    if (language < 0 || language > 6) return texts[0];
    return texts[static_cast<size_t>(language)];
}

std::string MenuTexts::Format(const std::string& format, int number) {
    std::string out = format;
    const size_t at = out.find("{0}");
    if (at == std::string::npos) return out;
    return out.replace(at, 3, std::to_string(number));
}

std::string MenuTexts::LevelHeading(int level, int language) { return Format(Of(language).m_strLevelFormat, level); }

}  // namespace game
