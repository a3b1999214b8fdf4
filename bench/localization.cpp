// A text looked up by its position in the stored language's file, after the first lookup
// (which parses the file): the cost a label formatted in code pays each time.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "localization/interface_text_id.h"
#include "localization/language_control_script.h"
#include "platform/memory_settings_store.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "prefs/player_prefs.h"

namespace {

constexpr int kSamples = 20000;
constexpr int kBatch = 50;

}  // namespace

int main() {
    platform::Services::SetSettings(std::make_unique<platform::MemorySettingsStore>());
    auto scene = std::make_unique<platform::Scene>();
    auto* script = scene->CreateObject("LanguageControl")->AddComponent<LanguageControlScript>();
    PlayerPrefs::SetString("Language", "Japanski");
    const int positions[] = {static_cast<int>(InterfaceTextId::Hard),
                             static_cast<int>(InterfaceTextId::Loading),
                             static_cast<int>(InterfaceTextId::NotAllFieldsAreGood)};
    std::size_t sink = script->ReturnLocalizedInterfaceText(positions[0]).size();
    std::vector<double> samples;
    samples.reserve(kSamples / kBatch);
    for (int i = 0; i < kSamples / kBatch; ++i) {
        auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < kBatch; ++k) {
            sink += script->ReturnLocalizedInterfaceText(positions[k % 3]).size();
        }
        auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::micro>(end - start).count() / kBatch);
    }
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    std::printf("localized_lookup_us: %.3f us\n", samples[samples.size() / 2]);
    return sink == 0 ? 1 : 0;
}
