#include "persistence/stats_field_save_state.h"

#include <charconv>
#include <cstdio>

namespace {

void AppendInt(std::string& out, const char* member, int value, bool first = false) {
    if (!first) {
        out += ',';
    }
    out += '"';
    out += member;
    out += "\":";
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendBool(std::string& out, const char* member, bool value) {
    out += ",\"";
    out += member;
    out += "\":";
    out += value ? "true" : "false";
}

// JSON string escaping; bytes from 0x80 up (UTF-8) pass through.
void AppendString(std::string& out, const char* member, const std::string& value) {
    out += ",\"";
    out += member;
    out += "\":\"";
    for (char c : value) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace

void StatsFieldSaveState::AppendJson(std::string& out) const {
    out += '{';
    AppendInt(out, "gameTime", gameTime, true);
    AppendInt(out, "gameTime_daily", gameTime_daily);
    AppendInt(out, "currentScore", currentScore);
    AppendInt(out, "currentScore_daily", currentScore_daily);
    AppendInt(out, "mistakesMade", mistakesMade);
    AppendInt(out, "mistakesMade_daily", mistakesMade_daily);
    AppendInt(out, "hintsLeft", hintsLeft);
    AppendInt(out, "solutionsLeft", solutionsLeft);
    AppendString(out, "difficulty", difficulty);
    AppendBool(out, "usedUndo", usedUndo);
    AppendBool(out, "usedEraser", usedEraser);
    out += '}';
}
