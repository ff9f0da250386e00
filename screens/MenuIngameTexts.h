/*
 * Keeps one copy of the in-game strings per thread and hands out a reference to it, so strings are
 * copied only when the localisation revision or the manager behind Loc() has changed. Most fields
 * come from that manager, the two level strings from LocWords(). The copy is rewritten in place: a
 * reference kept across a language change shows the new words only after IngameTexts() runs again
 * on that thread.
 */
#pragma once
// The texts of the in-game screen, under the names of the text table's fields, as the scene's
// localisation manager holds them now.
#include <string>

#include "localisation/LocalisationManager.h"
#include "localisation/Words.h"

namespace game {

// The English defaults last until IngameTexts() overwrites them. A new field needs its own copy
// line there, or it stays English in all languages.
struct MenuIngameTexts {
    std::string m_strWatchVideo = "Watch a video ad to continue the game.";
    std::string m_strDeathString = "Oops..the string got too long!";
    std::string m_strDeathInsulator = "Oops..you touched an insulator!";
    std::string m_strDeathLone = "Oops..a lone charge caught you!";
    std::string m_strVideoHints = "Watch a video ad to equip a hint";
    std::string m_strVideoCharge = "Watch a video ad to equip a battery charge";
    std::string m_strNoNetworkAds = "No network or ads found";
    std::string m_strHints = "Hints";
    std::string m_strCharge = "Charge";
    std::string m_strFree = "Free";
    std::string m_strRateHeader = "Did you like VOLTINA! ?";
    std::string m_strRateDesc = "Please rate our game, It helps us serve you better";
    std::string m_strGameLost = "Game Lost";
    std::string m_strObjective1 = "Collect 3 golden stars";
    std::string m_strObjective2 = "Collect 3 colored stars";
    std::string m_strObjective3 = "Collect all stars in time";
    std::string m_strLevelFormat = "Level {0}";
    std::string m_strLevelUnavailable = "Level unavailable";
    static const MenuIngameTexts& Current();
};

// The texts to show now, read again after every change of language.
inline const MenuIngameTexts& IngameTexts() {
    thread_local MenuIngameTexts texts;
    thread_local int seen = -1;
    // Null never equals the address of a real manager, so the first call on a thread copies the
    // strings whatever the revision is.
    thread_local const LocalisationManager* from = nullptr;
    const LocalisationManager& t = Loc();
    // The address is compared too, because Loc() may return another manager while the shared
    // revision number stays the same.
    if (seen == LocalisationManager::Revision() && from == &t) return texts;
    seen = LocalisationManager::Revision();
    from = &t;
    texts.m_strWatchVideo = t.m_strWatchVideo;
    texts.m_strDeathString = t.m_strDeathString;
    texts.m_strDeathInsulator = t.m_strDeathInsulator;
    texts.m_strDeathLone = t.m_strDeathLone;
    texts.m_strVideoHints = t.m_strVideoHints;
    texts.m_strVideoCharge = t.m_strVideoCharge;
    texts.m_strNoNetworkAds = t.m_strNoNetworkAds;
    texts.m_strHints = t.m_strHints;
    texts.m_strCharge = t.m_strCharge;
    texts.m_strFree = t.m_strFree;
    texts.m_strRateHeader = t.m_strRateHeader;
    texts.m_strRateDesc = t.m_strRateDesc;
    texts.m_strGameLost = t.m_strGameLost;
    texts.m_strObjective1 = t.m_strObjective1;
    texts.m_strObjective2 = t.m_strObjective2;
    texts.m_strObjective3 = t.m_strObjective3;
    texts.m_strLevelFormat = LocWords().m_strLevelFormat;
    texts.m_strLevelUnavailable = LocWords().m_strLevelUnavailable;
    return texts;
}

inline const MenuIngameTexts& MenuIngameTexts::Current() { return IngameTexts(); }

}  // namespace game
