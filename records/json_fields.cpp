#include "records/json_fields.h"

#include <limits>
#include <string>

#include "platform/log.h"

using platform::Log;

std::optional<JsonFields::Json> JsonFields::ParseObject(std::string_view text,
                                                        std::string_view what) {
    Json parsed;
    try {
        parsed = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        Log::Error(std::string(what) + ": the JSON text does not parse (" + e.what() + ")");
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        Log::Error(std::string(what) + ": the JSON text is not an object");
        return std::nullopt;
    }
    return parsed;
}

JsonFields::Read JsonFields::Bool(const Json& object, const char* name, bool& out) {
    auto it = object.find(name);
    if (it == object.end()) {
        return Read::Missing;
    }
    if (!it->is_boolean()) {
        return Read::Bad;
    }
    out = it->get<bool>();
    return Read::Ok;
}

JsonFields::Read JsonFields::Int(const Json& object, const char* name, std::int32_t& out) {
    auto it = object.find(name);
    if (it == object.end()) {
        return Read::Missing;
    }
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    if (it->is_number_unsigned()) {
        auto v = it->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(kMax)) {
            return Read::Bad;
        }
        out = static_cast<std::int32_t>(v);
        return Read::Ok;
    }
    if (it->is_number_integer()) {
        auto v = it->get<std::int64_t>();
        if (v < kMin || v > kMax) {
            return Read::Bad;
        }
        out = static_cast<std::int32_t>(v);
        return Read::Ok;
    }
    return Read::Bad;
}
