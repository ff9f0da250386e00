#pragma once
// The columns of the text table, one per language, each in the order of LocalisationManager::Fields().
#include <array>

#include "localisation/LocalisationManager.h"

namespace game::loc {

extern const std::array<const char*, LocalisationManager::TEXT_COUNT> kEnglish;
extern const std::array<const char*, LocalisationManager::TEXT_COUNT> kGerman;
extern const std::array<const char*, LocalisationManager::TEXT_COUNT> kFrench;
extern const std::array<const char*, LocalisationManager::TEXT_COUNT> kSpanish;
extern const std::array<const char*, LocalisationManager::TEXT_COUNT> kRussian;
extern const std::array<const char*, LocalisationManager::TEXT_COUNT> kJapanese;
extern const std::array<const char*, LocalisationManager::TEXT_COUNT> kChineseSimplified;

}  // namespace game::loc
