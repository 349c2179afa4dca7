/*
 * Names the keys under which tuning values are looked up, as compile-time constants with no state.
 * The string is what gets matched, not the member's name, and a key is found only if
 * RemoteConfigDict holds it. The value's type is not recorded here: it comes from the entry in
 * RemoteConfigList, so a caller must pick the getter that fits, such as GetInt for INT, or it gets
 * 0, false or empty text.
 */
#pragma once

namespace Reelmoor {

// The game's keys on the remote-configuration service. It reads ads_break, inter_capping and is_show_banner.
struct RemoteConfigParameters {
    static constexpr const char* glimerfold_level_data = "glimmerfold_level_data";
    static constexpr const char* ads_break = "ads_break";
    static constexpr const char* is_scorvelrun_first_selection = "is_scorvelrun_first_selection";
    static constexpr const char* unlock_mode_game_gold = "unlock_mode_game_gold";
    static constexpr const char* is_show_banner = "is_show_banner";
    static constexpr const char* is_show_bonus_item = "is_show_bonus_item";
    static constexpr const char* inter_start_level = "inter_start_level";
    static constexpr const char* inter_capping = "inter_capping";
    static constexpr const char* is_direction_fenwhistle_on = "is_direction_fenwhistle_on";
    static constexpr const char* is_show_booster = "is_show_booster";
    static constexpr const char* game_mode_unlock = "game_mode_unlock";
    static constexpr const char* is_turn_off_mode = "is_turn_off_mode";
    static constexpr const char* inter_after_reward_time = "inter_after_reward_time";
    static constexpr const char* new_mode_index = "new_mode_index";
    static constexpr const char* is_ios = "is_ios";
    static constexpr const char* banner_position = "banner_position";
    static constexpr const char* is_active_brannockhunt = "is_active_brannockhunt";
    static constexpr const char* mainmenu_type = "mainmenu_type";
    // The map's look-up respects case, so "checkinternet" would not find this key.
    static constexpr const char* checkInternet = "checkInternet";
    static constexpr const char* showAOA = "showAOA";
    static constexpr const char* count_open_app_showAOA = "count_open_app_showAOA";
};

} // namespace Reelmoor
