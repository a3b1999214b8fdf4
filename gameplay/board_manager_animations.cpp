// The board's step sequences: digits fading in at the start, completed rows, columns and
// boxes flashing, the solved board's wave and the solution's reveal.
#include <algorithm>
#include <string>

#include "audio/sound_number.h"
#include "gameplay/board_calls.h"
#include "gameplay/board_manager.h"
#include "gameplay/board_theme.h"
#include "gameplay/field_controller.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"
#include "themes/themes_so.h"

namespace {

constexpr float kStartWait = 0.5f;
constexpr float kDigitFadeSeconds = 1.0f;
constexpr float kDigitStep = 0.02f;
constexpr float kCheckWait = 0.1f;
constexpr float kFlashSeconds = 0.3f;
constexpr float kUnitStep = 0.03f;
constexpr float kWaveStep = 0.02f;
constexpr float kWonWait = 2.0f;

platform::Color Scaled(platform::Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}

platform::Color Lerp(platform::Color a, platform::Color b, float s) {
    return {a.r + (b.r - a.r) * s, a.g + (b.g - a.g) * s, a.b + (b.b - a.b) * s,
            a.a + (b.a - a.a) * s};
}

void SetDigitColor(FieldController* field, platform::Color c) {
    if (field->fieldText != nullptr && field->fieldText->text) {
        field->fieldText->text->color = c;
    }
}

bool DigitIsClear(const FieldController* field) {
    return field->fieldText != nullptr && field->fieldText->text &&
           field->fieldText->text->color == platform::Color::Clear();
}

// The shown digit differs from the solution (an empty cell always does).
bool Differs(const FieldController* field) {
    return field->GetShownText() != std::to_string(field->solvedValue);
}

}  // namespace

float BoardManager::Smooth(float t) {
    float c = std::clamp(t, 0.0f, 1.0f);
    return 3.0f * c * c - 2.0f * c * c * c;
}

platform::Task BoardManager::AnimateAllFields(int i, int j, float time) {
    FieldController* field = FieldAt(i, j);
    if (field == nullptr || time <= 0.0f) {
        co_return;
    }
    const ThemesSO& theme = BoardTheme::Active();
    // Each digit fades in to its own colour (a continued board looks as it was left); a solved
    // board shows all its digits alike.
    const platform::Color target =
        animatingSolvedBoard ? theme.gameplayNormalNumbers : field->TextColor();
    float t = 0.0f;
    while (t < 1.0f) {
        t += platform::Time::deltaTime() / time;
        SetDigitColor(field, Scaled(target, Smooth(t)));
        co_await platform::NextFrame{};
    }
}

platform::Task BoardManager::AnimateSolvedFields(int i, int j, float time) {
    FieldController* field = FieldAt(i, j);
    if (field == nullptr || field->mainFieldSprite == nullptr || !field->mainFieldSprite->image ||
        time <= 0.0f) {
        co_return;
    }
    const ThemesSO& theme = BoardTheme::Active();
    const platform::Color shaded = theme.selectedGridFieldState;
    const platform::Color flash = theme.highlightColor;
    platform::Image& background = *field->mainFieldSprite->image;
    float t = 0.0f;
    while (t < 1.0f) {
        t += platform::Time::smoothDeltaTime() / time;
        background.color = Lerp(shaded, flash, Smooth(t));
        co_await platform::NextFrame{};
    }
    t = 0.0f;
    while (t < 1.0f) {
        t += platform::Time::smoothDeltaTime() / time;
        background.color = Lerp(flash, shaded, Smooth(t));
        co_await platform::NextFrame{};
    }
    // A completed unit's cell goes back to its own state (the player may have moved the
    // selection meanwhile); the solved board stays shaded as a whole.
    if (!animatingSolvedBoard) {
        field->RefreshFieldColor();
    }
}

platform::Task BoardManager::AnimateBoardOnStart() {
    Constants::playAnimationOnStart = true;
    animatingSolvedBoard = false;
    for (FieldController* field : fields) {
        SetDigitColor(field, platform::Color::Clear());
    }
    co_await platform::WaitForSeconds{kStartWait};
    co_await platform::NextFrame{};
    BoardCalls::PlaySound(static_cast<int>(SoundNumber::BoardReveal));
    for (int r = 0; r < activeBoard.height; ++r) {
        for (int c = 0; c < activeBoard.width; ++c) {
            FieldController* field = FieldAt(r, c);
            if (field == nullptr || field->GetShownText().empty()) {
                continue;
            }
            StartCoroutine(AnimateAllFields(r, c, kDigitFadeSeconds));
            co_await platform::WaitForSeconds{kDigitStep};
        }
    }
    Constants::playAnimationOnStart = false;
}

platform::Task BoardManager::IterateSolvedFields(int x, int y) {
    co_await platform::WaitForSeconds{kCheckWait};
    if (userSettings != nullptr && !userSettings->highlightAreasOn) {
        co_return;
    }
    const int bh = std::max(activeBoard.boxHeight, 1);
    const int bw = std::max(activeBoard.boxWidth, 1);
    int boxWrong = 0;
    int rowWrong = 0;
    int columnWrong = 0;
    for (FieldController* field : fields) {
        if (field->solvedValue == 0 || !Differs(field)) {
            continue;
        }
        if (field->xCoord / bh == x / bh && field->yCoord / bw == y / bw) {
            ++boxWrong;
        }
        if (field->xCoord == x) {
            ++rowWrong;
        }
        if (field->yCoord == y) {
            ++columnWrong;
        }
    }
    auto flash = [this](int r, int c) {
        FieldController* field = FieldAt(r, c);
        if (field == nullptr) {
            return false;
        }
        if (StepIndex(r, c) != selectedFieldPosition) {
            StartCoroutine(AnimateSolvedFields(r, c, kFlashSeconds));
        }
        alreadyAnimatedFields.push_back(field);
        return true;
    };
    if (boxWrong == 0) {
        const int top = x / bh * bh;
        const int left = y / bw * bw;
        for (int r = top; r < top + bh; ++r) {
            for (int c = left; c < left + bw; ++c) {
                if (flash(r, c)) {
                    co_await platform::WaitForSeconds{kUnitStep};
                }
            }
        }
    }
    if (rowWrong == 0) {
        for (int c = 0; c < activeBoard.width; ++c) {
            if (flash(x, c)) {
                co_await platform::WaitForSeconds{kUnitStep};
            }
        }
    }
    if (columnWrong == 0) {
        for (int r = 0; r < activeBoard.height; ++r) {
            if (flash(r, y)) {
                co_await platform::WaitForSeconds{kUnitStep};
            }
        }
    }
}

platform::Task BoardManager::AnimateSolvedBoard() {
    alreadyAnimatedFields.clear();
    animatingSolvedBoard = true;
    for (int r = 0; r < activeBoard.height; ++r) {
        for (int c = 0; c < activeBoard.width; ++c) {
            StartCoroutine(AnimateSolvedFields(r, c, kFlashSeconds));
            co_await platform::WaitForSeconds{kWaveStep};
        }
    }
    co_await platform::WaitForSeconds{kWonWait};
    wonScreenPending_ = false;
    BoardCalls::FinishGameplay(true);
    Constants::gameStarted = false;
    BoardCalls::PlaySound(static_cast<int>(SoundNumber::BoardSolved));
}

platform::Task BoardManager::AnimateSolvedBoardWithSolution() {
    alreadyAnimatedFields.clear();
    animatingSolvedBoard = true;
    for (FieldController* field : fields) {
        if (field->solvedValue == 0) {
            continue;  // not part of the board
        }
        if (field->GetShownText().empty() || field->enteredValue != field->solvedValue) {
            SetDigitColor(field, platform::Color::Clear());
            field->SetShownText(std::to_string(field->solvedValue));
        }
    }
    co_await platform::NextFrame{};
    for (int r = 0; r < activeBoard.height; ++r) {
        for (int c = 0; c < activeBoard.width; ++c) {
            FieldController* field = FieldAt(r, c);
            if (field == nullptr || !DigitIsClear(field)) {
                continue;
            }
            StartCoroutine(AnimateAllFields(r, c, kDigitFadeSeconds));
            co_await platform::WaitForSeconds{kDigitStep};
        }
    }
    co_await platform::WaitForSeconds{kWonWait};
    wonScreenPending_ = false;
    BoardCalls::FinishGameplay(true);
    Constants::gameStarted = false;
    BoardCalls::PlaySound(static_cast<int>(SoundNumber::BoardSolved));
}
