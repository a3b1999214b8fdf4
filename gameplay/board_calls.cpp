#include "gameplay/board_calls.h"

#include <algorithm>

#include "audio/sound_controller.h"
#include "gameplay/board_fields_holder.h"
#include "gameplay/board_flow.h"
#include "gameplay/board_manager.h"
#include "localization/language_control_script.h"
#include "persistence/save_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "prefs/player_prefs.h"
#include "records/board_so.h"
#include "stats/statistics_controller.h"

namespace {

bool IsPermutation(const std::vector<int>& values, int n) {
    if (static_cast<int>(values.size()) != n) {
        return false;
    }
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < n; ++i) {
        if (sorted[static_cast<size_t>(i)] != i + 1) {
            return false;
        }
    }
    return true;
}

}  // namespace

void BoardCalls::SaveState() {
    if (SaveManager::_saveInstance != nullptr) {
        SaveManager::_saveInstance->saveClass.SaveState();
    }
}

void BoardCalls::SaveFieldStates() {
    if (SaveManager::_saveInstance != nullptr) {
        SaveManager::_saveInstance->SaveFieldStates();
    }
}

void BoardCalls::UndoMove() {
    if (SaveManager::_saveInstance != nullptr) {
        SaveManager::_saveInstance->UndoMove();
    }
}

void BoardCalls::DeleteSaveData() {
    if (SaveManager::_saveInstance != nullptr) {
        SaveManager::_saveInstance->DeleteSaveData();
    }
}

void BoardCalls::LoadAllFieldsOnContinue() {
    if (SaveManager::_saveInstance != nullptr) {
        SaveManager::_saveInstance->LoadAllFieldsOnContinue();
    }
}

bool BoardCalls::IsDailySudokuCompleted() {
    return SaveManager::_saveInstance != nullptr &&
           SaveManager::_saveInstance->IsDailySudokuCompleted();
}

std::optional<std::vector<int>> BoardCalls::ContinuedPairingConversion(const BoardSO& original,
                                                                       int n) {
    if (SaveManager::_saveInstance != nullptr) {
        return SaveManager::_saveInstance->ContinuedPairingConversion(original);
    }
    std::vector<int> stored = PlayerPrefs::GetIntArray(BoardManager::kPairingKey);
    if (IsPermutation(stored, n)) {
        return stored;
    }
    return std::nullopt;
}

void BoardCalls::SetGamesStarted(const SudokuUserSettingsSO& settings) {
    if (StatisticsController::_instance != nullptr) {
        StatisticsController::_instance->SetGamesStarted(settings);
    }
}

void BoardCalls::SetGamesWon(const SudokuUserSettingsSO& settings) {
    if (StatisticsController::_instance != nullptr) {
        StatisticsController::_instance->SetGamesWon(settings);
    }
}

void BoardCalls::SetWinsWithoutMistakes(const SudokuUserSettingsSO& settings) {
    if (StatisticsController::_instance != nullptr) {
        StatisticsController::_instance->SetWinsWithoutMistakes(settings);
    }
}

bool BoardCalls::SetFieldsForStandardBoard(const BoardSO& board,
                                           platform::GameObject* boardObject) {
    BoardFieldsHolder* holder = BoardFieldsHolder::Current();
    if (holder == nullptr && boardObject != nullptr) {
        holder = boardObject->GetComponentInChildren<BoardFieldsHolder>(true);
    }
    if (holder == nullptr) {
        return false;
    }
    holder->SetFieldsForStandardBoard(board);
    return true;
}

void BoardCalls::PlaySound(int sound) {
    if (SoundController::_instance != nullptr) {
        SoundController::_instance->PlaySound(sound);
    }
}

std::string BoardCalls::InterfaceText(int number, const std::string& fallback) {
    if (LanguageControlScript::_instance != nullptr) {
        return LanguageControlScript::_instance->ReturnLocalizedInterfaceText(number);
    }
    return fallback;
}

bool BoardCalls::FinishGameplay(bool won) {
    BoardFlow* flow = BoardFlow::Find();
    if (flow == nullptr) {
        platform::Log::Debug("No screen flow: the end of the game stays on the board");
        return false;
    }
    flow->FinishGameplay(won);
    return true;
}

bool BoardCalls::ActivateDialog(int dialog) {
    BoardFlow* flow = BoardFlow::Find();
    if (flow == nullptr) {
        return false;
    }
    flow->ActivateDialog(dialog);
    return true;
}

bool BoardCalls::ActivateUseSolutionDialog() {
    BoardFlow* flow = BoardFlow::Find();
    if (flow == nullptr) {
        return false;
    }
    flow->ActivateUseSolutionDialog();
    return true;
}

bool BoardCalls::FlowCoversBoard() {
    BoardFlow* flow = BoardFlow::Find();
    return flow != nullptr && flow->CoversBoard();
}
