#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The one log of the program. Lines go to stderr (unless muted) and to the log file when one is set.
// Callers pass the exact text; the prefix with time and level is added only on stderr and in the file,
// so captured lines can be compared whole.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // The log file keeps at most about twice this much: once the file reaches it (at start or while
    // writing) it becomes "<name>.1", replacing an older one, and a new file begins.
    static constexpr std::uintmax_t MaxFileBytes = 4 * 1024 * 1024;

    // Appends to `path` (none: no file).
    static void SetFile(const std::filesystem::path& path, std::uintmax_t maxBytes = MaxFileBytes);
    static void SetStderr(bool enabled);

    // Collects every line written while it lives (nested captures each see all lines).
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        std::vector<LogLine> Lines() const;
        std::vector<std::string> Texts() const;
        std::vector<std::string> Texts(LogLevel level) const;
        bool Contains(std::string_view text) const;          // a whole line equal to text
        bool ContainsPart(std::string_view fragment) const;  // a line containing fragment
        std::size_t Count(std::string_view text) const;
        void Clear();

    private:
        friend class Log;
        void Add(const LogLine& line);
        mutable std::mutex mutex_;
        std::vector<LogLine> lines_;
    };

    static const char* LevelName(LogLevel level);
};

}  // namespace Engine
