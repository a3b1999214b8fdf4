#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Positions of the interface texts in every language's interface file
// ("Localization/Interface/" + language key): the one table of text numbers. Positions 1-4
// (difficulty names), 149 (privacy notice) and 164 (loading text) are read by number and
// fixed; the others are free but, once given, never move, so that a translation only adds
// a file. New texts take positions after the last one.
#define SUDOKU_INTERFACE_TEXTS(X) \
    X(AppTitle, 0)                \
    X(Easy, 1)                    \
    X(Medium, 2)                  \
    X(Hard, 3)                    \
    X(Extreme, 4)                 \
    X(Score, 5)                   \
    X(Time, 6)                    \
    X(Mistakes, 7)                \
    X(Undo, 8)                    \
    X(Erase, 9)                   \
    X(Notes, 10)                  \
    X(Hint, 11)                   \
    X(Solution, 12)               \
    X(DailyChallenge, 13)         \
    X(On, 14)                     \
    X(Off, 15)                    \
    X(NotAllFieldsAreGood, 16)    \
    X(Difficulty, 17)             \
    X(Pause, 18)                  \
    X(Tagline, 60)                \
    X(AgreeAndStart, 61)          \
    X(TapToContinue, 62)          \
    X(PrivacyPolicy, 63)          \
    X(Tip1, 64)                   \
    X(Tip2, 65)                   \
    X(Tip3, 66)                   \
    X(Continue, 67)               \
    X(NewGame, 68)                \
    X(DailySubtitle, 70)          \
    X(Play, 71)                   \
    X(Themes, 72)                 \
    X(HowToPlay, 73)              \
    X(Leaderboards, 74)           \
    X(Share, 75)                  \
    X(Resume, 76)                 \
    X(Restart, 77)                \
    X(Settings, 78)               \
    X(MainMenu, 79)               \
    X(Music, 80)                  \
    X(Sound, 81)                  \
    X(SectionSound, 82)           \
    X(SectionGame, 83)            \
    X(SectionAssists, 84)         \
    X(SectionGeneral, 85)         \
    X(Notifications, 86)          \
    X(NotificationsHint, 87)      \
    X(Timer, 88)                  \
    X(MistakesLimit, 89)          \
    X(MistakesLimitHint, 90)      \
    X(Autocheck, 91)              \
    X(AutocheckHint, 92)          \
    X(MistakesCounter, 93)        \
    X(AutoRemoveNotes, 94)        \
    X(AutoRemoveNotesHint, 95)    \
    X(NumberFirst, 96)            \
    X(NumberFirstHint, 97)        \
    X(CountAndHide, 98)           \
    X(HighlightAreas, 99)         \
    X(HighlightAreasHint, 100)    \
    X(Underline, 101)             \
    X(Theme, 102)                 \
    X(Language, 103)              \
    X(SaveProgress, 105)          \
    X(FollowUs, 106)              \
    X(RateUs, 107)                \
    X(About, 109)                 \
    X(MoreGames, 110)             \
    X(ContactUs, 111)             \
    X(GamesStarted, 112)          \
    X(GamesWon, 113)              \
    X(WinRate, 114)               \
    X(WinRateThisWeek, 115)       \
    X(WinStreak, 116)             \
    X(BestWinStreak, 117)         \
    X(WinsWithoutMistakes, 118)   \
    X(Achievements, 119)          \
    X(StatisticsTab, 120)         \
    X(ServiceText, 121)           \
    X(BackToStatistics, 122)      \
    X(ThemeWhite, 123)            \
    X(ThemeBrown, 124)            \
    X(ThemePurple, 125)           \
    X(ThemeDark, 126)             \
    X(ThemeBlack, 127)            \
    X(FollowText, 128)            \
    X(Rate1Text, 130)             \
    X(Yes, 131)                   \
    X(NotReally, 132)             \
    X(Rate2Text, 133)             \
    X(RateButton, 134)            \
    X(Later, 135)                 \
    X(Rate3Text, 136)             \
    X(SendFeedback, 137)          \
    X(NoThanks, 138)              \
    X(Hints, 139)                 \
    X(Solutions, 140)             \
    X(ShopText, 141)              \
    X(EarnDiamonds, 143)          \
    X(LeaderboardsText, 145)      \
    X(SyncText, 147)              \
    X(SaveToCloud, 148)           \
    X(PrivacyNotice, 149)         \
    X(LoadFromCloud, 150)         \
    X(NoCloud, 151)               \
    X(Loading, 164)               \
    X(TitleDaily, 165)            \
    X(TitleLuckySpin, 166)        \
    X(TitleShop, 167)             \
    X(TitleOffers, 168)           \
    X(Paused, 169)                \
    X(TabHome, 170)               \
    X(Ok, 171)                    \
    X(Cancel, 172)                \
    X(Collect, 173)               \
    X(WonTitle1, 174)             \
    X(WonTitle2, 175)             \
    X(WonTitle3, 176)             \
    X(WonSubtitle, 177)           \
    X(YourReward, 178)            \
    X(LostTitle, 179)             \
    X(LostText, 180)              \
    X(DailyHeadline, 182)         \
    X(DailyText, 183)             \
    X(DailyPlay, 184)             \
    X(DailySolvedHeadline, 185)   \
    X(DailyNextIn, 186)           \
    X(DailyBonus, 187)            \
    X(DailyBonusDone, 188)        \
    X(DailyComingSoon, 189)       \
    X(DailyWonTitle, 190)         \
    X(NoInternetTitle, 191)       \
    X(NoInternetText, 192)        \
    X(NewGameSubtitle, 193)       \
    X(RestartTitle, 194)          \
    X(RestartText, 195)           \
    X(NewGameConfirmTitle, 196)   \
    X(NewGameConfirmText, 197)    \
    X(DailyInfoTitle, 198)        \
    X(DailyInfoText, 199)         \
    X(PrivacyTitle, 200)          \
    X(PrivacyText, 201)           \
    X(ReadOnline, 202)            \
    X(HowGoalTitle, 203)          \
    X(HowGoalText, 204)           \
    X(HowPlayTitle, 205)          \
    X(HowPlayText, 206)           \
    X(HowNotesTitle, 207)         \
    X(HowNotesText, 208)          \
    X(HowMistakesTitle, 209)      \
    X(HowMistakesText, 210)       \
    X(HowMouseTitle, 211)         \
    X(HowMouseText, 212)          \
    X(HowKeysTitle, 213)          \
    X(HowKeysText, 214)           \
    X(AboutVersion, 215)          \
    X(AboutPrivacy, 216)          \
    X(AboutLicences, 217)         \
    X(AboutLicencesText, 218)     \
    X(AboutContact, 219)          \
    X(SkipTutorial, 220)          \
    X(HintSelectCell, 221)        \
    X(UseSolution, 222)           \
    X(NotNow, 223)                \
    X(Sunday, 224)                \
    X(Monday, 225)                \
    X(Tuesday, 226)               \
    X(Wednesday, 227)             \
    X(Thursday, 228)              \
    X(Friday, 229)                \
    X(Saturday, 230)              \
    X(January, 231)               \
    X(February, 232)              \
    X(March, 233)                 \
    X(April, 234)                 \
    X(May, 235)                   \
    X(June, 236)                  \
    X(July, 237)                  \
    X(August, 238)                \
    X(September, 239)             \
    X(October, 240)               \
    X(November, 241)              \
    X(December, 242)              \
    X(Rate1Title, 243)            \
    X(Rate2Title, 244)            \
    X(Rate3Title, 245)            \
    X(ThemeTitle, 246)            \
    X(UseSolutionTitle, 247)      \
    X(WelcomeBackTitle, 248)      \
    X(InGameShopTitle, 249)       \
    X(UseSolutionText, 250)       \
    X(NotesOn, 251)               \
    X(DailyDateFormat, 252)       \
    X(NotAvailableHere, 260)      \
    X(CopiedToClipboard, 261)     \
    X(ShareText, 262)             \
    X(HowMoreKeysTitle, 263)      \
    X(HowMoreKeysText, 264)       \
    X(Spin, 280)                  \
    X(Stop, 281)                  \
    X(SpinCaption, 282)           \
    X(SpinAgainFirst, 283)        \
    X(SpinAgain, 284)             \
    X(NextFreeSpin, 285)          \
    X(SpinNoInternet, 286)        \
    X(SpinYouWon, 287)            \
    X(WelcomeBackText, 288)       \
    X(ShopDiamonds, 289)          \
    X(NotEnoughDiamonds, 290)     \
    X(NoStoreHere, 291)           \
    X(WatchVideo, 292)            \
    X(FreeHintsLeft, 293)         \
    X(FreeSolutionsLeft, 294)     \
    X(YourDiamonds, 295)          \
    X(TutorialWelcome, 330)       \
    X(TutorialBoard, 331)         \
    X(TutorialRules, 332)         \
    X(TutorialTryCell, 333)       \
    X(TutorialTapNumber, 334)     \
    X(TutorialNotes, 335)         \
    X(TutorialHints, 336)         \
    X(TutorialSolutions, 337)     \
    X(TutorialDone, 338)          \
    X(TutorialTapToGoOn, 339)     \
    X(ReplayTutorial, 340)        \
    X(ReplayTutorialTitle, 341)   \
    X(ReplayTutorialText, 342)    \
    X(Replay, 343)                \
    X(BackUpNow, 360)             \
    X(RestoreBackup, 361)         \
    X(ShowBackups, 362)           \
    X(UndoRestore, 363)           \
    X(BackupsNone, 364)           \
    X(BackupsCount, 365)          \
    X(BackupWritten, 366)         \
    X(BackupFailed, 367)          \
    X(RestoreQuestion, 368)       \
    X(UndoRestoreQuestion, 369)   \
    X(BackupUnusable, 370)        \
    X(RestoreFailed, 371)         \
    X(ProgressNotKept, 380)       \
    X(HintInRow, 390)             \
    X(HintInColumn, 391)          \
    X(HintInBox, 392)             \
    X(HintInCell, 393)            \
    X(HintInRows, 394)            \
    X(HintInColumns, 395)         \
    X(HintListTwo, 396)           \
    X(HintListMore, 397)          \
    X(HintWrongEntry, 398)        \
    X(HintNoStep, 399)            \
    X(HintHiddenSingleHere, 400)  \
    X(HintHiddenSingleThere, 401) \
    X(HintNakedSingleHere, 402)   \
    X(HintNakedSingleThere, 403)  \
    X(HintPointing, 404)          \
    X(HintBoxLineReduction, 405)  \
    X(HintNakedPair, 406)         \
    X(HintNakedTriple, 407)       \
    X(HintNakedQuad, 408)         \
    X(HintHiddenPair, 409)        \
    X(HintHiddenTriple, 410)      \
    X(HintHiddenQuad, 411)        \
    X(HintXWing, 412)             \
    X(HintSwordfish, 413)         \
    X(HintJellyfish, 414)         \
    X(HintXYWing, 415)            \
    X(HintXYZWing, 416)           \
    X(HintSimpleColouring, 417)   \
    X(HintXChain, 418)            \
    X(HintXYChain, 419)           \
    X(HintSkyscraper, 420)        \
    X(HintTwoStringKite, 421)     \
    X(HintTurbotFish, 422)        \
    X(HintEmptyRectangle, 423)    \
    X(HintWWing, 424)

enum class InterfaceTextId : std::int32_t {
#define SUDOKU_INTERFACE_TEXT_ENTRY(name, number) name = number,
    SUDOKU_INTERFACE_TEXTS(SUDOKU_INTERFACE_TEXT_ENTRY)
#undef SUDOKU_INTERFACE_TEXT_ENTRY
};

// How many positions the table has; counted here because deducing the array's size from
// several hundred entries exceeds a compiler's template nesting limit.
inline constexpr std::size_t kInterfaceTextCount = 0
#define SUDOKU_INTERFACE_TEXT_ENTRY(name, number) +1
    SUDOKU_INTERFACE_TEXTS(SUDOKU_INTERFACE_TEXT_ENTRY)
#undef SUDOKU_INTERFACE_TEXT_ENTRY
    ;

// Every position of the table, in increasing order.
inline constexpr std::array<InterfaceTextId, kInterfaceTextCount> kInterfaceTextIds{
#define SUDOKU_INTERFACE_TEXT_ENTRY(name, number) InterfaceTextId::name,
    SUDOKU_INTERFACE_TEXTS(SUDOKU_INTERFACE_TEXT_ENTRY)
#undef SUDOKU_INTERFACE_TEXT_ENTRY
};
