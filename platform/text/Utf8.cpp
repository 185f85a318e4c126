/*
 * Walks UTF-8 text by code point. Reading rests on `DecodeAt`, which turns the bytes at an offset
 * into a code point and a width; the callers advance by that width. Since the width is at least 1,
 * and a longer sequence is accepted only when it fits in the text, their loops stop exactly at the
 * end. Indexes count code points, offsets count bytes, and `ByteOffset` leads from one to the
 * other by walking from the start.
 */
#include "platform/text/Utf8.h"

namespace Text {

std::pair<char32_t, std::size_t> Utf8::DecodeAt(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) {
        return {Replacement, 1};
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t width = 0;
    char32_t cp = 0;
    char32_t min = 0;
    // C0 and C1 could only start overlong forms, and F5 and above lie beyond U+10FFFF, so they do
    // not count as lead bytes. `min` is the smallest code point that needs the width.
    if (lead >= 0xC2 && lead <= 0xDF) {
        width = 2;
        cp = lead & 0x1Fu;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        width = 3;
        cp = lead & 0x0Fu;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        width = 4;
        cp = lead & 0x07u;
        min = 0x10000;
    } else {
        return {Replacement, 1};
    }
    if (offset + width > text.size()) {
        return {Replacement, 1};
    }
    // E2 82 AC starts with cp 2, goes to 0x82 and then to 0x20AC, the euro sign. On a bad
    // continuation byte the width is 1, so decoding resumes at the very next byte and a good
    // character after the damage is kept.
    for (std::size_t i = 1; i < width; ++i) {
        const unsigned char b = byte(i);
        if ((b & 0xC0u) != 0x80u) {
            return {Replacement, 1};
        }
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // E0 80 80 passes the bit checks but decodes to 0, below 0x800, and is refused as overlong.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return {Replacement, 1};
    }
    return {cp, width};
}

Utf8::Iterator::Iterator(std::string_view text, std::size_t offset) : text_(text), offset_(offset) { Load(); }

void Utf8::Iterator::Load() {
    if (offset_ >= text_.size()) {
        // Clamped to the size so that the iterator equals `end()`; with width 0 a further
        // increment stays there.
        offset_ = text_.size();
        width_ = 0;
        current_ = 0;
        return;
    }
    const auto [cp, width] = DecodeAt(text_, offset_);
    current_ = cp;
    width_ = width;
}

Utf8::Iterator& Utf8::Iterator::operator++() {
    offset_ += width_;
    Load();
    return *this;
}

Utf8::Iterator Utf8::Iterator::operator++(int) {
    Iterator old = *this;
    ++*this;
    return old;
}

std::size_t Utf8::Length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += DecodeAt(text, i).second) {
        ++n;
    }
    return n;
}

bool Utf8::IsValid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto [cp, width] = DecodeAt(text, i);
        // A well-formed U+FFFD is three bytes; the one-byte stand-in marks damage.
        if (cp == Replacement && width == 1) {
            return false;
        }
        i += width;
    }
    return true;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (char32_t cp : CodePoints(text)) {
        out.push_back(cp);
    }
    return out;
}

std::string Utf8::Encode(char32_t cp) {
    // Surrogates and values beyond Unicode are written as U+FFFD, so the output is well-formed
    // UTF-8.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = Replacement;
    }
    std::string out;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    return out;
}

std::string Utf8::Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) {
        out += Encode(cp);
    }
    return out;
}

std::optional<std::size_t> Utf8::ByteOffset(std::string_view text, std::size_t index) {
    std::size_t offset = 0;
    for (std::size_t n = 0; n < index; ++n) {
        if (offset >= text.size()) {
            return std::nullopt;
        }
        offset += DecodeAt(text, offset).second;
    }
    return offset;
}

std::optional<char32_t> Utf8::CodePointAt(std::string_view text, std::size_t index) {
    const auto offset = ByteOffset(text, index);
    // `ByteOffset` accepts the index just past the last code point, where there is nothing to
    // decode.
    if (!offset || *offset >= text.size()) {
        return std::nullopt;
    }
    return DecodeAt(text, *offset).first;
}

std::string Utf8::CharacterAt(std::string_view text, std::size_t index) { return Substring(text, index, 1); }

std::string Utf8::Substring(std::string_view text, std::size_t start, std::size_t count) {
    const auto from = ByteOffset(text, start);
    if (!from) {
        return {};
    }
    std::size_t to = *from;
    // Bounded by the text, so the default `count` of npos takes the rest.
    for (std::size_t n = 0; n < count && to < text.size(); ++n) {
        to += DecodeAt(text, to).second;
    }
    return std::string(text.substr(*from, to - *from));
}

std::vector<std::string> Utf8::Characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t width = DecodeAt(text, i).second;
        out.emplace_back(text.substr(i, width));
        i += width;
    }
    return out;
}

std::int64_t Utf8::Utf16UnitSum(std::string_view text) {
    std::int64_t sum = 0;
    for (char32_t cp : CodePoints(text)) {
        if (cp >= 0x10000) {
            // U+1F600 gives v = 0xF600 and the surrogates 0xD83D and 0xDE00, adding 112189 to the
            // sum.
            const char32_t v = cp - 0x10000;
            sum += 0xD800 + (v >> 10);
            sum += 0xDC00 + (v & 0x3FF);
        } else {
            sum += cp;
        }
    }
    return sum;
}

}  // namespace Text
