// The save file is written without a JSON document; these tests hold its bytes to what the document
// path wrote, so that files read the same in this build and in older ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "platform/app/Files.h"
#include "platform/store/FileStore.h"
#include "platform/text/Numbers.h"
#include "tests/platform/app/TempFolder.h"

namespace {

using Engine::DateTime;
using Store::FileStore;
using Store::FloatMap;
using Store::Location;
using Store::Settings;

using Value = std::variant<std::string, std::int32_t, bool, float, FloatMap, std::vector<DateTime>>;
using Members = std::map<std::string, Value>;

// By default the library throws when it dumps text that is not valid UTF-8; this mode writes
// U+FFFD in place of the broken bytes and carries on.
constexpr auto Replace = nlohmann::json::error_handler_t::replace;

// The encoding as the document path made it: one document per member, dumped.
std::string DocumentEncoding(const Members& members) {
    // Each member gets a line of its own, in the sorted order of the map, and is compact within
    // that line. One member "x" with the int 1 gives an opening brace, the line
    // "x":{"type":"int","value":1} and a closing brace, each ending in a line break.
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : members) {
        out += first ? "\n" : ",\n";
        first = false;
        // An object of this library keeps its keys sorted, so "type" comes out before "value"
        // whatever the order of assignment.
        nlohmann::json entry = nlohmann::json::object();
        std::visit(
            [&entry](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    entry["type"] = "string";
                    entry["value"] = v;
                } else if constexpr (std::is_same_v<T, std::int32_t>) {
                    entry["type"] = "int";
                    entry["value"] = v;
                } else if constexpr (std::is_same_v<T, bool>) {
                    entry["type"] = "bool";
                    entry["value"] = v;
                } else if constexpr (std::is_same_v<T, float>) {
                    entry["type"] = "float";
                    // Floats are stored as text made by FormatFloat, not as JSON numbers, and so
                    // are the values of a float map below.
                    entry["value"] = Text::FormatFloat(v);
                } else if constexpr (std::is_same_v<T, FloatMap>) {
                    nlohmann::json map = nlohmann::json::object();
                    for (const auto& [k, f] : v) map[k] = Text::FormatFloat(f);
                    entry["type"] = "floatMap";
                    entry["value"] = std::move(map);
                } else {
                    nlohmann::json list = nlohmann::json::array();
                    for (const auto& d : v) list.push_back(d.ToIsoString());
                    entry["type"] = "dateTimes";
                    entry["value"] = std::move(list);
                }
            },
            value);
        out += nlohmann::json(key).dump(-1, ' ', false, Replace);
        out += ':';
        out += entry.dump(-1, ' ', false, Replace);
    }
    // If no member was written, the opening brace is closed on the same line, giving "{}" and a
    // line break.
    out += first ? "}\n" : "\n}\n";
    return out;
}

// Feeds the same members to the real store that DocumentEncoding receives: Set puts them in the
// cache, then Saved writes them out and returns the raw bytes. Nothing reaches the disk before
// Saved, so a test can call Set and the store's own methods in any mix first.
class SaveEncodingTest : public ::testing::Test {
protected:
    TempFolder tmp;
    FileStore store{tmp.path};
    Settings cache{"userdata", Location::Cache};

    // Picks the setter by the exact type held in the variant, so a bool or an int cannot slip into
    // the setter of the other through a conversion. A new type in Value would land in the last
    // branch, which takes dates, and has to get a branch of its own here and in DocumentEncoding.
    void Set(const Members& members) {
        // Not a structured binding: clang 14 cannot capture one in the lambda.
        for (const auto& member : members) {
            const auto& key = member.first;
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, std::string>) {
                        store.SetString(key, v, cache);
                    } else if constexpr (std::is_same_v<T, std::int32_t>) {
                        store.SetInt(key, v, cache);
                    } else if constexpr (std::is_same_v<T, bool>) {
                        store.SetBool(key, v, cache);
                    } else if constexpr (std::is_same_v<T, float>) {
                        store.SetFloat(key, v, cache);
                    } else if constexpr (std::is_same_v<T, FloatMap>) {
                        store.SetFloatMap(key, v, cache);
                    } else {
                        store.SetDateTimes(key, v, cache);
                    }
                },
                member.second);
        }
    }

    std::string Saved() {
        EXPECT_TRUE(store.StoreCachedFile("userdata"));
        // A file that cannot be read gives empty text, which fails the comparison, as even a store
        // without members writes "{}".
        return Engine::Files::ReadText(store.PathOf("userdata")).value_or("");
    }
};

TEST_F(SaveEncodingTest, EveryValueIsWrittenAsTheDocumentWroteIt) {
    // The values sit at the edges of each type: the smallest and largest numbers, negative zero,
    // empty lists and maps, control characters and letters beyond ASCII. The text "a\0b" is built
    // with its length, since it would otherwise end at the zero byte. Keys are covered as well,
    // with an empty one, quotes, a backslash and a tab.
    const Members members = {
        {"", std::string()},
        {"a\"b\\c", std::string("\"\\/")},
        {"bool;false", false},
        {"bool;true", true},
        {"continuePuzzleId", std::string("tr_pp_3-7")},
        {"control", std::string("\b\t\n\f\r\x01\x1f\x7f end")},
        {"dates", std::vector<DateTime>{*DateTime::FromParts(2024, 3, 31, 2, 30, 0, 1234567), DateTime(1, 1, 1),
                                        DateTime(2024, 12, 31)}},
        {"dates;none", std::vector<DateTime>{}},
        {"f;big", std::numeric_limits<float>::max()},
        {"f;negative", -0.000123f},
        {"f;one", 1.0f},
        {"f;small", std::numeric_limits<float>::denorm_min()},
        {"f;third", 1.0f / 3.0f},
        {"f;zero", -0.0f},
        {"int;max", std::numeric_limits<std::int32_t>::max()},
        {"int;min", std::numeric_limits<std::int32_t>::min()},
        {"int;zero", 0},
        {"map;none", FloatMap{}},
        {"nul", std::string("a\0b", 3)},
        {"pr;tr_pp_1", FloatMap{{"1", 1.0f}, {"10", 0.999f}, {"2", 0.333333343f}, {"İç\n", 1e-5f}}},
        {"uv;tr_pp_1-1", std::string("ffffffffffffffff,3fff,0;2;3;0.101")},
        {"word", std::string("ÇĞİÖŞÜ çğıöşü 𝄞 €")},
        {"ığdır\t", std::string("Iİıi")},
    };
    Set(members);
    // Whole files are compared byte by byte, so order, spacing and escapes count as much as the
    // values.
    EXPECT_EQ(Saved(), DocumentEncoding(members));
}

TEST_F(SaveEncodingTest, BrokenUtf8IsReplacedAsTheDocumentReplacedIt) {
    // Every pair of bytes, and every triple of bytes that start, continue or break a sequence.
    const std::string interesting = std::string("\x00\x22\x41\x5c\x7f\x80\x8f\x90\x9f\xa0\xbf\xc0\xc1\xc2\xdf", 15) +
                                    "\xe0\xe1\xec\xed\xee\xef\xf0\xf1\xf3\xf4\xf5\xff";
    Members members;
    // The high and low byte of b make the key, and the same two swapped make the value. For b =
    // 0xC3A7 the key is a valid ç, while the value A7 C3 is a stray continuation byte followed by
    // a start with nothing after it.
    for (int b = 0; b < 65536; ++b) {
        members.emplace(std::string(1, static_cast<char>(b >> 8)) + static_cast<char>(b & 0xFF),
                        std::string(1, static_cast<char>(b & 0xFF)) + static_cast<char>(b >> 8));
    }
    // These are 27 bytes, giving 27 x 27 x 27 = 19683 triples. The key starts with "3" and is four
    // bytes long, so it cannot collide with a pair and be skipped by emplace. The value ends in a
    // plain A, which shows whether a broken sequence swallows the byte after it.
    for (char x : interesting)
        for (char y : interesting)
            for (char z : interesting) members.emplace(std::string("3") + x + y + z, std::string{z, y, x, 'A'});
    // The last character lacks the final one of its four bytes, so the text ends in the middle of
    // a sequence.
    members.emplace("cut", std::string("ğ\xf0\x9f\x98"));
    Set(members);
    // Different broken keys can come out as the same text. That does not matter here, as the bytes
    // are compared and not parsed back.
    EXPECT_EQ(Saved(), DocumentEncoding(members));
}

TEST_F(SaveEncodingTest, AnEmptyFileIsAnEmptyObject) {
    store.SetInt("x", 1, cache);
    // Setting and deleting leaves a cached file with no members, which is still written when
    // stored.
    store.DeleteKey("x", cache);
    EXPECT_EQ(Saved(), "{}\n");
}

TEST_F(SaveEncodingTest, AnUnreadableValueIsWrittenBackAsTheDocumentWroteIt) {
    // The type says int but the value is text, so the store cannot read it and has to carry it
    // along.
    const std::string unreadable = R"({"value":"çok\u0001","type":"int","extra":[1,2.5,null,{"b":1,"a":"\u00e7"}]})";
    tmp.Write("userdata.sav", "{\"u\": " + unreadable + ",\n\"v\":{\"type\":\"bool\",\"value\":true}}\n");
    // Setting another key makes the store load the file first; the save must then hold both old
    // members besides the new one.
    store.SetInt("w", 7, cache);
    EXPECT_EQ(Saved(), "{\n\"u\":" + nlohmann::json::parse(unreadable).dump(-1, ' ', false, Replace) +
                           ",\n\"v\":{\"type\":\"bool\",\"value\":true},\n\"w\":{\"type\":\"int\",\"value\":7}\n}\n");
}

}  // namespace
