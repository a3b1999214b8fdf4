#include "localization/text_to_localize.h"

#include <array>

#include "localization/language_control_script.h"
#include "localization/scriptable_text.h"
#include "platform/game_object.h"
#include "platform/services.h"
#include "platform/text_shaper.h"

TextToLocalize::~TextToLocalize() {
    Leave();
}

void TextToLocalize::OnEnable() {
    Leave();
    if (textContainer == nullptr) {
        return;
    }
    textContainer->RegisterNewListener(this);
    listeningTo_ = textContainer;
    RefreshMe();
}

void TextToLocalize::OnDisable() {
    Leave();
}

void TextToLocalize::OnDestroy() {
    Leave();
}

void TextToLocalize::Leave() {
    if (listeningTo_ != nullptr) {
        listeningTo_->DeleteListener(this);
        listeningTo_ = nullptr;
    }
}

void TextToLocalize::SetContainer(ScriptableText* container) {
    textContainer = container;
    if (listeningTo_ != nullptr ||
        (gameObject() != nullptr && gameObject()->activeInHierarchy() && enabled())) {
        OnEnable();
    }
}

TextToLocalize* TextToLocalize::Attach(platform::GameObject* label, ScriptableText& record) {
    if (label == nullptr || !label->text) {
        return nullptr;
    }
    label->text->text = record.textData;
    const std::string& font = label->text->font;
    const bool bold = font == LanguageControlScript::kStandardBoldFont;
    const bool semiBold = font == LanguageControlScript::kStandardSemiBoldFont;
    if (auto* existing = label->GetComponent<TextToLocalize>()) {
        existing->textIsBold = bold;
        existing->textisSemiBold = semiBold;
        existing->SetContainer(&record);
        return existing;
    }
    return label->AddComponent<TextToLocalize>(&record, bold, semiBold);
}

bool TextToLocalize::KeepsStoredText(std::string_view objectName) {
    static constexpr std::array<std::string_view, 5> kNames{
        "WelcomeTutTXT", "ToSolveSudokuTXT", "SelectAndFillTXT", "NotAllFieldsAreGoodTXT",
        "LevelLostTitleNEW_1"};
    for (std::string_view name : kNames) {
        if (name == objectName) {
            return true;
        }
    }
    return false;
}

void TextToLocalize::RefreshMe() {
    platform::GameObject* object = gameObject();
    if (textContainer == nullptr || object == nullptr || !object->text) {
        return;
    }
    std::string text = textContainer->textData;
    LanguageControlScript* language = LanguageControlScript::_instance;
    const bool shaped =
        language != nullptr && language->IsArabianLanguage() && !KeepsStoredText(object->name);
    if (shaped) {
        text = platform::Services::textShaper().ShapeRightToLeft(text);
    }
    // Shaped text is in display order: its wrapped lines are filled from the end.
    object->text->rightToLeft = shaped;
    // Without the language owner (a scene of its own) the standard faces are shown.
    std::string font(LanguageControlScript::kStandardFont);
    if (textIsBold) {
        font = language != nullptr ? language->GetBoldStandardFont()
                                   : std::string(LanguageControlScript::kStandardBoldFont);
    } else if (textisSemiBold) {
        font = language != nullptr ? language->GetSemiBoldStandardFont()
                                   : std::string(LanguageControlScript::kStandardSemiBoldFont);
    } else if (language != nullptr) {
        font = language->GetActiveFont();
    }
    object->text->font = std::move(font);
    object->text->text = std::move(text);
}
