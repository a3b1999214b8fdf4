#pragma once

// The social apps the follow dialog offers.
enum class AppList {
    Facebook = 0,
    Twitter = 1,
    Instagram = 2,
    Viber = 3,
    OK = 4,
    Line = 5,
    VK = 6,
    Telegram = 7,
};
