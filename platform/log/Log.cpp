/*
 * Sends each log line to up to three places: the live captures, stderr and an optional file. All
 * of it works on one shared state behind one mutex, so lines from several threads come out whole
 * and in the same order everywhere. Write hands the bare line to the captures first, then builds
 * the prefixed text for the other two, and counts file bytes to know when to start a new file. A
 * capture also has its own mutex for its lines, taken after the log's mutex while writing and
 * alone while reading.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool toStderr = true;
    std::ofstream file;
    std::filesystem::path path;
    std::uintmax_t fileBytes = 0;
    std::uintmax_t maxBytes = Log::MaxFileBytes;
    // Not owned: a capture adds itself when constructed and takes itself out when destroyed, so
    // its address must not change in between.
    std::vector<Log::Capture*> captures;
};

// Opens the log file, first moving it to "<name>.1" when it is full.
void OpenFile(LogState& s) {
    std::error_code ec;
    s.fileBytes = std::filesystem::file_size(s.path, ec);
    // A file that does not exist yet reports an error and a huge size, which would otherwise count
    // as full.
    if (ec) s.fileBytes = 0;
    if (s.fileBytes >= s.maxBytes) {
        std::filesystem::path old = s.path;
        old += ".1";
        std::filesystem::rename(s.path, old, ec);
        // If the move fails, the count stays at the limit: lines go on being appended to the same
        // file, and the move is tried again after the next one.
        if (!ec) s.fileBytes = 0;
    }
    s.file.open(s.path, std::ios::app);
}

LogState& State() {
    // Built on first use, so logging works even while other static objects are being constructed.
    static LogState state;
    return state;
}

std::string TimeStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    // Keeps only the part below one second: a count of 12345 ms gives 345.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buf;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const LogLine line{level, std::string(text)};
    // Captures come before the early return below, so they get lines even with stderr muted and no
    // file. Add must not log, because the mutex held here is not recursive.
    for (Capture* c : s.captures) c->Add(line);
    if (!s.toStderr && !s.file.is_open()) return;
    const std::string full = TimeStamp() + " [" + LevelName(level) + "] " + line.text + "\n";
    if (s.toStderr) std::fwrite(full.data(), 1, full.size(), stderr);
    if (s.file.is_open()) {
        s.file << full;
        // Flushed line by line so that the text has left the stream's buffer if the program then
        // dies.
        s.file.flush();
        s.fileBytes += full.size();
        // Checked after writing, so a line is never split between two files and a file may pass
        // the limit by part of its last line.
        if (s.fileBytes >= s.maxBytes) {
            s.file.close();
            OpenFile(s);
        }
    }
}

void Log::SetFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    s.path = path;
    s.maxBytes = maxBytes;
    if (!path.empty()) OpenFile(s);
}

void Log::SetStderr(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
}

Log::Capture::Capture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

Log::Capture::~Capture() {
    LogState& s = State();
    // Waits for a Write in progress on another thread, which may still be adding to this capture.
    std::lock_guard lock(s.mutex);
    std::erase(s.captures, this);
}

void Log::Capture::Add(const LogLine& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
}

std::vector<LogLine> Log::Capture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> Log::Capture::Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& l : lines_) out.push_back(l.text);
    return out;
}

std::vector<std::string> Log::Capture::Texts(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& l : lines_)
        if (l.level == level) out.push_back(l.text);
    return out;
}

// Takes no lock itself, since Count locks the same non-recursive mutex.
bool Log::Capture::Contains(std::string_view text) const { return Count(text) > 0; }

bool Log::Capture::ContainsPart(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

std::size_t Log::Capture::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

void Log::Capture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace Engine
