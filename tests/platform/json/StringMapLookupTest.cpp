/*
 * Runs a table of JSON texts through the lookup of a single name and through a plain parse of the
 * whole map, and requires both to give the result written in the table. The lookup may thus work
 * in any way it likes, as long as its answers match those of the full parser, including for
 * damaged text.
 */
#include "platform/json/StringMapLookup.h"

#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Json::StringMapLookup;
using Status = StringMapLookup::Status;

// What reading the whole text as a map of strings gives.
StringMapLookup::Result Reference(std::string_view text, std::string_view name) {
    StringMapLookup::Result r;
    try {
        const auto map = nlohmann::json::parse(text).get<std::map<std::string, std::string>>();
        const auto it = map.find(std::string(name));
        r.status = it == map.end() ? Status::Missing : Status::Found;
        if (it != map.end()) r.value = it->second;
    } catch (const nlohmann::json::exception&) {
        r.status = Status::Malformed;
    }
    return r;
}

// The value is empty for any status but Found. Text and name are std::string rather than C strings
// so that they can hold a NUL byte.
struct Case {
    const char* label;
    std::string text;
    std::string name;
    Status status;
    std::string value;
};

class StringMapLookupCases : public ::testing::TestWithParam<Case> {};

// The reference is checked against the table too, so a wrong expectation in a row shows up as a
// reference failure and is not blamed on the lookup.
TEST_P(StringMapLookupCases, AgreesWithReadingTheWholeMap) {
    const Case& c = GetParam();
    const StringMapLookup::Result fast = StringMapLookup::Find(c.text, c.name);
    const StringMapLookup::Result slow = Reference(c.text, c.name);
    EXPECT_EQ(fast.status, c.status) << c.label;
    EXPECT_EQ(fast.value, c.value) << c.label;
    EXPECT_EQ(slow.status, c.status) << c.label << " (reference)";
    EXPECT_EQ(slow.value, c.value) << c.label << " (reference)";
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Table, StringMapLookupCases,
    ::testing::Values(
        Case{"found", R"({"tr_pp_1-1":"QUJD","tr_pp_1-2":"REVG"})", "tr_pp_1-2", Status::Found, "REVG"},
        Case{"missing", R"({"tr_pp_1-1":"QUJD"})", "tr_pp_1-3", Status::Missing, ""},
        Case{"case differs", R"({"tr_pp_1-1":"QUJD"})", "TR_PP_1-1", Status::Missing, ""},
        Case{"empty object", "{}", "a", Status::Missing, ""},
        Case{"spaces everywhere", " \t\r\n{ \"a\" : \"1\" ,\n \"b\":\"2\" }\n ", "b", Status::Found, "2"},
        Case{"byte order mark", "\xEF\xBB\xBF{\"a\":\"1\"}", "a", Status::Found, "1"},
        Case{"last duplicate wins", R"({"a":"1","a":"2"})", "a", Status::Found, "2"},
        Case{"escaped name", R"({"tr\u005fpp\/1":"x"})", "tr_pp/1", Status::Found, "x"},
        Case{"escaped value", R"({"a":"q\"\\\n\u00e7\ud83d\ude00"})", "a", Status::Found, "q\"\\\n\xC3\xA7\xF0\x9F\x98\x80"},
        Case{"nul in name", R"({"a\u0000b":"x"})", "a\0b"s, Status::Found, "x"},
        Case{"turkish name", "{\"\xC5\x9F\":\"x\"}", "\xC5\x9F", Status::Found, "x"},
        Case{"number value", R"({"a":"1","b":2})", "a", Status::Malformed, ""},
        Case{"nested object", R"({"a":{"b":"c"}})", "a", Status::Malformed, ""},
        Case{"array", R"(["a"])", "a", Status::Malformed, ""},
        Case{"trailing comma", R"({"a":"1",})", "a", Status::Malformed, ""},
        Case{"trailing text", R"({"a":"1"} x)", "a", Status::Malformed, ""},
        Case{"two objects", R"({"a":"1"}{})", "a", Status::Malformed, ""},
        Case{"cut short", R"({"a":"1")", "a", Status::Malformed, ""},
        Case{"empty text", "", "a", Status::Malformed, ""},
        Case{"bad escape", R"({"a":"1","b":"\q"})", "a", Status::Malformed, ""},
        Case{"short unicode escape", R"({"a":"\u12"})", "a", Status::Malformed, ""},
        Case{"lone high surrogate", R"({"a":"\ud800x"})", "a", Status::Malformed, ""},
        Case{"lone low surrogate", R"({"a":"\udc00"})", "a", Status::Malformed, ""},
        Case{"control character", "{\"a\":\"1\x01\"}", "a", Status::Malformed, ""},
        Case{"raw newline", "{\"a\":\"1\n\"}", "a", Status::Malformed, ""},
        Case{"bad utf-8", "{\"a\":\"\xC3\x28\"}", "a", Status::Malformed, ""},
        Case{"overlong utf-8", "{\"a\":\"\xC0\xAF\"}", "a", Status::Malformed, ""},
        Case{"utf-8 surrogate", "{\"a\":\"\xED\xA0\x80\"}", "a", Status::Malformed, ""},
        Case{"single quotes", "{'a':'1'}", "a", Status::Malformed, ""},
        Case{"nul ends the text", "{\"a\":\"1\"}\0x"s, "a", Status::Found, "1"},
        Case{"nothing is read after the nul", "{\"a\":\"1\"}\0\xC3("s, "a", Status::Found, "1"},
        Case{"nul before the end", "{\"a\":\"1\"\0}"s, "a", Status::Malformed, ""},
        Case{"long values", "{\"x\":\"" + std::string(1000, 'A') + "\",\"y\":\"" + std::string(999, 'B') + "\"}", "y",
             Status::Found, std::string(999, 'B')}));

}  // namespace
