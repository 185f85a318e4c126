#pragma once

#include <clocale>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include <unicode/locid.h>

namespace TextTest {

struct Environment {
    const char* icuDefault;
    const char* processLocale;  // LANG and LC_ALL; tests skip where the machine lacks it
};

inline void PrintTo(const Environment& env, std::ostream* os) {
    *os << "ICU " << env.icuDefault << ", process " << env.processLocale;
}

// Puts the process into another locale while it lives: LANG and LC_ALL in the environment, the C locale
// taken from them, and ICU's default locale. (The C++ global locale is left alone: a named one leaks
// inside libstdc++ under LeakSanitizer.)
class ScopedLocale {
public:
    explicit ScopedLocale(const Environment& env) : oldIcu_(icu::Locale::getDefault()) {
        const char* old = std::setlocale(LC_ALL, nullptr);
        oldProcess_ = old != nullptr ? old : "C";
        oldLang_ = Get("LANG");
        oldLcAll_ = Get("LC_ALL");
        setenv("LANG", env.processLocale, 1);
        setenv("LC_ALL", env.processLocale, 1);
        processSet_ = std::setlocale(LC_ALL, "") != nullptr;
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(env.icuDefault), status);
    }
    ~ScopedLocale() {
        Restore("LANG", oldLang_);
        Restore("LC_ALL", oldLcAll_);
        std::setlocale(LC_ALL, oldProcess_.c_str());
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(oldIcu_, status);
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    bool ProcessSet() const { return processSet_; }

private:
    static std::optional<std::string> Get(const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    icu::Locale oldIcu_;
    std::string oldProcess_;
    std::optional<std::string> oldLang_;
    std::optional<std::string> oldLcAll_;
    bool processSet_ = false;
};

}  // namespace TextTest
