#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

// Reading of the game's plain records from their compact JSON: member names are the field
// names, booleans are true/false, integers and enumerations are decimal numbers. A member
// that is absent leaves its field alone; one of the wrong kind or out of range is reported
// so the caller can log it and keep what it had.
class JsonFields {
public:
    using Json = nlohmann::ordered_json;
    enum class Read { Missing, Ok, Bad };

    // Parses `text`; on a syntax error logs "<what>: ..." as an error and yields nothing.
    static std::optional<Json> ParseObject(std::string_view text, std::string_view what);

    static Read Bool(const Json& object, const char* name, bool& out);
    static Read Int(const Json& object, const char* name, std::int32_t& out);

    // An enumeration stored as its number; numbers outside [first, last] are refused.
    template <class E>
    static Read Enum(const Json& object, const char* name, int first, int last, E& out) {
        std::int32_t raw = 0;
        Read r = Int(object, name, raw);
        if (r != Read::Ok) {
            return r;
        }
        if (raw < first || raw > last) {
            return Read::Bad;
        }
        out = static_cast<E>(raw);
        return Read::Ok;
    }
};
