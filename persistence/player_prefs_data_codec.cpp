#include "persistence/player_prefs_data_codec.h"

#include <zlib.h>

#include <bit>
#include <cstring>
#include <limits>

namespace {

constexpr std::string_view kRecordName = "PlayerPrefsData";
constexpr std::size_t kHeaderSize = 8 + 2 + 4;
constexpr std::size_t kChecksumSize = 4;

enum class Kind : std::uint8_t { String = 1, Int = 2, StringList = 3, IntList = 4, FloatList = 5 };

using Problem = PlayerPrefsDataCodec::Problem;

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes lengths as uInt; a snapshot stays far below, but go in pieces anyway.
    constexpr std::size_t kPiece = std::size_t{1} << 30;
    for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
        const std::size_t n = std::min(kPiece, bytes.size() - at);
        crc = crc32(crc, bytes.data() + at, static_cast<uInt>(n));
    }
    return static_cast<std::uint32_t>(crc);
}

class Writer {
public:
    std::vector<std::uint8_t> out;

    void U8(std::uint8_t v) { out.push_back(v); }
    void U16(std::uint16_t v) {
        for (int i = 0; i < 2; ++i) {
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    }
    void PutAt(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
        }
    }
    void Str(std::string_view s) {
        U32(static_cast<std::uint32_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
    }
    void Field(std::string_view name, Kind kind) {
        Str(name);
        U8(static_cast<std::uint8_t>(kind));
    }
    void String(std::string_view name, const std::string& v) {
        Field(name, Kind::String);
        Str(v);
    }
    void Int(std::string_view name, std::int32_t v) {
        Field(name, Kind::Int);
        U32(static_cast<std::uint32_t>(v));
    }
    void Strings(std::string_view name, const std::vector<std::string>& v) {
        Field(name, Kind::StringList);
        U32(static_cast<std::uint32_t>(v.size()));
        for (const std::string& s : v) {
            Str(s);
        }
    }
    void Ints(std::string_view name, const std::vector<std::int32_t>& v) {
        Field(name, Kind::IntList);
        U32(static_cast<std::uint32_t>(v.size()));
        for (std::int32_t x : v) {
            U32(static_cast<std::uint32_t>(x));
        }
    }
    void Floats(std::string_view name, const std::vector<float>& v) {
        Field(name, Kind::FloatList);
        U32(static_cast<std::uint32_t>(v.size()));
        for (float x : v) {
            U32(std::bit_cast<std::uint32_t>(x));
        }
    }
};

// Reads the body; the first failure sticks and every later read yields nothing.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool failed() const { return failed_; }
    bool atEnd() const { return at_ == bytes_.size(); }
    const std::string& why() const { return why_; }

    void Fail(std::string why) {
        if (!failed_) {
            failed_ = true;
            why_ = std::move(why);
        }
    }

    std::uint8_t U8() {
        if (!Need(1, "a field kind")) {
            return 0;
        }
        return bytes_[at_++];
    }
    std::uint32_t U32() {
        if (!Need(4, "a number")) {
            return 0;
        }
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            v |= static_cast<std::uint32_t>(bytes_[at_++]) << (8 * i);
        }
        return v;
    }
    std::string Str() {
        const std::uint32_t length = U32();
        if (!Need(length, "a text")) {
            return {};
        }
        std::string s(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return s;
    }
    // A list's count, refused when even the smallest elements could not fit in what is left,
    // so a forged count never makes us reserve memory the input does not back.
    std::uint32_t Count(std::size_t minElementSize, std::string_view field) {
        const std::uint32_t count = U32();
        if (!failed_ && count > (bytes_.size() - at_) / minElementSize) {
            Fail(std::string(field) + " claims " + std::to_string(count) +
                 " entries, more than the bytes left hold");
            return 0;
        }
        return count;
    }
    void Field(std::string_view name, Kind kind) {
        const std::string got = Str();
        if (failed_) {
            return;
        }
        if (got != name) {
            Fail("expected field \"" + std::string(name) + "\", found \"" + got.substr(0, 40) +
                 "\"");
            return;
        }
        const std::uint8_t k = U8();
        if (!failed_ && k != static_cast<std::uint8_t>(kind)) {
            Fail("field \"" + std::string(name) + "\" has kind " + std::to_string(k) + ", not " +
                 std::to_string(static_cast<int>(kind)));
        }
    }
    void String(std::string_view name, std::string& v) {
        Field(name, Kind::String);
        v = Str();
    }
    void Int(std::string_view name, std::int32_t& v) {
        Field(name, Kind::Int);
        v = static_cast<std::int32_t>(U32());
    }
    void Strings(std::string_view name, std::vector<std::string>& v) {
        Field(name, Kind::StringList);
        const std::uint32_t n = Count(4, name);
        v.reserve(n);
        for (std::uint32_t i = 0; i < n && !failed_; ++i) {
            v.push_back(Str());
        }
    }
    void Ints(std::string_view name, std::vector<std::int32_t>& v) {
        Field(name, Kind::IntList);
        const std::uint32_t n = Count(4, name);
        v.reserve(n);
        for (std::uint32_t i = 0; i < n && !failed_; ++i) {
            v.push_back(static_cast<std::int32_t>(U32()));
        }
    }
    void Floats(std::string_view name, std::vector<float>& v) {
        Field(name, Kind::FloatList);
        const std::uint32_t n = Count(4, name);
        v.reserve(n);
        for (std::uint32_t i = 0; i < n && !failed_; ++i) {
            v.push_back(std::bit_cast<float>(U32()));
        }
    }

private:
    bool Need(std::size_t n, const char* what) {
        if (failed_) {
            return false;
        }
        if (n > bytes_.size() - at_) {
            Fail(std::string("the body ends inside ") + what + " of " + std::to_string(n) +
                 " bytes");
            return false;
        }
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool failed_ = false;
    std::string why_;
};

// The fields in the record's order, for both directions.
template <typename Codec, typename Data>
void Fields(Codec& c, Data& d) {
    c.String("DeviceID", d.DeviceID);
    c.String("vremeFajla", d.vremeFajla);
    c.String("datumFajla", d.datumFajla);
    c.Int("lvl_igraca", d.lvl_igraca);
    c.Int("brojKoina", d.brojKoina);
    c.Int("brojDijamanata", d.brojDijamanata);
    c.Int("brojStringova", d.brojStringova);
    c.Int("brojIntova", d.brojIntova);
    c.Int("brojFloatova", d.brojFloatova);
    c.Strings("kljuceviString", d.kljuceviString);
    c.Strings("vrednostiString", d.vrednostiString);
    c.Strings("kljuceviInt", d.kljuceviInt);
    c.Ints("vrednostiInt", d.vrednostiInt);
    c.Strings("kljuceviFloat", d.kljuceviFloat);
    c.Floats("vrednostiFloat", d.vrednostiFloat);
}
constexpr std::uint32_t kFieldCount = 15;

std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

PlayerPrefsDataCodec::Result Refuse(Problem problem, std::string detail = {}) {
    PlayerPrefsDataCodec::Result result;
    result.problem = problem;
    result.detail = std::move(detail);
    return result;
}

// Counts must equal their lists, and each key list its value list.
std::string CountMismatch(const PlayerPrefsData& d) {
    struct Check {
        const char* name;
        std::int32_t count;
        std::size_t keys;
        std::size_t values;
    };
    const Check checks[] = {
        {"brojStringova", d.brojStringova, d.kljuceviString.size(), d.vrednostiString.size()},
        {"brojIntova", d.brojIntova, d.kljuceviInt.size(), d.vrednostiInt.size()},
        {"brojFloatova", d.brojFloatova, d.kljuceviFloat.size(), d.vrednostiFloat.size()},
    };
    for (const Check& c : checks) {
        if (c.count < 0 || static_cast<std::size_t>(c.count) != c.keys || c.keys != c.values) {
            return std::string(c.name) + " is " + std::to_string(c.count) + " for " +
                   std::to_string(c.keys) + " keys and " + std::to_string(c.values) + " values";
        }
    }
    return {};
}

}  // namespace

std::vector<std::uint8_t> PlayerPrefsDataCodec::Encode(const PlayerPrefsData& data) {
    Writer w;
    w.out.insert(w.out.end(), kMagic.begin(), kMagic.end());
    w.U16(kVersion);
    w.U32(0);  // body length, filled in below
    w.Str(kRecordName);
    w.U32(kFieldCount);
    Fields(w, data);
    w.PutAt(kHeaderSize - 4, static_cast<std::uint32_t>(w.out.size() - kHeaderSize));
    w.U32(Crc32(w.out));
    return std::move(w.out);
}

PlayerPrefsDataCodec::Result PlayerPrefsDataCodec::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return Refuse(Problem::Empty);
    }
    if (bytes.size() > kMaxBytes) {
        return Refuse(Problem::TooLarge, TooLargeDetail(bytes.size()));
    }
    const std::size_t magicSeen = std::min(bytes.size(), kMagic.size());
    if (std::memcmp(bytes.data(), kMagic.data(), magicSeen) != 0) {
        return Refuse(Problem::Foreign);
    }
    if (bytes.size() < kHeaderSize + kChecksumSize) {
        return Refuse(Problem::Truncated, "only " + std::to_string(bytes.size()) + " bytes");
    }
    const std::uint16_t version = static_cast<std::uint16_t>(bytes[8] | bytes[9] << 8);
    if (version != kVersion) {
        return Refuse(version > kVersion ? Problem::NewerVersion : Problem::Malformed,
                      "version " + std::to_string(version));
    }
    const std::uint32_t bodyLength = ReadU32(bytes, 10);
    const std::size_t available = bytes.size() - kHeaderSize - kChecksumSize;
    if (bodyLength > available) {
        return Refuse(Problem::Truncated, "the body should be " + std::to_string(bodyLength) +
                                              " bytes, " + std::to_string(available) + " are left");
    }
    if (bodyLength < available) {
        return Refuse(Problem::Malformed,
                      std::to_string(available - bodyLength) + " bytes after the body");
    }
    const std::size_t checksumAt = bytes.size() - kChecksumSize;
    if (Crc32(bytes.first(checksumAt)) != ReadU32(bytes, checksumAt)) {
        return Refuse(Problem::BadChecksum);
    }

    Reader r(bytes.subspan(kHeaderSize, bodyLength));
    const std::string record = r.Str();
    if (!r.failed() && record != kRecordName) {
        r.Fail("the record is \"" + record.substr(0, 40) + "\", not a " + std::string(kRecordName));
    }
    const std::uint32_t fields = r.U32();
    if (!r.failed() && fields != kFieldCount) {
        r.Fail(std::to_string(fields) + " fields, not " + std::to_string(kFieldCount));
    }
    PlayerPrefsData data;
    Fields(r, data);
    if (!r.failed() && !r.atEnd()) {
        r.Fail("bytes after the last field");
    }
    if (r.failed()) {
        return Refuse(Problem::Malformed, r.why());
    }
    if (std::string mismatch = CountMismatch(data); !mismatch.empty()) {
        return Refuse(Problem::Malformed, mismatch);
    }
    Result result;
    result.data = std::move(data);
    return result;
}

std::string PlayerPrefsDataCodec::TooLargeDetail(std::uint64_t bytes) {
    return std::to_string(bytes) + " bytes, more than " + std::to_string(kMaxBytes >> 20) + " MiB";
}

std::string PlayerPrefsDataCodec::Describe(Problem problem) {
    switch (problem) {
        case Problem::None:
            return "a progress backup";
        case Problem::Empty:
            return "empty";
        case Problem::TooLarge:
            return "too large to be a progress backup";
        case Problem::Foreign:
            return "not a progress backup (no backup header)";
        case Problem::NewerVersion:
            return "made by a newer version of the game";
        case Problem::Truncated:
            return "cut short";
        case Problem::BadChecksum:
            return "damaged or changed (its checksum does not match)";
        case Problem::Malformed:
            return "damaged (its contents do not add up)";
        case Problem::Unreadable:
            return "missing or unreadable";
    }
    return "unusable";
}
