/*
 * Compile-time string views, grouped by the screen or dialog that shows them, which builders pass
 * straight to the functions making labels and buttons. Each view points at a string literal, so it
 * stays valid for the whole run and nothing is allocated until a widget copies the text. Static
 * constexpr members are implicitly inline, so several source files can include the table without
 * duplicate definitions. A text passed this way to ScreensUiKit gets no text record, unlike one
 * passed by InterfaceTextId, so the kit leaves it in English.
 */
#pragma once

#include <string_view>

// English texts of the screens built here, in one table. They are set directly until the
// English interface file carries them as entries; each then becomes a text record by number.
struct ScreensTexts {
    // Header titles.
    static constexpr std::string_view TitleSudoku = "Sudoku";
    static constexpr std::string_view TitleDaily = "Daily Puzzle";
    static constexpr std::string_view TitleLuckySpin = "Lucky Spin";
    static constexpr std::string_view TitleShop = "Shop";
    static constexpr std::string_view TitleStatistics = "Statistics";
    static constexpr std::string_view TitleOffers = "Offers";
    static constexpr std::string_view TitleSettings = "Settings";
    static constexpr std::string_view TitlePaused = "Paused";
    static constexpr std::string_view TitleLeaderboards = "Leaderboards";
    static constexpr std::string_view TitleProgressSync = "Save Progress";
    static constexpr std::string_view TitleHowToPlay = "How to Play";
    static constexpr std::string_view TitleAbout = "About";

    // Footer tabs.
    static constexpr std::string_view TabHome = "Home";
    // Same words as TitleLuckySpin but a separate constant: the header title and the footer tab
    // can be reworded independently, so a rename has to touch both.
    static constexpr std::string_view TabLuckySpin = "Lucky Spin";
    static constexpr std::string_view TabStatistics = "Statistics";
    static constexpr std::string_view TabShop = "Shop";

    // Common buttons.
    static constexpr std::string_view Ok = "OK";
    static constexpr std::string_view Cancel = "Cancel";
    static constexpr std::string_view Collect = "Collect";
    static constexpr std::string_view Continue = "Continue";
    // NewGameTitle below holds the same words for the dialog's title; changing one leaves the
    // other as it is.
    static constexpr std::string_view NewGame = "New Game";
    static constexpr std::string_view MainMenu = "Main Menu";
    static constexpr std::string_view Play = "Play";

    // Level won.
    static constexpr std::string_view WonTitle1 = "Well Done!";
    static constexpr std::string_view WonTitle2 = "Excellent!";
    static constexpr std::string_view WonTitle3 = "Brilliant!";
    static constexpr std::string_view WonSubtitle = "Puzzle solved";
    static constexpr std::string_view Time = "Time";
    static constexpr std::string_view Score = "Score";
    static constexpr std::string_view YourReward = "Your reward";

    // Level lost.
    static constexpr std::string_view LostTitle = "Out of Hearts";
    // States the mistake limit in words. HowMistakesText repeats the number three, so a change to
    // the game's limit has to reach both texts.
    static constexpr std::string_view LostText =
        "You made three mistakes. Continue this puzzle with one more chance?";
    static constexpr std::string_view LostContinue = "Continue for";

    // Daily.
    static constexpr std::string_view DailyHeadline = "Today's Puzzle";
    static constexpr std::string_view DailyText =
        "A new puzzle every day. Solve it to earn diamonds and unlock a bonus puzzle.";
    // Button width follows text length: ScreensUiKit::Button allows 0.62 of the font size per byte
    // plus 20. These 19 characters at font size 42 come to about 515 units, and a button too
    // narrow for that gives the label less room.
    static constexpr std::string_view DailyPlay = "Play Today's Puzzle";
    static constexpr std::string_view DailySolvedHeadline = "Today's puzzle is solved!";
    static constexpr std::string_view DailyNextIn = "Next daily puzzle in";
    static constexpr std::string_view DailyBonus = "Play Bonus Puzzle";
    // Plain ASCII like the rest of the table, so size() equals the number of characters. An
    // accented letter takes two or more bytes in UTF-8 and would widen a button's estimate.
    static constexpr std::string_view DailyBonusDone = "Bonus puzzle solved too. See you tomorrow!";
    static constexpr std::string_view DailyComingSoon = "A new puzzle is coming soon";
    static constexpr std::string_view DailyWonTitle = "Daily Puzzle Solved!";

    // Dialogs.
    static constexpr std::string_view NoInternetTitle = "No Connection";
    static constexpr std::string_view NoInternetText =
        "This needs an internet connection. Please check your connection and try again.";
    static constexpr std::string_view NewGameTitle = "New Game";
    static constexpr std::string_view NewGameSubtitle = "Choose a difficulty";
    static constexpr std::string_view Easy = "Easy";
    static constexpr std::string_view Medium = "Medium";
    static constexpr std::string_view Hard = "Hard";
    static constexpr std::string_view Extreme = "Extreme";
    static constexpr std::string_view RestartTitle = "Restart Game?";
    // Restart and new game each have their own warning, since a restart here also brings a new
    // puzzle and does not replay the current one.
    static constexpr std::string_view RestartText =
        "A new puzzle starts and the progress of this game is lost.";
    static constexpr std::string_view Restart = "Restart";
    static constexpr std::string_view NewGameConfirmTitle = "Start a New Game?";
    static constexpr std::string_view NewGameConfirmText = "Your game in progress will be lost.";
    static constexpr std::string_view DailyInfoTitle = "Daily Puzzles";
    // Adjacent literals are joined with nothing between them, so each piece but the last ends in a
    // space. The two rewards of 100 diamonds are plain text, not read from the economy code, and
    // must be kept equal to what the game pays.
    static constexpr std::string_view DailyInfoText =
        "Every day brings one new puzzle. Solve it for 100 diamonds, then try the bonus puzzle "
        "of the day for 100 more. A daily game you leave is kept until you come back to it.";
    static constexpr std::string_view PrivacyTitle = "Privacy Notice";
    // A promise to the player about storage, accounts, advertising and network use. Code that
    // stores data elsewhere or connects without a button press would make it untrue, so check this
    // text with such a change.
    static constexpr std::string_view PrivacyText =
        "Sudoku keeps your settings, games in progress and statistics only on this computer. "
        "It has no account, shows no advertising and sends nothing about you anywhere. The "
        "network is used only when you press a button that opens one of our pages in your web "
        "browser.";
    static constexpr std::string_view ReadOnline = "Read Online";

    // How to play.
    static constexpr std::string_view HowGoalTitle = "The goal";
    static constexpr std::string_view HowGoalText =
        "Fill the grid so that every row, every column and every 3x3 box holds each number "
        "from 1 to 9 exactly once. Grey numbers are given and cannot be changed.";
    static constexpr std::string_view HowPlayTitle = "Entering numbers";
    // Number First is the name of a switch on the settings screen; the wording here has to follow
    // that switch's label for the player to find it.
    static constexpr std::string_view HowPlayText =
        "Select a cell, then a number on the pad. With Number First on (Settings), pick a "
        "number first, then tap the cells for it; hold a number to fill several cells.";
    static constexpr std::string_view HowNotesTitle = "Notes and tools";
    static constexpr std::string_view HowNotesText =
        "Notes mode writes small candidate numbers. Undo takes back a step, Erase clears a "
        "cell, Hint fills one cell and Solution solves the whole board.";
    static constexpr std::string_view HowMistakesTitle = "Mistakes and rewards";
    // Repeats rules found elsewhere: three hearts, continuing for diamonds, and up to three stars
    // for time. None of these numbers is filled in at run time.
    static constexpr std::string_view HowMistakesText =
        "A wrong number costs a heart; after three the game is lost, but you may continue for "
        "diamonds. A solved puzzle earns diamonds and up to three stars for a fast time.";
    static constexpr std::string_view HowMouseTitle = "Mouse";
    static constexpr std::string_view HowMouseText =
        "Click a cell to select it and click a number to enter it. Drag or use the wheel to "
        "scroll lists. Click the back arrow to leave a screen.";
    static constexpr std::string_view HowKeysTitle = "Keyboard";
    // Describes the key bindings by hand, so a changed or added key needs an edit here too.
    static constexpr std::string_view HowKeysText =
        "1-9: enter a number. Arrow keys: move the selection. Backspace or Delete: erase. "
        "Escape: pause the game, close a dialog or go back; on the main menu it quits.";

    // About.
    static constexpr std::string_view AboutName = "Sudoku";
    static constexpr std::string_view AboutVersion = "Version";
    static constexpr std::string_view AboutPrivacy = "Privacy";
    static constexpr std::string_view AboutLicences = "Open source licences";
    // One string with ten lines: the \n at the end of each piece makes the line break, and the
    // last piece has none, so no blank line follows. A label showing it needs height for ten
    // lines, more if a line wraps. Adding or dropping a bundled library means editing this list
    // and that height.
    static constexpr std::string_view AboutLicencesText =
        "SDL2, SDL2_ttf and SDL2_mixer: zlib licence.\n"
        "SQLite: public domain.\n"
        "nlohmann/json: MIT licence.\n"
        "pugixml: MIT licence.\n"
        "FriBidi: GNU LGPL 2.1 or later.\n"
        "HarfBuzz: MIT licence (\"Old MIT\").\n"
        "FreeType: FreeType Licence (FTL).\n"
        "fontconfig: MIT-style licence.\n"
        "Noto fonts: SIL Open Font Licence 1.1.\n"
        "Material Design Icons: Apache Licence 2.0.";
    static constexpr std::string_view AboutRate = "Rate";
    static constexpr std::string_view AboutShare = "Share";
    static constexpr std::string_view AboutContact = "Contact";
    static constexpr std::string_view AboutMoreGames = "More Games";

    // The struct only serves as a scope for the constants, so no object of it can be made.
    ScreensTexts() = delete;
};
