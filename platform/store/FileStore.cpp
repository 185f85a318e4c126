/*
 * Keeps typed values under string keys in save files, each a JSON object read and written as a
 * whole. A typed getter or setter goes through Impl's Get or Set, and Access picks what it works
 * on: the cached copy of the file, or entries loaded afresh from disk. Loading turns JSON into
 * Entry variants and can fall back to the backup; writing turns the entries into text again. With
 * Location::File a change is written at once, with Location::Cache it stays in memory until
 * StoreCachedFile. The `refused` set links both directions: Write turns down a path that Load
 * could not read.
 */
#include "platform/store/FileStore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <variant>

#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "platform/json/Reader.h"
#include "platform/log/Log.h"
#include "platform/text/Numbers.h"

namespace Store {
namespace {

using DateTimes = std::vector<Engine::DateTime>;
// An entry this version cannot read is kept as it was and written back unchanged.
struct Unreadable {
    nlohmann::json raw;
};
using Entry = std::variant<std::string, std::int32_t, bool, float, FloatMap, DateTimes, Unreadable>;

// Names each Entry alternative as it stands under "type" in a file, so the strings must match
// those in DecodeEntry. The primary template has no body: an alternative without its own tag does
// not build.
template <typename T>
constexpr const char* TypeTag();
template <>
constexpr const char* TypeTag<std::string>() {
    return "string";
}
template <>
constexpr const char* TypeTag<std::int32_t>() {
    return "int";
}
template <>
constexpr const char* TypeTag<bool>() {
    return "bool";
}
template <>
constexpr const char* TypeTag<float>() {
    return "float";
}
template <>
constexpr const char* TypeTag<FloatMap>() {
    return "floatMap";
}
template <>
constexpr const char* TypeTag<DateTimes>() {
    return "dateTimes";
}
template <>
constexpr const char* TypeTag<Unreadable>() {
    return "unreadable";
}

const char* TagOf(const Entry& e) {
    return std::visit([](const auto& v) { return TypeTag<std::decay_t<decltype(v)>>(); }, e);
}

constexpr auto Replace = nlohmann::json::error_handler_t::replace;

// Takes the text form that AppendNumber writes and also a plain JSON number. A number must be
// finite and within float range: 0.5 passes, 1e39 gives nullopt.
std::optional<float> ReadFloat(const nlohmann::json& v) {
    if (v.is_string()) return Text::ParseFloat(v.get<std::string>());
    if (v.is_number()) {
        const double d = v.get<double>();
        if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
    }
    return std::nullopt;
}

// Turns one object with "type" and "value" into an Entry, or gives nullopt when the tag is unknown
// or the value does not fit it; DecodeFile then keeps the JSON as Unreadable. Each kind is tested
// before it is fetched, because a mismatched `get` throws.
std::optional<Entry> DecodeEntry(const nlohmann::json& e) {
    if (!e.is_object()) return std::nullopt;
    const auto type = e.find("type");
    const auto value = e.find("value");
    if (type == e.end() || value == e.end() || !type->is_string()) return std::nullopt;
    const std::string& t = type->get_ref<const std::string&>();
    const nlohmann::json& v = *value;
    if (t == "string" && v.is_string()) return Entry(v.get<std::string>());
    if (t == "int" && v.is_number_integer()) {
        // Tested as unsigned first: 18446744073709551615 fetched as int64 would turn into -1 and
        // pass the range check below.
        if (v.is_number_unsigned() && v.get<std::uint64_t>() > INT32_MAX) return std::nullopt;
        const auto i = v.get<std::int64_t>();
        if (i < INT32_MIN || i > INT32_MAX) return std::nullopt;
        return Entry(static_cast<std::int32_t>(i));
    }
    if (t == "bool" && v.is_boolean()) return Entry(v.get<bool>());
    if (t == "float") {
        if (auto f = ReadFloat(v)) return Entry(*f);
        return std::nullopt;
    }
    if (t == "floatMap" && v.is_object()) {
        FloatMap map;
        for (const auto& [k, item] : v.items()) {
            const std::optional<float> f = ReadFloat(item);
            // One bad item rejects the whole map, so the raw JSON is kept and no item is lost at
            // the next write.
            if (!f) return std::nullopt;
            map[k] = *f;
        }
        return Entry(std::move(map));
    }
    if (t == "dateTimes" && v.is_array()) {
        DateTimes list;
        for (const auto& item : v) {
            if (!item.is_string()) return std::nullopt;
            const std::optional<Engine::DateTime> d = Engine::DateTime::ParseIso(item.get<std::string>());
            if (!d) return std::nullopt;
            list.push_back(*d);
        }
        return Entry(std::move(list));
    }
    return std::nullopt;
}

using Entries = std::map<std::string, Entry, std::less<>>;

// Gives nullopt only when the text as a whole is no JSON object, which ReadFile reports as
// corrupt. A single bad member costs no more than a warning, and the rest stay usable.
std::optional<Entries> DecodeFile(std::string_view text, const std::string& fileName) {
    const std::optional<nlohmann::json> root = Json::Reader::ParseSavedFile(text);
    if (!root || !root->is_object()) return std::nullopt;
    Entries entries;
    for (const auto& [key, e] : root->items()) {
        if (std::optional<Entry> entry = DecodeEntry(e)) {
            entries.emplace(key, std::move(*entry));
        } else {
            Engine::Log::Warning("[Store] unreadable value of key \"" + key + "\" in " + fileName + " kept as it is");
            entries.emplace(key, Unreadable{e});
        }
    }
    return entries;
}

// The text of a save file, written through a cursor into room made ahead, so that a byte costs no
// capacity check.
class TextWriter {
public:
    explicit TextWriter(std::size_t expected) { text_.resize(std::max<std::size_t>(expected, 64)); }

    // At least `n` bytes to write at the cursor; Commit the end of what was written.
    char* Room(std::size_t n) {
        // Doubling keeps repeated growth cheap: with size 64, 60 used and 10 wanted, the 4 free
        // bytes are too few and the size becomes 128. The resize may move the buffer, so a pointer
        // from an earlier Room call must not be used after it.
        if (text_.size() - used_ < n) text_.resize(std::max(text_.size() * 2, used_ + n));
        return text_.data() + used_;
    }
    void Commit(const char* end) { used_ = static_cast<std::size_t>(end - text_.data()); }

    void Put(std::string_view s) {
        char* p = Room(s.size());
        std::memcpy(p, s.data(), s.size());
        Commit(p + s.size());
    }

    std::string Take() && {
        text_.resize(used_);
        return std::move(text_);
    }

private:
    // Kept longer than the real text, which ends at `used_`; the bytes after that are filler until
    // Take cuts them off.
    std::string text_;
    std::size_t used_ = 0;
};

// Strings are escaped as the JSON writer escapes them, so that a file reads the same in every build:
// the short escapes, other control characters as "\u00xx", everything else as it is, and each byte
// that is not well-formed UTF-8 (or the broken start of a sequence) as one U+FFFD.

// Bytes of the well-formed UTF-8 prefix at `s[i]` (0 when that byte cannot start a sequence) and
// whether the sequence is whole.
std::pair<std::size_t, bool> Utf8Sequence(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t need = 0;
    // Range allowed for the next continuation byte. Some leads narrow it for the second byte only:
    // after E0 it starts at A0 and after F0 at 90, which rules out overlong forms.
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
    } else if (lead == 0xE0) {
        need = 2;
        lo = 0xA0;
    } else if (lead == 0xED) {  // no surrogates
        need = 2;
        hi = 0x9F;
    } else if (lead >= 0xE1 && lead <= 0xEF) {
        need = 2;
    } else if (lead == 0xF0) {
        need = 3;
        lo = 0x90;
    } else if (lead >= 0xF1 && lead <= 0xF3) {
        need = 3;
    } else if (lead == 0xF4) {  // nothing past U+10FFFF
        need = 3;
        hi = 0x8F;
    } else {
        return {0, false};
    }
    for (std::size_t k = 1; k <= need; ++k) {
        if (i + k >= s.size()) return {k, false};
        const auto c = static_cast<unsigned char>(s[i + k]);
        // `k` counts the bytes that were still good: E2 82 followed by 41 fails at k = 2 and gives
        // {2, false}, so the caller replaces two bytes and reads 41 as a normal character.
        if (c < lo || c > hi) return {k, false};
        lo = 0x80;
        hi = 0xBF;
    }
    return {need + 1, true};
}

// Bytes that AppendQuoted cannot simply copy: control characters, the quote, the backslash and
// anything outside ASCII. Built at compile time, so plain text needs one lookup per byte. 7F is
// not marked and is copied.
constexpr std::array<bool, 256> Special = [] {
    std::array<bool, 256> special{};
    for (std::size_t c = 0; c < special.size(); ++c) special[c] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    return special;
}();

// Writes `s` as a JSON string with its quotes. Room is taken once for the worst case, so the loop
// writes through `p` unchecked: 3 bytes reserve 3 * 6 + 2 = 20. A new branch that writes more than
// 6 bytes for one input byte would need a larger reserve.
void AppendQuoted(TextWriter& out, std::string_view s) {
    static constexpr char Hex[] = "0123456789abcdef";
    // An escape is at most 6 bytes for one, a replacement 3 for one.
    char* p = out.Room(s.size() * 6 + 2);
    *p++ = '"';
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (!Special[c]) {
            *p++ = s[i++];
            continue;
        }
        if (c >= 0x80) {
            const auto [length, whole] = Utf8Sequence(s, i);
            if (whole) {
                std::memcpy(p, s.data() + i, length);
                p += length;
            } else {
                std::memcpy(p, "\xEF\xBF\xBD", 3);
                p += 3;
            }
            // A length of 0, from a byte that starts nothing, still has to move on by one, or the
            // loop would not end.
            i += std::max<std::size_t>(length, 1);
            continue;
        }
        *p++ = '\\';
        switch (c) {
            case '"':
                *p++ = '"';
                break;
            case '\\':
                *p++ = '\\';
                break;
            case '\b':
                *p++ = 'b';
                break;
            case '\t':
                *p++ = 't';
                break;
            case '\n':
                *p++ = 'n';
                break;
            case '\f':
                *p++ = 'f';
                break;
            case '\r':
                *p++ = 'r';
                break;
            default:
                *p++ = 'u';
                *p++ = '0';
                *p++ = '0';
                *p++ = Hex[c >> 4];
                *p++ = Hex[c & 0xF];
                break;
        }
        ++i;
    }
    *p++ = '"';
    out.Commit(p);
}

template <typename T>
void AppendNumber(TextWriter& out, T value, bool quoted) {
    constexpr std::size_t room = 40;
    char* p = out.Room(room);
    char* const end = p + room;
    if (quoted) *p++ = '"';
    p = std::to_chars(p, end - 1, value).ptr;
    if (quoted) *p++ = '"';
    out.Commit(p);
}

// Members in the order the JSON writer sorts them: "type", then "value".
void AppendEntry(TextWriter& out, const Entry& entry) {
    if (const auto* u = std::get_if<Unreadable>(&entry)) {
        out.Put(u->raw.dump(-1, ' ', false, Replace));
        return;
    }
    out.Put(R"({"type":")");
    out.Put(TagOf(entry));
    out.Put(R"(","value":)");
    // An alternative added to Entry needs a branch here: without one nothing would follow "value":
    // and the file would not parse.
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                AppendQuoted(out, v);
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                AppendNumber(out, v, false);
            } else if constexpr (std::is_same_v<T, bool>) {
                out.Put(v ? "true" : "false");
            } else if constexpr (std::is_same_v<T, float>) {
                AppendNumber(out, v, true);
            } else if constexpr (std::is_same_v<T, FloatMap>) {
                out.Put("{");
                bool first = true;
                for (const auto& [k, f] : v) {
                    if (!first) out.Put(",");
                    first = false;
                    AppendQuoted(out, k);
                    out.Put(":");
                    AppendNumber(out, f, true);
                }
                out.Put("}");
            } else if constexpr (std::is_same_v<T, DateTimes>) {
                out.Put("[");
                bool first = true;
                for (const auto& d : v) {
                    if (!first) out.Put(",");
                    first = false;
                    AppendQuoted(out, d.ToIsoString());
                }
                out.Put("]");
            }
        },
        entry);
    out.Put("}");
}

// One member per line keeps a save readable and its changes small. Written straight into the text: a
// document in between cost more than the write itself.
std::string EncodeFile(const Entries& entries) {
    TextWriter out(16 + entries.size() * 96);
    out.Put("{");
    bool first = true;
    for (const auto& [key, entry] : entries) {
        out.Put(first ? "\n" : ",\n");
        first = false;
        AppendQuoted(out, key);
        out.Put(":");
        AppendEntry(out, entry);
    }
    out.Put(first ? "}\n" : "\n}\n");
    return std::move(out).Take();
}

}  // namespace

struct FileStore::Impl {
    std::filesystem::path folder;
    std::map<std::string, Entries, std::less<>> cache;  // by full path
    // Filled by Load and asked by Write. Only ClearCache empties it, so a path stays refused even
    // if the file becomes readable later.
    std::set<std::string, std::less<>> refused;         // by full path: files that could not be read
    // Paths that Write has already reported, so repeated saves give one error line each.
    std::set<std::string, std::less<>> warnedRefused;

    std::filesystem::path Folder() const { return folder.empty() ? Engine::Application::PersistentDataPath() : folder; }

    std::filesystem::path PathOf(std::string_view fileName) const {
        return Folder() / (std::string(fileName) + std::string(Extension));
    }

    static std::filesystem::path BackupOf(const std::filesystem::path& path) {
        std::filesystem::path b = path;
        // `+=` adds to the file name where `/` would start a new level: "slot1.sav.bak". PathOf
        // cannot produce that path, as its results end in ".sav".
        b += ".bak";
        return b;
    }

    bool Check(std::string_view fileName) const {
        if (IsValidFileName(fileName)) return true;
        std::string printable;
        // A control character in a refused name could break up the log line: "a", a line break and
        // "b" are logged as "a?b".
        for (char c : fileName) printable += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
        Engine::Log::Error("[Store] file name refused: " + printable);
        return false;
    }

    // How reading one whole file went. Read::Unreadable is an I/O failure, unlike the struct
    // Unreadable, which is one entry in a file that did parse.
    enum class Read { Parsed, Absent, Unreadable, Corrupt };

    // Only a file that was read and did not parse is corrupt; one that could not be read is left alone.
    static Read ReadFile(const std::filesystem::path& path, Entries& entries) {
        std::error_code error;
        const std::optional<std::string> text = Engine::Files::ReadText(path, error);
        if (!text) {
            // Only this error means there is no file. Another one, such as missing permission, may
            // hide a good save, so it is not treated as absent.
            if (error == std::errc::no_such_file_or_directory) return Read::Absent;
            Engine::Log::Error("[Store] cannot read " + path.filename().string() + ": " + error.message() +
                               "; left as it is");
            return Read::Unreadable;
        }
        std::optional<Entries> decoded = DecodeFile(*text, path.filename().string());
        if (!decoded) return Read::Corrupt;
        entries = std::move(*decoded);
        return Read::Parsed;
    }

    // The file's entries from disk: empty when absent. A file that does not parse is set aside; when the
    // file is missing then, the backup stands in for it and is written back at once, so the restore
    // outlives a run that ends without saving. A file or backup that cannot be read keeps the file from
    // being written in this run.
    Entries Load(std::string_view fileName) {
        const std::filesystem::path path = PathOf(fileName);
        const std::string name = path.filename().string();
        Entries entries;
        switch (ReadFile(path, entries)) {
            case Read::Parsed:
                return entries;
            case Read::Unreadable:
                // The backup is not tried here: the file itself may be intact, and a restore would
                // write over it.
                Refuse(path);
                return {};
            case Read::Corrupt: {
                const std::optional<std::filesystem::path> aside = Engine::Files::SetAside(path, "corrupt");
                Engine::Log::Error("[Store] save file " + name + " does not parse; kept aside as " +
                                   (aside ? aside->filename().string() : std::string("(could not move it)")));
                if (!aside) {
                    // Still in place, the broken file would become the backup at the next write
                    // and push out the present one.
                    Refuse(path);
                    return {};
                }
                break;
            }
            case Read::Absent:
                break;
        }
        const std::filesystem::path backup = BackupOf(path);
        switch (ReadFile(backup, entries)) {
            case Read::Parsed:
                Engine::Log::Warning("[Store] " + name + " restored from its backup");
                Write(fileName, entries);
                return entries;
            case Read::Unreadable:
                // The main path is refused, not the backup's, since that is the one Write looks
                // up; a write could replace the backup.
                Refuse(path);
                return {};
            case Read::Corrupt:
                Engine::Log::Error("[Store] backup of " + name + " does not parse either; starting empty");
                return {};
            case Read::Absent:
                return {};
        }
        return {};
    }

    void Refuse(const std::filesystem::path& path) { refused.insert(path.string()); }

    bool Write(std::string_view fileName, const Entries& entries) {
        const std::filesystem::path path = PathOf(fileName);
        if (refused.contains(path.string())) {
            if (warnedRefused.insert(path.string()).second) {
                Engine::Log::Error("[Store] " + path.filename().string() +
                                   " could not be read; it is not written in this run, so that it is not lost");
            }
            return false;
        }
        if (!Engine::Files::CreateFolder(path.parent_path()) ||
            !Engine::Files::WriteAtomic(path, EncodeFile(entries), BackupOf(path))) {
            Engine::Log::Error("[Store] cannot write " + path.string());
            return false;
        }
        return true;
    }

    // Loads on the first use only. The map's nodes do not move, so the pointer holds when other
    // files are cached, until DeleteFile or ClearCache drops the entry.
    Entries* Cached(std::string_view fileName) {
        const std::string key = PathOf(fileName).string();
        auto it = cache.find(key);
        if (it == cache.end()) it = cache.emplace(key, Load(fileName)).first;
        return &it->second;
    }

    // The entries an operation works on: the cached copy, or `scratch` filled from disk.
    Entries* Access(const Settings& s, std::optional<Entries>& scratch) {
        if (!Check(s.fileName)) return nullptr;
        if (s.location == Location::Cache) return Cached(s.fileName);
        // The returned pointer leads into `scratch`, so the caller must keep that alive as long as
        // it uses the entries. This path reads the disk on every operation.
        scratch = Load(s.fileName);
        return &*scratch;
    }

    void Changed(const Settings& s, const Entries& entries) {
        if (s.location == Location::File) Write(s.fileName, entries);
    }

    template <typename T>
    T Get(std::string_view key, T defaultValue, const Settings& s) {
        std::optional<Entries> scratch;
        Entries* entries = Access(s, scratch);
        if (!entries) return defaultValue;
        const auto it = entries->find(key);
        if (it == entries->end()) return defaultValue;
        // T must be exactly the stored alternative; nothing is converted, so an int 5 asked for as
        // a float gives the default. An Unreadable entry fails here as well.
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        Engine::Log::Warning("[Store] key \"" + std::string(key) + "\" in " + s.fileName + " holds a " +
                             TagOf(it->second) + ", not a " + TypeTag<T>() + "; using the default");
        return defaultValue;
    }

    template <typename T>
    void Set(std::string_view key, T value, const Settings& s) {
        std::optional<Entries> scratch;
        Entries* entries = Access(s, scratch);
        if (!entries) return;
        const auto it = entries->find(key);
        Entry entry(std::in_place_type<T>, std::move(value));
        if (it != entries->end()) {
            it->second = std::move(entry);
        } else {
            entries->emplace(std::string(key), std::move(entry));
        }
        Changed(s, *entries);
    }
};

FileStore::FileStore(std::filesystem::path folder) : impl_(std::make_unique<Impl>()) {
    impl_->folder = std::move(folder);
}

// Defined here, where Impl is complete; unique_ptr could not delete it from the header.
FileStore::~FileStore() = default;

FileStore& FileStore::Shared() {
    static FileStore store;
    return store;
}

bool FileStore::IsValidFileName(std::string_view fileName) {
    // Refusing a leading dot shuts out "." and "..", and the characters allowed below include no
    // slash, so a name cannot leave the folder. The length is taken without the extension.
    if (fileName.empty() || fileName.size() > 100 || fileName.front() == '.') return false;
    for (char c : fileName) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::filesystem::path FileStore::Folder() const { return impl_->Folder(); }
std::filesystem::path FileStore::PathOf(std::string_view fileName) const { return impl_->PathOf(fileName); }

// True says only that the name was valid: a file that is absent or cannot be read is cached as
// empty.
bool FileStore::CacheFile(std::string_view fileName) {
    if (!impl_->Check(fileName)) return false;
    impl_->Cached(fileName);
    return true;
}

bool FileStore::IsCached(std::string_view fileName) const {
    return IsValidFileName(fileName) && impl_->cache.contains(impl_->PathOf(fileName).string());
}

// Does not load: a file that is not in the cache gives false. The cached copy stays in use after
// the write.
bool FileStore::StoreCachedFile(std::string_view fileName) {
    if (!impl_->Check(fileName)) return false;
    const auto it = impl_->cache.find(impl_->PathOf(fileName).string());
    if (it == impl_->cache.end()) {
        Engine::Log::Error("[Store] file is not cached: " + std::string(fileName));
        return false;
    }
    return impl_->Write(fileName, it->second);
}

void FileStore::ClearCache() {
    impl_->cache.clear();
    impl_->refused.clear();
    impl_->warnedRefused.clear();
}

bool FileStore::FileExists(std::string_view fileName) const {
    // Looks at the disk only: values cached but not stored do not count, nor does a backup on its
    // own.
    return IsValidFileName(fileName) && Engine::Files::Exists(impl_->PathOf(fileName));
}

void FileStore::DeleteFile(std::string_view fileName) {
    if (!impl_->Check(fileName)) return;
    const std::filesystem::path path = impl_->PathOf(fileName);
    Engine::Files::Remove(path);
    // Left behind, the backup would be restored by the next Load, and the deleted values would
    // return.
    Engine::Files::Remove(Impl::BackupOf(path));
    impl_->cache.erase(path.string());
}

bool FileStore::KeyExists(std::string_view key, const Settings& settings) {
    std::optional<Entries> scratch;
    Entries* entries = impl_->Access(settings, scratch);
    // True for an entry of any type, Unreadable included, so a typed getter may still give its
    // default.
    return entries && entries->contains(key);
}

void FileStore::DeleteKey(std::string_view key, const Settings& settings) {
    std::optional<Entries> scratch;
    Entries* entries = impl_->Access(settings, scratch);
    if (!entries) return;
    const auto it = entries->find(key);
    if (it == entries->end()) return;
    entries->erase(it);
    impl_->Changed(settings, *entries);
}

std::string FileStore::GetString(std::string_view key, std::string_view defaultValue, const Settings& settings) {
    // Turned into std::string because Get's T must be an Entry alternative, which string_view is
    // not.
    return impl_->Get(key, std::string(defaultValue), settings);
}
std::int32_t FileStore::GetInt(std::string_view key, std::int32_t defaultValue, const Settings& settings) {
    return impl_->Get(key, defaultValue, settings);
}
bool FileStore::GetBool(std::string_view key, bool defaultValue, const Settings& settings) {
    return impl_->Get(key, defaultValue, settings);
}
float FileStore::GetFloat(std::string_view key, float defaultValue, const Settings& settings) {
    return impl_->Get(key, defaultValue, settings);
}
FloatMap FileStore::GetFloatMap(std::string_view key, const FloatMap& defaultValue, const Settings& settings) {
    return impl_->Get(key, defaultValue, settings);
}
std::vector<Engine::DateTime> FileStore::GetDateTimes(std::string_view key,
                                                      const std::vector<Engine::DateTime>& defaultValue,
                                                      const Settings& settings) {
    return impl_->Get(key, defaultValue, settings);
}

void FileStore::SetString(std::string_view key, std::string_view value, const Settings& settings) {
    impl_->Set(key, std::string(value), settings);
}
void FileStore::SetInt(std::string_view key, std::int32_t value, const Settings& settings) {
    impl_->Set(key, value, settings);
}
void FileStore::SetBool(std::string_view key, bool value, const Settings& settings) {
    impl_->Set(key, value, settings);
}
void FileStore::SetFloat(std::string_view key, float value, const Settings& settings) {
    impl_->Set(key, value, settings);
}
void FileStore::SetFloatMap(std::string_view key, const FloatMap& value, const Settings& settings) {
    impl_->Set(key, value, settings);
}
void FileStore::SetDateTimes(std::string_view key, const std::vector<Engine::DateTime>& value,
                             const Settings& settings) {
    // T is deduced as the vector type that DateTimes names, so the entry gets the "dateTimes" tag.
    impl_->Set(key, value, settings);
}

}  // namespace Store
