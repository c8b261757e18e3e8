// The JSON the tool writes: every byte of galaxy text goes out as UTF-8 that nlohmann-json
// reads back to the same byte, no control character reaches a terminal raw, and the
// layout keeps one record a line.
#include "toolbox/json_output.h"

#include "model/galaxy_files.h"
#include "platform/codepage.h"
#include "toolbox/galaxy_check.h"
#include "toolbox/galaxy_diff.h"
#include "toolbox/ship_rows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

std::string EveryByte() {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        bytes += char(byte);
    }
    return bytes;
}

// Where json holds a control character as it is (below 0x20 but the layout's line
// breaks, DEL, U+0080 to U+009F), or npos.
size_t RawControlAt(const std::string& json) {
    for (size_t i = 0; i < json.size(); ++i) {
        const auto byte = static_cast<unsigned char>(json[i]);
        const auto next = i + 1 < json.size() ? static_cast<unsigned char>(json[i + 1]) : 0;
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F ||
            (byte == 0xC2 && next >= 0x80 && next <= 0x9F)) {
            return i;
        }
    }
    return std::string::npos;
}

std::string AnsiOf(const Json& value) {
    return platform::Utf8ToAnsi(value.get<std::string>());
}

TEST(JsonOutput, EveryByteOfGalaxyTextGoesOutEscapedAndComesBack) {
    const std::string every = EveryByte();
    std::string out;
    ASSERT_NO_THROW(out = JsonDocument(
                        {{"name", JsonText(every)}, {"records", {{{"name", JsonText(every)}}}}}));
    EXPECT_EQ(RawControlAt(out), std::string::npos) << out;
    const Json back = Json::parse(out);
    EXPECT_EQ(AnsiOf(back["name"]), every);
    EXPECT_EQ(AnsiOf(back["records"][0]["name"]), every);
    // Letters stay readable.
    EXPECT_EQ(JsonLine(JsonText("Caf\xE9 \x93Z\x94")), "\"Caf\u00E9 \u201CZ\u201D\"");
}

TEST(JsonOutput, DelAndTheC1ControlsAreEscaped) {
    // DEL, and the bytes that Windows-1252 leaves undefined, which stand for C1 controls.
    const struct {
        char byte;
        const char* escaped;
    } cases[] = {
        {'\x7F', "\"a\\u007fb\""}, {'\x81', "\"a\\u0081b\""}, {'\x8D', "\"a\\u008db\""},
        {'\x8F', "\"a\\u008fb\""}, {'\x90', "\"a\\u0090b\""}, {'\x9D', "\"a\\u009db\""},
        {'\x1B', "\"a\\u001bb\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(static_cast<unsigned char>(c.byte)));
        const std::string name = std::string("a") + c.byte + "b";
        const std::string line = JsonLine(JsonText(name));
        EXPECT_EQ(line, c.escaped);
        EXPECT_EQ(AnsiOf(Json::parse(line)), name);
    }
    // U+0100 and up, whose UTF-8 also has bytes 0x80 to 0x9F, stay as they are.
    EXPECT_EQ(JsonLine("\u0100\u2020"), "\"\u0100\u2020\"");
}

TEST(JsonOutput, EachRecordOfAnArrayHasALineOfItsOwn) {
    const struct {
        Json document;
        const char* out;
    } cases[] = {
        {{{"a", 1}, {"none", Json::array()}, {"at", {{"x", 1}}}, {"b", "t"}},
         "{\"a\":1,\"none\":[],\"at\":{\"x\":1},\"b\":\"t\"}\n"},
        {{{"a", 1}, {"rows", {{{"x", 1}}, {{"x", 2}, {"in", {1, 2}}}}}, {"b", true}},
         "{\"a\":1,\n\"rows\":[\n  {\"x\":1},\n  {\"x\":2,\"in\":[1,2]}\n],\n\"b\":true}\n"},
        {{{"rows", {{{"x", 1}}}}, {"more", {{{"y", 2}}}}},
         "{\"rows\":[\n  {\"x\":1}\n],\n\"more\":[\n  {\"y\":2}\n]}\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonDocument(c.document), c.out);
        EXPECT_EQ(Json::parse(c.out), c.document);
    }
}

void SetName(char* field, size_t size, const std::string& name) {
    std::memset(field, 0, size);
    std::memcpy(field, name.data(), std::min(size, name.size()));
}

// Every report that writes galaxy text, on a galaxy whose names hold every byte.
TEST(JsonOutput, ReportsCarryEveryByteOfTheNames) {
    const std::string every = EveryByte().substr(1); // names end at a 0 byte
    GalaxySnapshot before, after;
    after.galaxyName = every;
    std::vector<std::string> planetNames;
    for (size_t at = 0, k = 0; at < every.size(); at += PLANET_NAME_MAX, ++k) {
        planetNames.push_back(every.substr(at, PLANET_NAME_MAX));
        SetName(after.planets[k].szPlanetName, PLANET_NAME_MAX, planetNames.back());
    }
    const std::string shipName = "\x7F\x81\x8D\x8F\x90\x9D\x1B[2J";
    SHIPDATA& ship = after.ships[0];
    ship.wID = 1;
    ship.wRace = 1;
    SetName(ship.sName, sizeof ship.sName, shipName);

    const std::string diff = DiffJson(DiffGalaxies(before, after));
    const std::string check = CheckJson(CheckGalaxy(after, after, SAVE_NOT_PENDING));
    const std::string ships = ShipsJson(ShipRows(after));
    for (const std::string* out : {&diff, &check, &ships}) {
        EXPECT_EQ(RawControlAt(*out), std::string::npos) << *out;
    }
    const Json diffBack = Json::parse(diff);
    EXPECT_EQ(AnsiOf(diffBack["galaxy"][0]["to"]), every);
    ASSERT_GE(diffBack["planets"].size(), planetNames.size());
    for (size_t k = 0; k < planetNames.size(); ++k) {
        EXPECT_EQ(AnsiOf(diffBack["planets"][k]["to"]), planetNames[k]);
    }
    EXPECT_EQ(AnsiOf(diffBack["ships"][0]["name"]), shipName);
    EXPECT_EQ(Json::parse(check)["count"], Json::parse(check)["problems"].size());
    EXPECT_EQ(AnsiOf(Json::parse(ships)["ships"][0]["name"]), shipName);
}

} // namespace
