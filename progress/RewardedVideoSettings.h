#pragma once
// Settings of the build for the outside services: the game's identifier at the advertisement
// service and the address of the game's store page (opened by the rate prompt). Each can be
// replaced at run time by an environment variable; an unset or empty variable keeps the default.
#include <cstdlib>
#include <string>

namespace game::settings {

inline constexpr const char* ADS_GAME_ID_VARIABLE = "VOLTINA_ADS_GAME_ID";
inline constexpr const char* ADS_GAME_ID_DEFAULT = "voltina-rewarded";

inline constexpr const char* STORE_URL_VARIABLE = "VOLTINA_STORE_URL";
inline constexpr const char* STORE_URL_DEFAULT = "https://voltina.game/store";

// "off" (any letter case) switches the advertisement service off, as on a device without it.
inline constexpr const char* ADS_SWITCH_VARIABLE = "VOLTINA_ADS";

inline std::string FromEnvironment(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    return value && *value ? std::string(value) : std::string(fallback);
}

inline std::string AdsGameId() { return FromEnvironment(ADS_GAME_ID_VARIABLE, ADS_GAME_ID_DEFAULT); }
inline std::string StoreUrl() { return FromEnvironment(STORE_URL_VARIABLE, STORE_URL_DEFAULT); }

}  // namespace game::settings
