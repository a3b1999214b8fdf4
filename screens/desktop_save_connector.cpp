#include "screens/desktop_save_connector.h"

#include <system_error>
#include <vector>

#include "localization/interface_text_id.h"
#include "persistence/save_load_controller.h"
#include "persistence/snapshot_file.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"
#include "screens/interface_text.h"

using platform::Log;

namespace {

std::string Text(InterfaceTextId id) {
    return InterfaceText::Get(static_cast<int>(id));
}

// The text with its placeholder `slot` ("{0}", "{1}") replaced by `value`.
std::string With(std::string text, const std::string& value, std::string_view slot = "{0}") {
    if (const std::size_t at = text.find(slot); at != std::string::npos) {
        text.replace(at, slot.size(), value);
    }
    return text;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

SaveLoadController* DesktopSaveConnector::Controller() const {
    if (SaveLoadController::_instance == nullptr) {
        Log::Error("Progress backup: the game has no SaveLoadController");
    }
    return SaveLoadController::_instance;
}

std::filesystem::path DesktopSaveConnector::Folder() const {
    SaveLoadController* controller = Controller();
    return controller != nullptr ? controller->DataFolder() : std::filesystem::path();
}

void DesktopSaveConnector::OnEnable() {
    Cancel();
    Refresh();
}

void DesktopSaveConnector::OnDisable() {
    Cancel();
}

void DesktopSaveConnector::Update() {
    // A restore that succeeds starts the scene over; one that was refused ends here.
    if (!waiting_ || SaveLoadController::restoreInProgress()) {
        return;
    }
    waiting_ = false;
    SaveLoadController* controller = Controller();
    if (controller != nullptr && !controller->lastRestoreError().empty()) {
        Refresh();
        ShowStatus(Text(InterfaceTextId::RestoreFailed));
    }
}

void DesktopSaveConnector::ShowStatus(const std::string& text) {
    if (statusText != nullptr && statusText->text) {
        statusText->text->text = text;
    }
}

void DesktopSaveConnector::Refresh() {
    SaveLoadController* controller = Controller();
    if (controller == nullptr) {
        return;
    }
    // Counts the files into "SavedProgressNumber"; reads none.
    controller->PodesiLoadSaveEkranNaPocetku(0);
    count_ = PlayerPrefs::GetInt(SaveLoadController::kSavedProgressNumberKey);
    const std::filesystem::path folder = Folder();
    if (restoreButton != nullptr) {
        restoreButton->SetActive(count_ > 0);
    }
    if (undoButton != nullptr) {
        undoButton->SetActive(!folder.empty() &&
                              Exists(folder / SaveLoadController::kBeforeRestoreFile));
    }
    StackButtons();
    if (count_ == 0) {
        ShowStatus(Text(InterfaceTextId::BackupsNone));
    } else {
        ShowStatus(With(With(Text(InterfaceTextId::BackupsCount), std::to_string(count_)),
                        SaveLoadController::SnapshotPath({}, count_).string(), "{1}"));
    }
}

void DesktopSaveConnector::StackButtons() {
    float y = buttonsTop;
    for (platform::GameObject* button : buttons) {
        if (button != nullptr && button->activeSelf()) {
            button->rect.anchoredPosition.y = y;
            y -= buttonStep;
        }
    }
}

void DesktopSaveConnector::BackUpNow() {
    SaveLoadController* controller = Controller();
    if (controller == nullptr || SaveLoadController::restoreInProgress()) {
        return;
    }
    Cancel();
    controller->PodesiLoadSaveEkranNaPocetku(0);
    const int number = PlayerPrefs::GetInt(SaveLoadController::kSavedProgressNumberKey) + 1;
    const std::filesystem::path folder = Folder();
    std::string error = "there is no data folder";
    std::error_code ec;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
    }
    const bool written =
        !folder.empty() && SnapshotFile::Write(SaveLoadController::SnapshotPath(folder, number),
                                               controller->GetPlayerData(), &error);
    if (!written) {
        Log::Error("Back up: " + error);
        Refresh();
        ShowStatus(Text(InterfaceTextId::BackupFailed));
        return;
    }
    Log::Debug("Backed up to " + SaveLoadController::SnapshotPath(folder, number).string());
    controller->CallBackSnimljenFajlOsvezi(number);
    Refresh();
    ShowStatus(With(Text(InterfaceTextId::BackupWritten),
                    SaveLoadController::SnapshotPath({}, number).string()));
}

void DesktopSaveConnector::Ask(Pending what, const std::string& question) {
    pending_ = what;
    if (confirmText != nullptr && confirmText->text) {
        confirmText->text->text = question;
    }
    if (confirmRestoreButton != nullptr) {
        confirmRestoreButton->SetActive(what == Pending::Restore);
    }
    if (confirmUndoButton != nullptr) {
        confirmUndoButton->SetActive(what == Pending::Undo);
    }
    if (confirmPanel != nullptr) {
        confirmPanel->SetActive(true);
    }
}

void DesktopSaveConnector::RestoreNewest() {
    Refresh();
    if (count_ == 0) {
        return;
    }
    Ask(Pending::Restore, With(Text(InterfaceTextId::RestoreQuestion),
                               SaveLoadController::SnapshotPath({}, count_).string()));
}

void DesktopSaveConnector::UndoRestore() {
    Refresh();
    if (undoButton == nullptr || undoButton->activeSelf()) {
        Ask(Pending::Undo, Text(InterfaceTextId::UndoRestoreQuestion));
    }
}

void DesktopSaveConnector::Cancel() {
    pending_ = Pending::None;
    if (confirmPanel != nullptr) {
        confirmPanel->SetActive(false);
    }
}

void DesktopSaveConnector::Confirm() {
    const Pending what = pending_;
    Cancel();
    SaveLoadController* controller = Controller();
    if (controller == nullptr || what == Pending::None) {
        return;
    }
    const std::filesystem::path folder = Folder();
    if (what == Pending::Restore) {
        controller->PodesiLoadSaveEkranNaPocetku(count_);
        if (controller->loadovani_podaci && controller->LoadGameFromGoogle()) {
            waiting_ = true;
            return;
        }
        ShowStatus(With(Text(InterfaceTextId::BackupUnusable),
                        SaveLoadController::SnapshotPath({}, count_).string()));
        return;
    }
    // Read whole before the restore replaces the file with the progress it replaces, so a
    // second undo goes back again and nothing is lost either way.
    SnapshotFile::ReadResult file =
        SnapshotFile::Read(folder / SaveLoadController::kBeforeRestoreFile);
    if (!file.ok) {
        Log::Error("Undo restore: " + file.error);
    }
    if (file.ok && controller->SetPlayerData(file.bytes)) {
        waiting_ = true;
    } else {
        ShowStatus(With(Text(InterfaceTextId::BackupUnusable),
                        std::string(SaveLoadController::kBeforeRestoreFile)));
    }
}

void DesktopSaveConnector::ShowBackups() {
    const std::filesystem::path folder = Folder();
    std::error_code ec;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
    }
    if (!platform::Services::host().Call(kOpenFolderCall, folder.string())) {
        Log::Error("Show backups: the folder could not be opened");
    }
}
