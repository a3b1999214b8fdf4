#pragma once

#include <string_view>

// One interface text of the menus: its position in the interface files and its English text,
// shown as it stands until the English file carries the entry.
struct MenusText {
    int number;
    std::string_view english;
};

// The menus' interface texts, numbers fixed here once so that translations only add files.
struct MenusTexts {
    // Shared with the rest of the game.
    static constexpr MenusText Easy{1, "Easy"};
    static constexpr MenusText Medium{2, "Medium"};
    static constexpr MenusText Hard{3, "Hard"};
    static constexpr MenusText Extreme{4, "Extreme"};
    static constexpr MenusText Time{6, "Time"};
    static constexpr MenusText DailyChallenge{13, "Daily Challenge"};
    static constexpr MenusText On{14, "On"};
    static constexpr MenusText Off{15, "Off"};
    static constexpr MenusText Difficulty{17, "Difficulty"};

    // Splash.
    static constexpr MenusText Tagline{60, "Train your brain every day"};
    static constexpr MenusText AgreeAndStart{61, "Agree and Start"};
    static constexpr MenusText TapToContinue{62, "Tap to continue"};
    static constexpr MenusText PrivacyPolicy{63, "Privacy Policy"};
    static constexpr MenusText Tip1{
        64, "Hold a number in Number First mode to fill many cells in a row."};
    static constexpr MenusText Tip2{65, "Notes keep track of the numbers a cell may still take."};
    static constexpr MenusText Tip3{66, "Solve the daily puzzle every day for extra diamonds."};

    // Main menu.
    static constexpr MenusText Continue{67, "Continue"};
    static constexpr MenusText NewGame{68, "New Game"};
    static constexpr MenusText DailySubtitle{70, "A new puzzle every day"};
    static constexpr MenusText Play{71, "Play"};
    static constexpr MenusText Themes{72, "Themes"};
    static constexpr MenusText HowToPlay{73, "How to Play"};
    static constexpr MenusText Leaderboards{74, "Leaderboards"};
    static constexpr MenusText Share{75, "Share"};

    // Pause.
    static constexpr MenusText Resume{76, "Resume"};
    static constexpr MenusText Restart{77, "Restart"};
    static constexpr MenusText Settings{78, "Settings"};
    static constexpr MenusText MainMenu{79, "Main Menu"};
    static constexpr MenusText Music{80, "Music"};
    static constexpr MenusText Sound{81, "Sound"};

    // Settings.
    static constexpr MenusText SectionSound{82, "Sound"};
    static constexpr MenusText SectionGame{83, "Game"};
    static constexpr MenusText SectionAssists{84, "Assists"};
    static constexpr MenusText SectionGeneral{85, "General"};
    static constexpr MenusText Notifications{86, "Reminders"};
    static constexpr MenusText NotificationsHint{87, "A friendly reminder to play"};
    static constexpr MenusText Timer{88, "Show timer"};
    static constexpr MenusText MistakesLimit{89, "Mistakes limit"};
    static constexpr MenusText MistakesLimitHint{90, "The game is lost after three mistakes"};
    static constexpr MenusText Autocheck{91, "Automatic mistake check"};
    static constexpr MenusText AutocheckHint{92, "Wrong numbers are marked at once"};
    static constexpr MenusText MistakesCounter{93, "Mistakes counter"};
    static constexpr MenusText AutoRemoveNotes{94, "Auto-remove notes"};
    static constexpr MenusText AutoRemoveNotesHint{95, "A placed number clears its notes nearby"};
    static constexpr MenusText NumberFirst{96, "Number first"};
    static constexpr MenusText NumberFirstHint{97, "Choose a number, then tap its cells"};
    static constexpr MenusText CountAndHide{98, "Count and hide used numbers"};
    static constexpr MenusText HighlightAreas{99, "Highlight areas"};
    static constexpr MenusText HighlightAreasHint{100, "Shade the row, column and box"};
    static constexpr MenusText Underline{101, "Underline the chosen number"};
    static constexpr MenusText Theme{102, "Theme"};
    static constexpr MenusText Language{103, "Language"};
    static constexpr MenusText SaveProgress{105, "Save Progress"};
    static constexpr MenusText FollowUs{106, "Follow Us"};
    static constexpr MenusText RateUs{107, "Rate Us"};
    static constexpr MenusText About{109, "About"};
    static constexpr MenusText MoreGames{110, "More Games"};
    static constexpr MenusText ContactUs{111, "Contact Us"};

    // Statistics.
    static constexpr MenusText GamesStarted{112, "Games started"};
    static constexpr MenusText GamesWon{113, "Games won"};
    static constexpr MenusText WinRate{114, "Win rate"};
    static constexpr MenusText WinRateThisWeek{115, "Win rate this week"};
    static constexpr MenusText WinStreak{116, "Current win streak"};
    static constexpr MenusText BestWinStreak{117, "Best win streak"};
    static constexpr MenusText WinsWithoutMistakes{118, "Wins without mistakes"};
    static constexpr MenusText Achievements{119, "Achievements"};
    static constexpr MenusText StatisticsTab{120, "Statistics"};
    static constexpr MenusText ServiceText{
        121,
        "Achievements and world leaderboards are kept by a phone's game service. This "
        "computer has none, so your statistics stay here with you."};
    static constexpr MenusText BackToStatistics{122, "Back to Statistics"};

    // Themes, by theme index.
    static constexpr MenusText ThemeWhite{123, "White"};
    static constexpr MenusText ThemeBrown{124, "Brown"};
    static constexpr MenusText ThemePurple{125, "Purple"};
    static constexpr MenusText ThemeDark{126, "Dark"};
    static constexpr MenusText ThemeBlack{127, "Black"};

    // Social follow.
    static constexpr MenusText FollowText{128, "Follow us for news, tips and new puzzles."};

    // Rate.
    static constexpr MenusText Rate1Text{130, "Do you enjoy playing Sudoku?"};
    static constexpr MenusText Yes{131, "Yes!"};
    static constexpr MenusText NotReally{132, "Not really"};
    static constexpr MenusText Rate2Text{133, "Your rating helps other players find the game."};
    static constexpr MenusText RateButton{134, "Rate"};
    static constexpr MenusText Later{135, "Later"};
    static constexpr MenusText Rate3Text{136, "Sorry to hear that. Tell us what we can do better."};
    static constexpr MenusText SendFeedback{137, "Send Feedback"};
    static constexpr MenusText NoThanks{138, "No, thanks"};

    // Shop.
    static constexpr MenusText Hints{139, "Hints"};
    static constexpr MenusText Solutions{140, "Solutions"};
    static constexpr MenusText ShopText{141, "Stock up on hints and solutions with your diamonds."};
    static constexpr MenusText EarnDiamonds{143, "Solve puzzles to earn more diamonds"};

    // Leaderboards and progress sync.
    static constexpr MenusText LeaderboardsText{
        145, "Compare your best scores with players around the world."};
    static constexpr MenusText SyncText{
        147, "Keep your progress safe in the cloud and take it to another device."};
    static constexpr MenusText SaveToCloud{148, "Save to Cloud"};
    static constexpr MenusText LoadFromCloud{150, "Load from Cloud"};
    static constexpr MenusText NoCloud{151, "No cloud account is set up on this computer."};

    MenusTexts() = delete;
};
