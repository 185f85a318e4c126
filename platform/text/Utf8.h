#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Text {

// UTF-8 text counted and indexed by code point. A byte that does not start a well-formed sequence
// (stray continuation, overlong form, surrogate, beyond U+10FFFF, cut short) reads as one U+FFFD, so
// damaged text is still counted and walked safely. Slices (substring, characters) keep the original bytes.
class Utf8 {
public:
    static constexpr char32_t Replacement = U'\uFFFD';

    // Forward iterator over the code points of a text; the text must outlive it.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = char32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = char32_t;

        Iterator() = default;
        Iterator(std::string_view text, std::size_t offset);

        char32_t operator*() const { return current_; }
        Iterator& operator++();
        Iterator operator++(int);
        bool operator==(const Iterator& other) const { return offset_ == other.offset_; }

        // Byte offset of the code point under the iterator.
        std::size_t Offset() const { return offset_; }

    private:
        void Load();
        std::string_view text_;
        std::size_t offset_ = 0;
        std::size_t width_ = 0;
        char32_t current_ = 0;
    };

    class Range {
    public:
        explicit Range(std::string_view text) : text_(text) {}
        Iterator begin() const { return {text_, 0}; }
        Iterator end() const { return {text_, text_.size()}; }

    private:
        std::string_view text_;
    };

    // `for (char32_t c : Utf8::CodePoints(text))`
    static Range CodePoints(std::string_view text) { return Range(text); }

    // Decodes the code point starting at byte `offset`; gives it and its width in bytes (at least 1).
    static std::pair<char32_t, std::size_t> DecodeAt(std::string_view text, std::size_t offset);

    static std::size_t Length(std::string_view text);
    static bool IsValid(std::string_view text);
    static std::u32string Decode(std::string_view text);
    static std::string Encode(char32_t codePoint);
    static std::string Encode(std::u32string_view codePoints);

    // Byte offset of code point `index`; `index == Length(text)` gives the text's size.
    static std::optional<std::size_t> ByteOffset(std::string_view text, std::size_t index);
    static std::optional<char32_t> CodePointAt(std::string_view text, std::size_t index);
    // The code point at `index` as its own UTF-8 text (one grid cell's letter); empty when out of range.
    static std::string CharacterAt(std::string_view text, std::size_t index);
    // Up to `count` code points from `start`, clamped to the text.
    static std::string Substring(std::string_view text, std::size_t start,
                                 std::size_t count = std::string_view::npos);
    // Every code point as its own UTF-8 text.
    static std::vector<std::string> Characters(std::string_view text);

    // Sum of the UTF-16 code units of the text (a code point above U+FFFF counts as its two surrogates).
    static std::int64_t Utf16UnitSum(std::string_view text);
};

}  // namespace Text
