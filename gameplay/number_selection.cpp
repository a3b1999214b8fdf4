#include "gameplay/number_selection.h"

#include "gameplay/board_manager.h"
#include "platform/game_object.h"
#include "records/constants.h"
#include "records/sudoku_user_settings_so.h"

namespace {

void SetLabel(platform::GameObject* object, const std::string& text) {
    if (object != nullptr && object->text) {
        object->text->text = text;
    }
}

void Show(platform::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

void NumberSelection::Start() {
    if (realButtonObj == nullptr) {
        return;
    }
    if (!realButtonObj->pointer) {
        realButtonObj->AddPointerHandlers();
    }
    listenedButton_ = realButtonObj;
    clickId_ = realButtonObj->pointer->onClick.Subscribe(
        [this](const platform::PointerEventData&) { ClickedOnMe(); });
}

void NumberSelection::OnDestroy() {
    if (listenedButton_ != nullptr && listenedButton_->pointer) {
        listenedButton_->pointer->onClick.Unsubscribe(clickId_);
    }
    listenedButton_ = nullptr;
}

void NumberSelection::SetButton(const std::string& text, int value) {
    SetLabel(myText, text);
    SetLabel(myInactiveText, text);
    myValue = value;
    RefreshButton();
}

void NumberSelection::RefreshButton() {
    BoardManager* board = BoardManager::instance;
    bool countAndHide = board == nullptr || board->userSettings == nullptr ||
                        board->userSettings->countAndHideUsedOn;
    Show(countAndHideObj, countAndHide);
    Show(noCountObj, !countAndHide);
}

void NumberSelection::SetCount(int count) {
    SetLabel(countText, std::to_string(count));
    BoardManager* board = BoardManager::instance;
    int blocks = board != nullptr ? board->GetNumberOfActiveBlocks() : 9;
    // On a 9x9 board (nine boxes) this disables the button exactly when no copy is left.
    numberEnabled = count + BoardManager::kCopiesPerValue != blocks;
    Show(activeObj, numberEnabled);
    Show(inactiveObj, !numberEnabled);
}

void NumberSelection::ClickedOnMe() {
    BoardManager* board = BoardManager::instance;
    if (board == nullptr) {
        return;
    }
    if (Constants::enableMultipleEntries) {
        board->NumberSelected(myValue);
    } else {
        board->NumberEntered(myValue);
    }
}

void NumberSelection::SelectMe() {
    BoardManager* board = BoardManager::instance;
    if (board == nullptr) {
        return;
    }
    if (board->typeOfSolving == TypeOfSolving::NumberFirst) {
        // One press acts once: the first call after the press start takes the focus.
        if (!Constants::focusedOnNumber) {
            Constants::focusedOnNumber = true;
            ClickedOnMe();
        }
    } else {
        ClickedOnMe();
    }
    if (board->UnderlineIsOn()) {
        Show(selectionObj, true);
    }
}

void NumberSelection::DeselectMe() {
    if (selectionObj != nullptr && selectionObj->activeSelf()) {
        selectionObj->SetActive(false);
    }
}

void NumberSelection::ColorNumberTexts(float alphaValue) {
    if (myText != nullptr && myText->text) {
        myText->text->color.a = alphaValue;
    }
}

bool NumberSelection::IsSelected() const {
    return selectionObj != nullptr && selectionObj->activeSelf();
}
