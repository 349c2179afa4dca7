/*
 * Turns described structs into JSON text and back, and checks both the round trip and the messages
 * for broken content, which name the file and the path to the entry.
 */
#include "engine/storage/Record.h"

#include <gmock/gmock.h>

#include <map>

namespace Reelmoor {
namespace {

// The gap before High keeps its number, 4, apart from its position, 1.
enum class Tide { Low, High = 4 };
BOOST_DESCRIBE_ENUM(Tide, Low, High)

struct Harbour {
    std::string name = "unnamed";
    Tide tide = Tide::Low;
    std::vector<float> depths;
    std::map<Tide, int> boats;
};
// Boost.Describe knows only the members listed here, so a new field must be added to the list too.
BOOST_DESCRIBE_STRUCT(Harbour, (), (name, tide, depths, boats))

TEST(Record, StoredRecordsSurviveARoundTrip)
{
    // An enum is written as a number when it is a value and by name when it is a map key.
    const std::string text = ToJson(Harbour{"Cá \"lớn\"", Tide::High, {0.1f, 2}, {{Tide::High, 3}}});
    EXPECT_EQ(text, R"({"name":"Cá \"lớn\"","tide":4,"depths":[0.1,2],"boats":{"High":3}})");
    EXPECT_EQ(ToJson(Read<Harbour>(JsonNode::Parse(text, "save"), RecordStyle::Stored)), text);
}

TEST(Record, BrokenContentIsReportedWithItsFileAndEntry)
{
    // 3000000000 is beyond the int limit of 2147483647. The last text must end in an error, not
    // exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"([{}, {"tide": "Spring"}])", "a.json: [1].tide: unknown name \"Spring\""},
        {R"([{"depths": [1, "deep"]}])", "a.json: [0].depths[1]: should be a number"},
        {R"([{"nmae": "x"}])", "a.json: [0].nmae: is not a known key"},
        {R"([{"boats": {"Low": 3000000000}}])", "a.json: [0].boats.Low: is out of range"},
        {R"([7])", "a.json: [0]: should be an object"},
        {R"([{)", "a.json: parse error at line 1"},
        {std::string(100000, '['), "a.json: nested too deeply"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Read<std::vector<Harbour>>(JsonNode::Parse(text, "a.json")); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(message)));
}

TEST(Record, AMissingNodeKnowsWhereItWasSought)
{
    const JsonNode root = JsonNode::Parse(R"({"pier": {}})", "a.json");
    // A missing node still carries its path, so lookups can be chained without checks.
    EXPECT_EQ(root["pier"]["posts"][2].AsInt(5), 5);
    EXPECT_EQ(root["pier"]["posts"][2].Where(), "a.json: pier.posts[2]");
}

} // namespace
} // namespace Reelmoor
