// The Russian column of the text table.
#include "localisation/Columns.h"

namespace game::loc {

// Supplies the 81 Russian texts that LocalisationManager copies into its string fields when
// language 4 is loaded. Matching is by position alone: entry 0, "Настройки", goes to
// m_strSettings, and entry 7, "Уровень", to m_strLevel, which the menu extends to labels such as
// "Уровень 5". The names above the entries are only a reading aid, so an inserted, dropped or
// swapped entry puts later texts in the wrong fields. A short list would still build and leave
// null pointers at the end, which must not reach the std::string assignment. Note that the title
// of location 7 comes before those of 5 and 6.
const std::array<const char*, LocalisationManager::TEXT_COUNT> kRussian = {
    // m_strSettings
    "Настройки",
    // m_strCredits
    "Титры",
    // m_strReset
    "Сброс",
    // m_strResetGame
    "Сбросить игру?",
    // m_strLoseProgress
    "Весь прогресс будет потерян!",
    // m_strGameReset
    "Игра сброшена",
    // m_strCustomisation
    "Внешний вид",
    // m_strLevel
    "Уровень",
    // m_strHairstyle
    "Причёска",
    // m_strEyewear
    "Очки",
    // m_strCostume
    "Костюм",
    // m_strRestore
    "Вернуть",
    // m_strLoc1Title
    "Домоседы",
    // m_strLoc2Title
    "Озорные повара",
    // m_strLoc3Title
    "Милые гости",
    // m_strLoc4Title
    "Юные брызгуны",
    // m_strTut1TapBattery
    "Нажмите на «батарею», чтобы сдвинуть «заряд»",
    // m_strTut2TapBattery
    "Нажмите на батарею, чтобы увидеть зону её влияния",
    // m_strObjective1
    "3 золотые звезды",
    // m_strObjective2
    "3 цветные звезды",
    // m_strObjective3
    "Все звёзды вовремя",
    // m_strGameLost
    "Вы проиграли",
    // m_strPopupQuitGame
    "Вы уверены, что хотите выйти из игры?",
    // m_strPopupTutComplete
    "Поздравляем! Вы успешно прошли обучение",
    // m_strPopupUniteCouple
    "Теперь распутайте пару и соедините их!",
    // m_strPopupNewLocation
    "Доступно новое место!",
    // m_strPopupFinishLevels
    "Чтобы открыть это место, пройдите все предыдущие уровни",
    // m_strPopupMoreLevels
    "Чтобы открыть этот предмет, нужно пройти больше уровней!",
    // m_strPopupPhotoAchieve
    "Поздравляем! Вы нашли фотографию и получили достижение",
    // m_strPopupSpinsCollected
    "Вращения получены. Крутите колесо в любое время!",
    // m_strTipUseSpinwheel
    "Крутите колесо, чтобы получить подсказки",
    // m_strTipCustomUnlock
    "Причёски, очки и костюмы открываются с уровнями",
    // m_strTipHintSolve
    "Подсказка решит головоломку без потери жизни",
    // m_strTipSpinToSpin
    "Крутите колесо, чтобы получить больше вращений",
    // m_strTipTrophy
    "Пройдите 3 режима на 3 звезды и получите трофей",
    // m_strTipHiddenPhoto
    "Соберите спрятанные фото, чтобы получить достижение",
    // m_strTipExtraCharge
    "Дополнительный заряд оживит разряженную батарею",
    // m_strTipSpinCharge
    "Крутите колесо, чтобы получить заряды батареи",
    // m_strTimeToNextSpin
    "До следующего вращения",
    // m_strUnderConstruction
    "В разработке",
    // m_strWatchVideo
    "Посмотрите видео, чтобы продолжить игру.",
    // m_strDeathString
    "Ой... нить стала слишком длинной!",
    // m_strDeathInsulator
    "Ой... вы задели изолятор!",
    // m_strDeathLone
    "Ой... вас поймал одинокий заряд!",
    // m_strVideoHints
    "Видео в обмен на подсказку",
    // m_strVideoCharge
    "Видео в обмен на заряд батареи",
    // m_strRateHeader
    "Did you like VOLTINA! ?",
    // m_strRateDesc
    "Оцените игру — это поможет нам стать лучше",
    // m_strTutAttractTitle
    "ЗАКОН ПРИТЯЖЕНИЯ",
    // m_strTutAttractDesc
    "ПРОТИВОПОЛОЖНОСТИ ПРИТЯГИВАЮТСЯ",
    // m_strTutRepelTitle
    "ЗАКОН ОТТАЛКИВАНИЯ",
    // m_strTutRepelDesc
    "ОДИНАКОВЫЕ ОТТАЛКИВАЮТСЯ",
    // m_strTutRegion
    "У БАТАРЕЙ ЕСТЬ ЗОНА ВЛИЯНИЯ",
    // m_strTutInsulator
    "ИЗБЕГАЙТЕ ИЗОЛЯТОРА",
    // m_strTutBattery
    "БАТАРЕЯ С ОГРАНИЧЕННЫМ ЧИСЛОМ НАЖАТИЙ",
    // m_strTutConductor
    "ПРОВОДНИК УСКОРЯЕТ ЗАРЯДЫ",
    // m_strTutSemiconductor
    "ПОЛУПРОВОДНИК ЗАМЕДЛЯЕТ ЗАРЯДЫ",
    // m_strTutLonecharges
    "ОДИНОКИЕ ЗАРЯДЫ ПРИТЯГИВАЮТ И ОТТАЛКИВАЮТ ЗАРЯДЫ",
    // m_strTutCage
    "НАЖМИТЕ КНОПКУ, ЧТОБЫ ОСВОБОДИТЬ ЗАРЯД",
    // m_strHints
    "Подсказки",
    // m_strCharge
    "Заряд",
    // m_strFree
    "Бесплатно",
    // m_strNoNetworkAds
    "Нет сети или рекламы",
    // m_strLoc7Title
    "Сладкие сони",
    // m_strLoc5Title
    "Милые миньоны",
    // m_strLoc6Title
    "Хитрые учёные",
    // m_strRedPositive
    "Красный (+)",
    // m_strBlueNegative
    "Синий (-)",
    // m_strGameGoal
    "Это КРАСНЫЕ (положительные) и СИНИЕ (отрицательные) заряды. Помогите им добраться до лампочки",
    // m_strBatteryMoveCharge
    "<color=#ffff00ff>БАТАРЕИ</color> помогут вам сдвинуть заряды к лампочке",
    // m_strTapContinue
    "НАЖМИТЕ, ЧТОБЫ ПРОДОЛЖИТЬ",
    // m_strTrickyPart
    "<color=#ffff00ff>А ТЕПЕРЬ САМОЕ ХИТРОЕ</color>\n\nБатарея и заряд ОДНОГО ЦВЕТА отталкиваются\n\nБатарея и заряд "
    "РАЗНЫХ ЦВЕТОВ притягиваются",
    // m_strLetsTryLawAttraction
    "<color=#ffff00ff>ПОПРОБУЕМ\n\nЗАКОН ПРИТЯЖЕНИЯ</color>",
    // m_strTapBlueAttractRed
    " Нажмите на <color=#ffff00ff>СИНЮЮ БАТАРЕЮ</color>, чтобы ПРИТЯНУТЬ КРАСНЫЙ ЗАРЯД",
    // m_strAttract
    "ПРИТЯЖЕНИЕ",
    // m_strTapRedAttractBlue
    " Нажмите на <color=#ffff00ff>КРАСНУЮ БАТАРЕЮ</color>, чтобы ПРИТЯНУТЬ СИНИЙ ЗАРЯД",
    // m_strRepel
    "ОТТАЛКИВАНИЕ",
    // m_strLetsTryLawRepulsion
    "<color=#ffff00ff>ПОПРОБУЕМ\n\nЗАКОН ОТТАЛКИВАНИЯ</color>",
    // m_strTapRedRepelRed
    " Нажмите на <color=#ffff00ff>КРАСНУЮ БАТАРЕЮ</color>, чтобы ОТТОЛКНУТЬ КРАСНЫЙ ЗАРЯД",
    // m_strTapBlueRepelBlue
    " Нажмите на <color=#ffff00ff>СИНЮЮ БАТАРЕЮ</color>, чтобы ОТТОЛКНУТЬ СИНИЙ ЗАРЯД",
    // m_strNewTut2
    "Это <color=#ffff00ff>ЗОНА</color>, в которой эти батареи влияют на эти заряды.",
};

}  // namespace game::loc
