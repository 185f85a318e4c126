/*
 * Changes case through ICU: UTF-8 is decoded to UTF-16, cased under a fixed Turkish locale and
 * encoded again.
 */
#include "platform/text/TurkishCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Text {
namespace {

const icu::Locale& Turkish() {
    static const icu::Locale locale("tr", "TR");
    return locale;
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

}  // namespace

std::string ToUpperTr(std::string_view text) {
    icu::UnicodeString s = FromUtf8(text);
    std::string out;
    // The locale argument matters: without it ICU uses its default locale, where i may become I.
    s.toUpper(Turkish()).toUTF8String(out);
    return out;
}

std::string ToLowerTr(std::string_view text) {
    icu::UnicodeString s = FromUtf8(text);
    std::string out;
    s.toLower(Turkish()).toUTF8String(out);
    return out;
}

}  // namespace Text
