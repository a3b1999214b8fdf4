#include "frontend/icon_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "frontend/utf8.h"

namespace frontend {
namespace {

struct Entry {
    std::string_view name;
    char32_t codePoint;
};

// Sorted by name (the lookup is a binary search; the tests check the order and that every
// name is the font's own ligature for its code point).
constexpr Entry kIcons[] = {
    {"add", 0xE145},
    {"add_circle", 0xE147},
    {"add_circle_outline", 0xE148},
    {"alarm", 0xE855},
    {"all_inclusive", 0xEB3D},
    {"apps", 0xE5C3},
    {"arrow_back", 0xE5C4},
    {"arrow_back_ios", 0xE5E0},
    {"arrow_downward", 0xE5DB},
    {"arrow_drop_down", 0xE5C5},
    {"arrow_drop_up", 0xE5C7},
    {"arrow_forward", 0xE5C8},
    {"arrow_forward_ios", 0xE5E1},
    {"arrow_left", 0xE5DE},
    {"arrow_right", 0xE5DF},
    {"arrow_upward", 0xE5D8},
    {"auto_awesome", 0xE65F},
    {"auto_fix_high", 0xE663},
    {"backspace", 0xE14A},
    {"backup", 0xE864},
    {"bar_chart", 0xE26B},
    {"block", 0xE14B},
    {"bolt", 0xEA0B},
    {"bookmark", 0xE866},
    {"brightness_4", 0xE3A9},
    {"brightness_6", 0xE3AB},
    {"brush", 0xE3AE},
    {"build", 0xE869},
    {"calendar_month", 0xEBCC},
    {"calendar_today", 0xE935},
    {"cancel", 0xE5C9},
    {"card_giftcard", 0xE8F6},
    {"casino", 0xEB40},
    {"celebration", 0xEA65},
    {"chat", 0xE0B7},
    {"check", 0xE5CA},
    {"check_box", 0xE834},
    {"check_box_outline_blank", 0xE835},
    {"check_circle", 0xE86C},
    {"chevron_left", 0xE5CB},
    {"chevron_right", 0xE5CC},
    {"circle", 0xEF4A},
    {"clear", 0xE14C},
    {"close", 0xE5CD},
    {"cloud", 0xE2BD},
    {"cloud_download", 0xE2C0},
    {"cloud_off", 0xE2C1},
    {"cloud_upload", 0xE2C3},
    {"color_lens", 0xE3B7},
    {"contact_support", 0xE94C},
    {"content_copy", 0xE14D},
    {"dark_mode", 0xE51C},
    {"date_range", 0xE916},
    {"delete", 0xE872},
    {"description", 0xE873},
    {"diamond", 0xEAD5},
    {"done", 0xE876},
    {"done_all", 0xE877},
    {"download", 0xF090},
    {"edit", 0xE3C9},
    {"edit_note", 0xE745},
    {"email", 0xE0BE},
    {"emoji_emotions", 0xEA22},
    {"emoji_events", 0xEA23},
    {"emoji_objects", 0xEA24},
    {"error", 0xE000},
    {"event", 0xE878},
    {"event_available", 0xE614},
    {"exit_to_app", 0xE879},
    {"expand_less", 0xE5CE},
    {"expand_more", 0xE5CF},
    {"extension", 0xE87B},
    {"facebook", 0xF234},
    {"favorite", 0xE87D},
    {"favorite_border", 0xE87E},
    {"feedback", 0xE87F},
    {"fiber_manual_record", 0xE061},
    {"filter_1", 0xE3D0},
    {"filter_2", 0xE3D1},
    {"filter_3", 0xE3D2},
    {"filter_9_plus", 0xE3DA},
    {"flag", 0xE153},
    {"flash_on", 0xE3E7},
    {"folder_open", 0xE2C8},
    {"fullscreen", 0xE5D0},
    {"games", 0xE021},
    {"grade", 0xE885},
    {"grid_on", 0xE3EC},
    {"grid_view", 0xE9B0},
    {"group", 0xE7EF},
    {"heart_broken", 0xEAC2},
    {"help", 0xE887},
    {"help_outline", 0xE8FD},
    {"history", 0xE889},
    {"home", 0xE88A},
    {"hourglass_bottom", 0xEA5C},
    {"hourglass_empty", 0xE88B},
    {"hourglass_top", 0xEA5B},
    {"image", 0xE3F4},
    {"info", 0xE88E},
    {"info_outline", 0xE88F},
    {"keyboard", 0xE312},
    {"keyboard_arrow_down", 0xE313},
    {"keyboard_arrow_left", 0xE314},
    {"keyboard_arrow_right", 0xE315},
    {"keyboard_arrow_up", 0xE316},
    {"language", 0xE894},
    {"leaderboard", 0xF20C},
    {"light_mode", 0xE518},
    {"lightbulb", 0xE0F0},
    {"lightbulb_outline", 0xE90F},
    {"link", 0xE157},
    {"list", 0xE896},
    {"local_fire_department", 0xEF55},
    {"lock", 0xE897},
    {"lock_open", 0xE898},
    {"logout", 0xE9BA},
    {"looks_3", 0xE3FB},
    {"looks_one", 0xE400},
    {"looks_two", 0xE401},
    {"mail", 0xE158},
    {"menu", 0xE5D2},
    {"military_tech", 0xEA3F},
    {"more_horiz", 0xE5D3},
    {"more_vert", 0xE5D4},
    {"mouse", 0xE323},
    {"music_note", 0xE405},
    {"music_off", 0xE440},
    {"notifications", 0xE7F4},
    {"notifications_active", 0xE7F7},
    {"notifications_off", 0xE7F6},
    {"numbers", 0xEAC7},
    {"open_in_new", 0xE89E},
    {"palette", 0xE40A},
    {"pause", 0xE034},
    {"pause_circle", 0xE1A2},
    {"person", 0xE7FD},
    {"person_add", 0xE7FE},
    {"pin", 0xF045},
    {"play_arrow", 0xE037},
    {"play_circle", 0xE1C4},
    {"policy", 0xEA17},
    {"privacy_tip", 0xF0DC},
    {"psychology", 0xEA4A},
    {"public", 0xE80B},
    {"question_mark", 0xEB8B},
    {"quiz", 0xF04C},
    {"radio_button_checked", 0xE837},
    {"radio_button_unchecked", 0xE836},
    {"rate_review", 0xE560},
    {"redeem", 0xE8B1},
    {"redo", 0xE15A},
    {"refresh", 0xE5D5},
    {"remove", 0xE15B},
    {"remove_circle", 0xE15C},
    {"replay", 0xE042},
    {"restart_alt", 0xF053},
    {"rocket_launch", 0xEB9B},
    {"rule", 0xF1C2},
    {"save", 0xE161},
    {"schedule", 0xE8B5},
    {"school", 0xE80C},
    {"search", 0xE8B6},
    {"security", 0xE32A},
    {"send", 0xE163},
    {"sentiment_dissatisfied", 0xE811},
    {"sentiment_satisfied", 0xE813},
    {"sentiment_very_satisfied", 0xE815},
    {"settings", 0xE8B8},
    {"settings_backup_restore", 0xE8BA},
    {"share", 0xE80D},
    {"shield", 0xE9E0},
    {"shopping_bag", 0xF1CC},
    {"shopping_cart", 0xE8CC},
    {"show_chart", 0xE6E1},
    {"star", 0xE838},
    {"star_border", 0xE83A},
    {"star_half", 0xE839},
    {"star_outline", 0xF06F},
    {"stars", 0xE8D0},
    {"store", 0xE8D1},
    {"sync", 0xE627},
    {"thumb_down", 0xE8DB},
    {"thumb_up", 0xE8DC},
    {"timer", 0xE425},
    {"timer_off", 0xE426},
    {"today", 0xE8DF},
    {"toggle_off", 0xE9F5},
    {"toggle_on", 0xE9F6},
    {"touch_app", 0xE913},
    {"translate", 0xE8E2},
    {"trending_up", 0xE8E5},
    {"tune", 0xE429},
    {"undo", 0xE166},
    {"vibration", 0xE62D},
    {"video_library", 0xE04A},
    {"visibility", 0xE8F4},
    {"visibility_off", 0xE8F5},
    {"volume_down", 0xE04D},
    {"volume_mute", 0xE04E},
    {"volume_off", 0xE04F},
    {"volume_up", 0xE050},
    {"warning", 0xE002},
    {"whatshot", 0xE80E},
    {"wifi", 0xE63E},
    {"wifi_off", 0xE648},
    {"workspace_premium", 0xE7AF},
    {"zoom_in", 0xE8FF},
    {"zoom_out", 0xE900},
};

std::optional<char32_t> ParseHex(std::string_view s) {
    if (s.size() >= 2 && (s.substr(0, 2) == "0x" || s.substr(0, 2) == "0X" ||
                          s.substr(0, 2) == "U+" || s.substr(0, 2) == "u+")) {
        s.remove_prefix(2);
    }
    if (s.size() < 4 || s.size() > 5) {
        return std::nullopt;
    }
    char32_t value = 0;
    for (char c : s) {
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        value = value * 16 + static_cast<char32_t>(digit);
    }
    // Only the private use areas hold icons; anything else would draw a letter or nothing.
    if ((value >= 0xE000 && value <= 0xF8FF) || (value >= 0xF0000 && value <= 0xFFFFD)) {
        return value;
    }
    return std::nullopt;
}

}  // namespace

std::optional<char32_t> IconNames::Lookup(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::size_t offset = 0;
    char32_t first = Utf8::Next(text, offset);
    if (offset == text.size() && first >= 0xE000 && first <= 0xF8FF) {
        return first;
    }
    auto it = std::lower_bound(std::begin(kIcons), std::end(kIcons), text,
                               [](const Entry& e, std::string_view n) { return e.name < n; });
    if (it != std::end(kIcons) && it->name == text) {
        return it->codePoint;
    }
    if (std::string lower(text); std::any_of(lower.begin(), lower.end(), [](char c) {
            return std::isupper(static_cast<unsigned char>(c)) || c == ' ' || c == '-';
        })) {
        // "Bar Chart", "bar-chart": the names are lowercase with underscores.
        for (char& c : lower) {
            c = (c == ' ' || c == '-')
                    ? '_'
                    : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        auto again =
            std::lower_bound(std::begin(kIcons), std::end(kIcons), std::string_view(lower),
                             [](const Entry& e, std::string_view n) { return e.name < n; });
        if (again != std::end(kIcons) && again->name == lower) {
            return again->codePoint;
        }
    }
    return ParseHex(text);
}

int IconNames::Count() {
    return static_cast<int>(std::size(kIcons));
}

std::string_view IconNames::NameAt(int index) {
    if (index < 0 || index >= Count()) {
        return {};
    }
    return kIcons[index].name;
}

}  // namespace frontend
