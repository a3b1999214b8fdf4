#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "notifications/emojis.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/services.h"

namespace {

using Type = Emojis::EmojiType;

class EmojisTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Services::ResetToDefaults();
        platform::Log::Clear();
    }
    void TearDown() override { platform::Resources::ClearProviders(); }
    Emojis emojis;
};

TEST_F(EmojisTest, NamedEntriesComeBackWithEscapesAsPercent) {
    EXPECT_EQ(emojis.VratiEmoji(Type::grinning_face_with_smiling_eyes), "%F0%9F%98%81");
    EXPECT_EQ(emojis.VratiEmoji(Type::smiling_face_with_open_mouth), "%F0%9F%98%83");
    EXPECT_EQ(emojis.VratiEmoji(Type::heart_exclamation), "%E2%9D%A3");
    EXPECT_EQ(emojis.VratiEmoji(static_cast<Type>(826)), "%E2%9D%A3");
    EXPECT_EQ(emojis.VratiEmoji(static_cast<Type>(827)), "");
    EXPECT_EQ(emojis.VratiEmoji(static_cast<Type>(-1)), "");
    EXPECT_TRUE(platform::Log::Contains("no emoji 827", platform::LogLevel::Error));
}

// Every name of the table has its entry in the file: one character, escaped UTF-8.
TEST_F(EmojisTest, TheFileHoldsEveryName) {
    const std::optional<std::string> file = platform::Resources::LoadText(Emojis::kEmojiResource);
    ASSERT_TRUE(file);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(file->c_str()));
    int entries = 0;
    for (pugi::xml_node n = doc.document_element().first_child(); n; n = n.next_sibling()) {
        ASSERT_EQ(std::string(n.name()), kEmojiTypeNames[entries]) << entries;
        ++entries;
    }
    EXPECT_EQ(entries, kEmojiTypeCount);
    for (int i = 0; i < kEmojiTypeCount; ++i) {
        const std::string code = emojis.VratiEmoji(static_cast<Type>(i));
        // "%F0%9F%98%81": two to four escaped bytes.
        ASSERT_TRUE(code.size() == 6 || code.size() == 9 || code.size() == 12) << i << " " << code;
        EXPECT_EQ(code[0], '%');
    }
}

TEST_F(EmojisTest, PerNotificationListsJoinAndAppendOneSpace) {
    EXPECT_EQ(emojis.VratiEmotikonePreNotifikacije_Title(0), "");
    emojis.notifEmotikoni.push_back(
        {"spin",
         {Type::grinning_face_with_smiling_eyes, Type::heart_exclamation},
         {},
         {},
         {Type::candle}});
    EXPECT_EQ(emojis.VratiEmotikonePreNotifikacije_Title(0), "%F0%9F%98%81%E2%9D%A3 ");
    EXPECT_EQ(emojis.VratiEmotikonePosleNotifikacije_Title(0), " ");
    EXPECT_EQ(emojis.VratiEmotikonePreNotifikacije_Body(0), " ");
    EXPECT_EQ(emojis.VratiEmotikonePosleNotifikacije_Body(0), "%F0%9F%95%AF ");
    EXPECT_EQ(emojis.VratiEmotikonePosleNotifikacije_Body(3), "");
}

TEST_F(EmojisTest, AMissingOrBrokenFileGivesNothing) {
    for (const char* content : {"", "<emoji><candle>"}) {
        platform::Log::Clear();
        platform::Resources::AddProvider(
            "Emoji/", [content](std::string_view) { return std::optional<std::string>(content); });
        EXPECT_EQ(emojis.VratiEmoji(Type::candle), "");
        EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1u);
    }
    platform::Resources::AddProvider("Emoji/",
                                     [](std::string_view) { return std::optional<std::string>(); });
    EXPECT_EQ(emojis.VratiEmoji(Type::candle), "");
}

}  // namespace
