#pragma once
// The texts of the prize wheels, the store and the photographs screen, under the names of the
// text table's fields, as the scene's localisation manager holds them now.
#include <string>

#include "localisation/LocalisationManager.h"
#include "localisation/Words.h"

namespace game {

struct RewardTexts {
    std::string m_strTimeToNextSpin = "Time to next spin";
    std::string m_strSpin = "Spin";
    std::string m_strSpinWheel = "Spin the wheel";
    std::string m_strDailyReward = "Daily reward";
    std::string m_strLevel = "Level";
    std::string m_strFree = "Free";
    std::string m_strHairstyle = "Hair";
    std::string m_strEyewear = "Eyewear";
    std::string m_strCostume = "Costume";
    std::string m_strRestore = "Restore";
    std::string m_strPhotographs = "Photographs";
    std::string m_strNoReward = "No luck!";

    static const RewardTexts& English() {
        static const RewardTexts t;
        return t;
    }
    // The texts to show now, read again after every change of language.
    static const RewardTexts& Current() {
        thread_local RewardTexts texts;
        thread_local int seen = -1;
        thread_local const LocalisationManager* from = nullptr;
        const LocalisationManager& t = Loc();
        if (seen == LocalisationManager::Revision() && from == &t) return texts;
        seen = LocalisationManager::Revision();
        from = &t;
        const Words& w = LocWords();
        texts.m_strTimeToNextSpin = t.m_strTimeToNextSpin;
        texts.m_strSpin = w.m_strSpin;
        texts.m_strSpinWheel = w.m_strSpinWheel;
        texts.m_strDailyReward = w.m_strDailyReward;
        texts.m_strLevel = t.m_strLevel;
        texts.m_strFree = t.m_strFree;
        texts.m_strHairstyle = w.m_strHair;
        texts.m_strEyewear = t.m_strEyewear;
        texts.m_strCostume = t.m_strCostume;
        texts.m_strRestore = t.m_strRestore;
        texts.m_strPhotographs = w.m_strPhotographs;
        texts.m_strNoReward = w.m_strNoReward;
        return texts;
    }
};

}  // namespace game
