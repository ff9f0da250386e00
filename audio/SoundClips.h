/*
 * Holds the resource paths that the two players copy into their clip fields or hand to AddSource
 * when they build their sources. Since the constants are inline constexpr, the files that include
 * this header share one definition of each. A path is plain text to the compiler, so a misspelt
 * one is not caught at build time. The charge voices are arrays because one is drawn at random;
 * the other clips are single names.
 */
#pragma once
// Resource paths of the game's sound clips ("Sounds/x" is the file assets/Sounds/x.ogg).
// The clips are made by tools/sfx; a name added here needs a clip of the same name there.
#include <array>

namespace game::sounds {

// ---- charge voices (both scenes) --------------------------------------------------------------
inline constexpr std::array<const char*, 3> MALE_VOICES = {"Sounds/voice_male_1", "Sounds/voice_male_2",
                                                           "Sounds/voice_male_3"};
// The size must match TOTAL_FEMALE_CHARGE_VOICE, as AssignChargeVoices copies that many entries by
// index; the male array follows the same rule. Removing a name but leaving the size at 3 would
// leave a null pointer, which must not be assigned to a std::string.
inline constexpr std::array<const char*, 3> FEMALE_VOICES = {"Sounds/voice_female_1", "Sounds/voice_female_2",
                                                             "Sounds/voice_female_3"};

// ---- shared effects ---------------------------------------------------------------------------
inline constexpr const char* BTN_CLICK = "Sounds/btn_click";
inline constexpr const char* CURTAIN_SLIDE = "Sounds/curtain_slide";
// Both scenes play this clip: the level as collectable type 3, the menu through PlayMemento.
inline constexpr const char* COLLECTABLE_MEMENTO = "Sounds/collectable_memento";

// ---- the board --------------------------------------------------------------------------------
inline constexpr const char* CHARGE_EXPLODE = "Sounds/charge_explode";
inline constexpr const char* BATTERY_DIE = "Sounds/battery_die";
inline constexpr const char* BATTERY_REVIVE = "Sounds/battery_revive";
inline constexpr const char* BATTERY_TAP = "Sounds/battery_tap";
// Given to a looping source, so it repeats until that source is stopped.
inline constexpr const char* BATTERY_CHARGER_LOOP = "Sounds/battery_charger_loop";
inline constexpr const char* INSULATOR_KILL = "Sounds/insulator_kill";
inline constexpr const char* INSULATOR_SURPRISE = "Sounds/insulator_surprise";
inline constexpr const char* INSULATOR_ANGRY = "Sounds/insulator_angry";
inline constexpr const char* INSULATOR_LAUGH = "Sounds/insulator_laugh";
inline constexpr const char* CABLE_BREAK = "Sounds/cable_break";
// Set directly on the cable's looping source; unlike the charger loop, no clip field holds a copy.
inline constexpr const char* CABLE_STRETCH_LOOP = "Sounds/cable_stretch_loop";
inline constexpr const char* CONDUCTOR_TELEPORT = "Sounds/conductor_teleport";
inline constexpr const char* SEMICONDUCTOR_SUCTION = "Sounds/semiconductor_suction";
inline constexpr const char* COLLECTABLE_STAR = "Sounds/collectable_star";
inline constexpr const char* COLLECTABLE_COIN = "Sounds/collectable_coin";
inline constexpr const char* COLLECTABLE_VOLTAGE = "Sounds/collectable_voltage";
// Played by PlayStarEntry; PlayCollectable has no type for it.
inline constexpr const char* COLLECTABLE_STAR_ENTRY = "Sounds/collectable_star_entry";
inline constexpr const char* GAME_WON = "Sounds/game_won";
inline constexpr const char* WIN_TROPHY = "Sounds/win_trophy";
inline constexpr const char* BALLOON_BURST = "Sounds/balloon_burst";
inline constexpr const char* NODE_DISCONNECT = "Sounds/node_disconnect";
inline constexpr const char* LONE_CHARGE_ATTRACT = "Sounds/lone_charge_attract";
inline constexpr const char* LONE_CHARGE_REPEL = "Sounds/lone_charge_repel";
inline constexpr const char* COIN_REWARD = "Sounds/coin_reward";
inline constexpr const char* CAGE_OPEN = "Sounds/cage_open";
inline constexpr const char* LEVEL_ENTRY = "Sounds/level_entry";
inline constexpr const char* PSYCHO_MOVEMENT = "Sounds/psycho_movement";
inline constexpr const char* TIME_UP = "Sounds/time_up";
// One call plays the clip once, so the caller sets the rhythm of the ticks.
inline constexpr const char* TIMER_TICK = "Sounds/timer_tick";
inline constexpr const char* MUSIC_LEVEL = "Sounds/music_level";

// ---- the menu ---------------------------------------------------------------------------------
inline constexpr const char* SPIN_WHEEL = "Sounds/spin_wheel";
inline constexpr const char* BTN_SPIN_CLICK = "Sounds/btn_spin_click";
inline constexpr const char* POPUP_WINDOW = "Sounds/popup_window";
inline constexpr const char* LEVEL_UNLOCK = "Sounds/level_unlock";
inline constexpr const char* LOCATION_UNLOCK = "Sounds/location_unlock";
inline constexpr const char* SPIN_WHEEL_COIN = "Sounds/spin_wheel_coin";
inline constexpr const char* SPIN_WHEEL_VOLTAGE = "Sounds/spin_wheel_voltage";
inline constexpr const char* SPIN_WHEEL_ENTRY = "Sounds/spin_wheel_entry";
inline constexpr const char* SPIN_WHEEL_NO_REWARD = "Sounds/spin_wheel_no_reward";
// Its fade lasts about 1 s, against about 0.71 s for the level music, as the players' rates are 1
// and 1.4 per second.
inline constexpr const char* MUSIC_MENU = "Sounds/music_menu";

}  // namespace game::sounds
