// The words of the seven languages, in the order of their fields.
#include "localisation/Words.h"

#include <array>

#include "localisation/LocalisationManager.h"

namespace game {

// An index into this table is also the row index into kTranslated and kFieldNames, so the three
// must keep the same order. Swapping the first two entries here alone would put the store's word
// into m_strPlay for languages 1 to 6, while English stayed right because it comes from the field
// defaults.
const Words::Field Words::kFields[Words::COUNT] = {
    &Words::m_strPlay,
    &Words::m_strStore,
    &Words::m_strStoreSoon,
    &Words::m_strYes,
    &Words::m_strNo,
    &Words::m_strOk,
    &Words::m_strLevelFormat,
    &Words::m_strPopupMoreCoins,
    &Words::m_strPopupUnlockLevels,
    &Words::m_strSpin,
    &Words::m_strSpinWheel,
    &Words::m_strDailyReward,
    &Words::m_strPhotographs,
    &Words::m_strNoReward,
    &Words::m_strHair,
    &Words::m_strLevelUnavailable,
    &Words::m_strLanguage,
    &Words::m_strTimeUp,
    &Words::m_strAchievements,
    &Words::m_strLoading,
    &Words::m_strTutorial,
};

// kFieldNames[f] is the name of the field kFields[f] points to. A name left out at the end would
// still compile and leave a null pointer in the last place, so a new field needs its line here as
// well as a higher COUNT.
const char* const Words::kFieldNames[Words::COUNT] = {
    "m_strPlay",
    "m_strStore",
    "m_strStoreSoon",
    "m_strYes",
    "m_strNo",
    "m_strOk",
    "m_strLevelFormat",
    "m_strPopupMoreCoins",
    "m_strPopupUnlockLevels",
    "m_strSpin",
    "m_strSpinWheel",
    "m_strDailyReward",
    "m_strPhotographs",
    "m_strNoReward",
    "m_strHair",
    "m_strLevelUnavailable",
    "m_strLanguage",
    "m_strTimeUp",
    "m_strAchievements",
    "m_strLoading",
    "m_strTutorial",
};

namespace {

// German, French, Spanish, Russian, Japanese and simplified Chinese, one row per field.
const char* const kTranslated[Words::COUNT][6] = {
    {"Spielen", "Jouer", "Jugar", "Играть", "プレイ", "开始"},      // m_strPlay
    {"Shop", "Boutique", "Tienda", "Магазин", "ショップ", "商店"},  // m_strStore
    {"Neue Outfits für das Paar sind unterwegs", "De nouvelles tenues pour le couple arrivent bientôt",
     "Nuevos atuendos para la pareja están en camino", "Новые наряды для пары уже в пути",
     "カップルの新しい衣装をお楽しみに", "情侣的新服装即将推出"},                      // m_strStoreSoon
    {"Ja", "Oui", "Sí", "Да", "はい", "是"},                                           // m_strYes
    {"Nein", "Non", "No", "Нет", "いいえ", "否"},                                      // m_strNo
    {"OK", "OK", "OK", "ОК", "OK", "确定"},                                            // m_strOk
    {"Level {0}", "Niveau {0}", "Nivel {0}", "Уровень {0}", "レベル {0}", "第{0}关"},  // m_strLevelFormat
    {"Du brauchst {0} Münzen, um diese Level freizuschalten", "Il vous faut {0} pièces pour débloquer ces niveaux",
     "Necesitas {0} monedas para desbloquear estos niveles", "Нужно {0} монет, чтобы открыть эти уровни",
     "これらのレベルを解放するには{0}コインが必要です", "需要{0}枚金币才能解锁这些关卡"},  // m_strPopupMoreCoins
    {"Möchtest du die Level für {0} Münzen freischalten?", "Voulez-vous débloquer les niveaux pour {0} pièces ?",
     "¿Quieres desbloquear los niveles por {0} monedas?", "Открыть уровни за {0} монет?",
     "{0}コインでレベルを解放しますか？", "要花费{0}枚金币解锁关卡吗？"},  // m_strPopupUnlockLevels
    {"Drehen", "Tourner", "Girar", "Крутить", "回す", "转动"},             // m_strSpin
    {"Dreh am Rad", "Tournez la roue", "Gira la ruleta", "Крутите колесо", "ルーレットを回そう",
     "转动转盘"},  // m_strSpinWheel
    {"Tagesbonus", "Bonus du jour", "Premio diario", "Ежедневная награда", "デイリーボーナス",
     "每日奖励"},                                                                               // m_strDailyReward
    {"Fotos", "Photos", "Fotos", "Фотографии", "写真", "照片"},                                 // m_strPhotographs
    {"Kein Glück!", "Pas de chance !", "¡Sin suerte!", "Не повезло!", "残念！", "运气不佳！"},  // m_strNoReward
    {"Haare", "Coiffure", "Pelo", "Волосы", "髪型", "发型"},                                    // m_strHair
    {"Level nicht verfügbar", "Niveau indisponible", "Nivel no disponible", "Уровень недоступен",
     "レベルを利用できません", "关卡不可用"},                 // m_strLevelUnavailable
    {"Sprache", "Langue", "Idioma", "Язык", "言語", "语言"},  // m_strLanguage
    {"ZEIT UM!", "TEMPS ÉCOULÉ !", "¡SE ACABÓ EL TIEMPO!", "ВРЕМЯ ВЫШЛО!", "タイムアップ！",
     "时间到！"},                                                                          // m_strTimeUp
    {"Erfolge", "Succès", "Logros", "Достижения", "実績", "成就"},                         // m_strAchievements
    {"Lädt...", "Chargement...", "Cargando...", "Загрузка...", "読み込み中…", "加载中…"},  // m_strLoading
    {"Tutorial", "Tutoriel", "Tutorial", "Обучение", "チュートリアル", "教程"},            // m_strTutorial
};

}  // namespace

// The whole table is built on the first call, and later calls only pick an entry. The returned
// reference points into that static table, so callers may keep it without copying.
const Words& Words::Of(int language) {
    // A function-local static is initialised once even when several threads arrive together, and
    // being const it can then be read from all of them.
    static const std::array<Words, 7> words = [] {
        // Each entry starts with the English defaults of the struct, which is why entry 0 is
        // already complete.
        std::array<Words, 7> w{};
        // Language 0 has no column in kTranslated, so language l reads column l - 1: German, 1,
        // reads column 0 and Chinese, 6, reads column 5.
        for (size_t l = 1; l < w.size(); ++l)
            for (int f = 0; f < COUNT; ++f) w[l].*kFields[f] = kTranslated[f][l - 1];
        return w;
    }();
    // The range is tested while the number is still signed, since -1 cast to size_t would become a
    // huge index.
    if (language < 0 || language > 6) return words[0];
    return words[static_cast<size_t>(language)];
}

// Works on a copy, so the format held in the shared table stays intact. "Level {0}" with 12 finds
// the mark at 6 and gives "Level 12". Only the first mark is replaced.
std::string Words::Format(const std::string& format, int number) {
    std::string out = format;
    const size_t at = out.find("{0}");
    // A text without the mark comes back as it is; passing npos on to replace would throw
    // std::out_of_range.
    if (at == std::string::npos) return out;
    return out.replace(at, 3, std::to_string(number));
}

// The language is looked up at each call, so a reference kept across a change of language still
// shows the former one's words.
const Words& LocWords() { return Words::Of(LocLanguage()); }

}  // namespace game
