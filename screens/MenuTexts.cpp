/*
 * Supplies the menu scene's texts as one struct per language, copied field by field from a text
 * table and its words. Requests for a fixed language read a set built once for all seven
 * languages. Requests for the shown language read a per-thread copy, refilled when the language or
 * the manager changes. Numbered texts and tips are looked up on top of these two.
 */
#include "screens/MenuTexts.h"

#include <array>

#include "localisation/LocalisationManager.h"
#include "localisation/Words.h"
#include "progress/Tips.h"

namespace game {

namespace {

MenuTexts From(const LocalisationManager& t, const Words& w) {
    MenuTexts m;
    m.m_strSettings = t.m_strSettings;
    m.m_strCredits = t.m_strCredits;
    m.m_strReset = t.m_strReset;
    m.m_strResetGame = t.m_strResetGame;
    m.m_strLoseProgress = t.m_strLoseProgress;
    m.m_strGameReset = t.m_strGameReset;
    m.m_strLevelFormat = w.m_strLevelFormat;
    m.m_strPopupQuitGame = t.m_strPopupQuitGame;
    m.m_strPopupTutComplete = t.m_strPopupTutComplete;
    m.m_strPopupUniteCouple = t.m_strPopupUniteCouple;
    m.m_strPopupNewLocation = t.m_strPopupNewLocation;
    m.m_strPopupFinishLevels = t.m_strPopupFinishLevels;
    m.m_strPopupMoreLevels = t.m_strPopupMoreLevels;
    m.m_strPopupMoreCoins = w.m_strPopupMoreCoins;
    m.m_strPopupUnlockLevels = w.m_strPopupUnlockLevels;
    m.m_strPopupPhotoAchieve = t.m_strPopupPhotoAchieve;
    m.m_strPopupSpinsCollected = t.m_strPopupSpinsCollected;
    m.m_strPlay = w.m_strPlay;
    m.m_strStore = w.m_strStore;
    m.m_strStoreSoon = w.m_strStoreSoon;
    m.m_strYes = w.m_strYes;
    m.m_strNo = w.m_strNo;
    return m;
}

}  // namespace

const MenuTexts& MenuTexts::Of(int language) {
    // Built on the first call, and only once even with several threads, since it is a
    // function-local static. References into it stay valid until the program ends.
    static const std::array<MenuTexts, 7> texts = [] {
        std::array<MenuTexts, 7> t{};
        for (int l = 0; l < 7; ++l) {
            LocalisationManager column;
            column.LoadText(l);
            t[static_cast<size_t>(l)] = From(column, Words::Of(l));
        }
        return t;
    }();
    if (language < 0 || language > 6) return texts[0];
    return texts[static_cast<size_t>(language)];
}

const MenuTexts& MenuTexts::Current() {
    thread_local MenuTexts texts;
    thread_local int seen = -1;
    thread_local const LocalisationManager* from = nullptr;
    // Both tests are needed: the revision catches a change of language, the address a different
    // manager at the same revision. A refill rewrites the same object, so references held by
    // callers see the new texts.
    if (seen != LocalisationManager::Revision() || from != &Loc()) {
        texts = From(Loc(), LocWords());
        seen = LocalisationManager::Revision();
        from = &Loc();
    }
    return texts;
}

std::string MenuTexts::Format(const std::string& format, int number) { return Words::Format(format, number); }

std::string MenuTexts::LevelHeading(int level, int language) {
    return Format(language < 0 ? Current().m_strLevelFormat : Of(language).m_strLevelFormat, level);
}

std::string MenuTexts::Tip(const std::string& englishTip) {
    const LocalisationManager& t = Loc();
    const std::string* tips[] = {&t.m_strTipUseSpinwheel, &t.m_strTipCustomUnlock, &t.m_strTipHintSolve,
                                 &t.m_strTipSpinToSpin,   &t.m_strTipTrophy,       &t.m_strTipHiddenPhoto,
                                 &t.m_strTipExtraCharge,  &t.m_strTipSpinCharge};
    // Tips count from 1 and the array from 0, so tip 3 is tips[2]; the array must keep the order
    // of Tips::TipText.
    for (int n = 1; n <= 8; ++n)
        if (Tips::TipText(n) == englishTip) return *tips[n - 1];
    return englishTip;
}

}  // namespace game
