#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Validator {

// Turkish upper-casing and the words of a clue, as the giveaway rules compare them.
class TurkishWords {
public:
    // Upper-cases with Turkish rules (i -> İ, ı -> I); circumflexed vowels lose the circumflex.
    static std::u32string Upper(std::string_view text);
    // One letter, by the same rules.
    static char32_t Upper(char32_t c);
    static bool IsVowel(char32_t upper);
    static bool IsLetter(char32_t upper);

    // The upper-cased content words of a clue: runs of letters, a proper name without the ending
    // after its apostrophe ("Mısır'ın" -> MISIR), function words ("ve", "bir", "ile") left out.
    static std::vector<std::u32string> ContentWords(std::string_view clue);
};

}  // namespace Validator
