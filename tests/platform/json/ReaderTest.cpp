/*
 * Checks that reading JSON never yields a half-right value: text or members of the wrong kind give
 * an empty result.
 */
#include "platform/json/Reader.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace {

TEST(JsonReader, MalformedTextIsLoggedAndNone) {
    Engine::Log::Capture log;
    // The second argument names the source; it is used to say in the log which text was bad.
    EXPECT_FALSE(Json::Reader::Parse("{\"a\":", "Packs/tr_pp_1"));
    EXPECT_TRUE(log.Contains("[Json] malformed JSON in Packs/tr_pp_1"));
}

TEST(JsonReader, StringMapWantsOnlyStrings) {
    Engine::Log::Capture log;
    const auto map = Json::Reader::ParseStringMap(R"({"a":"1","b":"2"})", "x");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->at("b"), "2");
    // One value that is not a string rejects the whole map, as does a top level that is not an
    // object.
    EXPECT_FALSE(Json::Reader::ParseStringMap(R"({"a":1})", "x"));
    EXPECT_FALSE(Json::Reader::ParseStringMap(R"(["a"])", "x"));
}

TEST(JsonReader, TypedMembers) {
    const nlohmann::json j = nlohmann::json::parse(
        R"({"i":7,"big":3000000000,"f":0.5,"b":true,"s":"metin","list":["a","b"],"empty":[],"mixed":["a",1]})");
    EXPECT_EQ(Json::Reader::GetInt(j, "i"), 7);
    // 3000000000 is above the largest 32-bit int, 2147483647, and is refused rather than wrapped.
    // Likewise 0.5 is not truncated to an int, while the int 7 does widen to a float.
    EXPECT_EQ(Json::Reader::GetInt(j, "big"), std::nullopt);
    EXPECT_EQ(Json::Reader::GetInt(j, "f"), std::nullopt);
    EXPECT_EQ(Json::Reader::GetFloat(j, "f"), 0.5f);
    EXPECT_EQ(Json::Reader::GetFloat(j, "i"), 7.0f);
    EXPECT_EQ(Json::Reader::GetBool(j, "b"), true);
    EXPECT_EQ(Json::Reader::GetString(j, "s"), "metin");
    EXPECT_EQ(Json::Reader::GetString(j, "absent"), std::nullopt);
    EXPECT_EQ(Json::Reader::GetStringArray(j, "list"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Json::Reader::GetStringArray(j, "empty"), std::vector<std::string>{});
    EXPECT_EQ(Json::Reader::GetStringArray(j, "absent"), std::nullopt);
    // An empty list is a valid result, unlike an absent one, and a mixed list is refused whole
    // instead of keeping "a".
    EXPECT_EQ(Json::Reader::GetStringArray(j, "mixed"), std::nullopt);
}

}  // namespace
