#include "platform/json/StringMapLookup.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include <simdjson.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Json {
namespace {

constexpr std::uint64_t Ones = 0x0101010101010101ull;
constexpr std::uint64_t Highs = 0x8080808080808080ull;

// Nonzero when some byte of the word is a quote, a backslash or a control character. Only the lowest
// flagged byte is exact, which is all the caller uses.
inline std::uint64_t SpecialBytes(std::uint64_t w) {
    const std::uint64_t quote = w ^ (Ones * '"');
    const std::uint64_t slash = w ^ (Ones * '\\');
    const std::uint64_t zeroQuote = (quote - Ones) & ~quote;
    const std::uint64_t zeroSlash = (slash - Ones) & ~slash;
    const std::uint64_t control = (w - Ones * 0x20) & ~w;
    return (zeroQuote | zeroSlash | control) & Highs;
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

    bool AtEnd() const { return p_ == end_; }
    std::size_t Consumed() const { return static_cast<std::size_t>(p_ - begin_); }

    void SkipBom() {
        if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
    }

    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool Take(char c) {
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }

    // A string whose opening quote was taken; gives its raw body (between the quotes) and whether it
    // holds escapes, after checking the escapes.
    bool String(std::string_view& raw, bool& escaped) {
        const char* start = p_;
        escaped = false;
        for (;;) {
            SkipPlain();
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                raw = std::string_view(start, static_cast<std::size_t>(p_ - start));
                ++p_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                escaped = true;
                if (!Escape()) return false;
                continue;
            }
            ++p_;
        }
    }

private:
    // Steps over bytes that need no attention inside a string: all but quote, backslash and controls.
    void SkipPlain() {
#ifdef __SSE2__
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i slash = _mm_set1_epi8('\\');
        const __m128i lastControl = _mm_set1_epi8(0x1F);
        auto special = [&](const char* at) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            return static_cast<unsigned>(_mm_movemask_epi8(
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, slash)),
                             _mm_cmpeq_epi8(_mm_max_epu8(v, lastControl), lastControl))));
        };
        while (end_ - p_ >= 32) {
            const unsigned mask = special(p_) | (special(p_ + 16) << 16);
            if (mask != 0) {
                p_ += __builtin_ctz(mask);
                return;
            }
            p_ += 32;
        }
        while (end_ - p_ >= 16) {
            const unsigned mask = special(p_);
            if (mask != 0) {
                p_ += __builtin_ctz(mask);
                return;
            }
            p_ += 16;
        }
#endif
        while (end_ - p_ >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p_, 8);
            if (SpecialBytes(w) != 0) return;
            p_ += 8;
        }
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    std::optional<unsigned> Hex4(const char* at) const {
        if (end_ - at < 4) return std::nullopt;
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = Hex(at[i]);
            if (h < 0) return std::nullopt;
            v = v * 16 + static_cast<unsigned>(h);
        }
        return v;
    }

    // At a backslash: checks one escape (a surrogate pair counts as one) and steps over it.
    bool Escape() {
        if (end_ - p_ < 2) return false;
        switch (p_[1]) {
            case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
                p_ += 2;
                return true;
            case 'u': break;
            default: return false;
        }
        const std::optional<unsigned> first = Hex4(p_ + 2);
        if (!first) return false;
        if (*first >= 0xDC00 && *first <= 0xDFFF) return false;
        if (*first >= 0xD800 && *first <= 0xDBFF) {
            if (end_ - p_ < 12 || p_[6] != '\\' || p_[7] != 'u') return false;
            const std::optional<unsigned> second = Hex4(p_ + 8);
            if (!second || *second < 0xDC00 || *second > 0xDFFF) return false;
            p_ += 12;
            return true;
        }
        p_ += 6;
        return true;
    }

    const char* begin_;
    const char* p_;
    const char* end_;
};

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

unsigned HexValue(std::string_view s) {
    unsigned v = 0;
    for (char c : s) {
        v *= 16;
        if (c >= '0' && c <= '9') v += static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') v += static_cast<unsigned>(c - 'a' + 10);
        else v += static_cast<unsigned>(c - 'A' + 10);
    }
    return v;
}

// The body of a string already checked by Scanner::String.
std::string Unescape(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        const char e = raw[++i];
        switch (e) {
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                std::uint32_t cp = HexValue(raw.substr(i + 1, 4));
                i += 4;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    const std::uint32_t low = HexValue(raw.substr(i + 3, 4));
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
                AppendUtf8(out, cp);
                break;
            }
            default: out += e; break;
        }
    }
    return out;
}

}  // namespace

StringMapLookup::Result StringMapLookup::Find(std::string_view text, std::string_view name) {
    Result result;
    Scanner s(text);
    s.SkipBom();
    s.SkipSpace();
    if (!s.Take('{')) return result;
    s.SkipSpace();
    bool found = false;
    std::string_view foundRaw;
    bool foundEscaped = false;
    if (!s.Take('}')) {
        for (;;) {
            std::string_view key;
            std::string_view value;
            bool keyEscaped = false;
            bool valueEscaped = false;
            if (!s.Take('"') || !s.String(key, keyEscaped)) return result;
            s.SkipSpace();
            if (!s.Take(':')) return result;
            s.SkipSpace();
            if (!s.Take('"') || !s.String(value, valueEscaped)) return result;
            const bool match = keyEscaped ? Unescape(key) == name : key == name;
            if (match) {
                found = true;
                foundRaw = value;
                foundEscaped = valueEscaped;
            }
            s.SkipSpace();
            if (s.Take(',')) {
                s.SkipSpace();
                continue;
            }
            if (s.Take('}')) break;
            return result;
        }
    }
    s.SkipSpace();
    // Like the map reader, a NUL byte after the object ends the text.
    if (!s.AtEnd() && !s.Take('\0')) return result;
    // Outside strings only ASCII passed the scan, so checking what it read checks every string.
    if (!simdjson::validate_utf8(text.data(), s.Consumed())) return result;
    if (!found) {
        result.status = Status::Missing;
        return result;
    }
    result.status = Status::Found;
    result.value = foundEscaped ? Unescape(foundRaw) : std::string(foundRaw);
    return result;
}

}  // namespace Json
