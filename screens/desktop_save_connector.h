#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/component.h"

class SaveLoadController;

namespace platform {
class GameObject;
}

// This computer's stand-in for a cloud save service: the player's snapshots are files in the
// data folder. "Back up now" writes the next playerInfo<k>.dat, "Restore" restores the newest
// one after a confirmation, "Show backups" opens the folder in the file manager and "Undo
// restore" brings back what the last restore replaced (playerInfo-before-restore.dat). The
// snapshots themselves are SaveLoadController's.
class DesktopSaveConnector : public platform::Component {
public:
    // The host call that opens the data folder in the file manager (the host picks the folder
    // itself; the argument is only for its log).
    static constexpr const char* kOpenFolderCall = "OpenDataFolder";

    // Set by the scene.
    platform::GameObject* statusText = nullptr;
    platform::GameObject* restoreButton = nullptr;
    platform::GameObject* undoButton = nullptr;
    platform::GameObject* confirmPanel = nullptr;
    platform::GameObject* confirmText = nullptr;
    platform::GameObject* confirmRestoreButton = nullptr;  // shown for a restore
    platform::GameObject* confirmUndoButton = nullptr;     // shown for an undo
    // The buttons top to bottom; the shown ones stand one under another from `buttonsTop`,
    // `buttonStep` apart, so a hidden one leaves no gap.
    std::vector<platform::GameObject*> buttons;
    float buttonsTop = 0.0f;
    float buttonStep = 0.0f;

    void OnEnable() override;
    // The question lies over the screens, not in this page: it goes with the page.
    void OnDisable() override;
    void Update() override;

    void BackUpNow();
    void RestoreNewest();  // asks first
    void UndoRestore();    // asks first
    void ShowBackups();
    void Confirm();
    void Cancel();

    // Counts the backups and shows what there is to restore.
    void Refresh();

    int backupCount() const { return count_; }
    bool confirming() const { return pending_ != Pending::None; }

private:
    enum class Pending { None, Restore, Undo };

    SaveLoadController* Controller() const;
    std::filesystem::path Folder() const;
    void ShowStatus(const std::string& text);
    void StackButtons();
    void Ask(Pending what, const std::string& question);

    Pending pending_ = Pending::None;
    bool waiting_ = false;  // a restore this connector started is running
    int count_ = 0;
};
