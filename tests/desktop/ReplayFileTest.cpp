/*
 * Checks the text form of a replay and the Base64 code that carries its saved files. One sample
 * recording is the base of both replay tests: the first writes it, reads it back and compares, the
 * second damages its text in one place at a time and expects the matching error. The sample's
 * layout is therefore part of the second test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base64.h"
#include "ReplayFile.h"

namespace {

using engine::InputEvent;
using engine::KeyCode;
using Kind = InputEvent::Kind;

ReplayFile::Input input(std::uint64_t frame, Kind kind, int id, float x, float y,
                        KeyCode key = KeyCode::None) {
    ReplayFile::Input in;
    in.frame = frame;
    in.event.kind = kind;
    in.event.touchId = id;
    in.event.location = engine::Vec2(x, y);
    in.event.key = key;
    return in;
}

ReplayFile sample() {
    ReplayFile f;
    f.start = {true, 3, 2};
    f.god = true;
    f.cSeed = 4000000000u;
    f.engineRandom = {{0x0123456789ABCDEFull, 0xFEDCBA9876543210ull}};
    f.clock = "2026:12:23:13:5:9";
    // The bytes include 0 and values above 127, which plain text could not carry, and one file is
    // empty, which must survive as an empty file.
    f.savedGame = {{"zuna.db", {0, 1, 2, 255, 254}}, {"UserDefault.json", {}}, {"zuna.db-wal", {'x'}}};
    f.inputs = {input(0, Kind::TouchBegan, 9, 360.f, 560.f),
                input(0, Kind::TouchMoved, 9, 360.1f, 1e-3f),
                input(7, Kind::TouchCancelled, 0, -5.5f, 1280.f),
                input(7, Kind::KeyPressed, 0, 0, 0, KeyCode::Back),
                input(300, Kind::KeyReleased, 0, 0, 0, KeyCode::F2),
                input(301, Kind::TouchEnded, 9, 0.3f, 0.7f)};
    f.checks = {{300, 0xFFFFFFFFFFFFFFFFull}, {600, 0}};
    f.end = {900, 0x8000000000000001ull};
    return f;
}

}  // namespace

// Everything survives the text bit for bit: floats, 64-bit words, binary saved files, key names,
// and the order of a check against the input of its own frame.
TEST(ReplayFileTest, TextRoundTripsExactly) {
    const ReplayFile f = sample();
    const std::string text = f.toText();
    // The check of frame 300 comes before the key released in that same frame, though the two are
    // kept in separate lists.
    EXPECT_NE(text.find("check 300 ffffffffffffffff\nkey-released 300 f2\n"), std::string::npos) << text;
    ReplayFile back;
    std::string error;
    ASSERT_TRUE(ReplayFile::fromText(text, back, error)) << error;
    // Equal text alone would not reveal a field that toText leaves out, so the fields are compared
    // one by one as well.
    EXPECT_EQ(back.toText(), text);
    EXPECT_TRUE(back.start.battle);
    EXPECT_EQ(back.start.level, 3);
    EXPECT_EQ(back.start.role, 2);
    EXPECT_TRUE(back.god);
    EXPECT_EQ(back.cSeed, 4000000000u);
    EXPECT_EQ(back.engineRandom.s[0], f.engineRandom.s[0]);
    EXPECT_EQ(back.engineRandom.s[1], f.engineRandom.s[1]);
    EXPECT_EQ(back.clock, f.clock);
    ASSERT_EQ(back.savedGame.size(), 3u);
    EXPECT_EQ(back.savedGame[0].bytes, f.savedGame[0].bytes);
    EXPECT_TRUE(back.savedGame[1].bytes.empty());
    ASSERT_EQ(back.inputs.size(), f.inputs.size());
    for (std::size_t i = 0; i < f.inputs.size(); ++i) {
        EXPECT_EQ(back.inputs[i].frame, f.inputs[i].frame) << i;
        EXPECT_EQ(back.inputs[i].event.kind, f.inputs[i].event.kind) << i;
        EXPECT_EQ(back.inputs[i].event.touchId, f.inputs[i].event.touchId) << i;
        // Compared exactly, not nearly: 360.1f has no exact decimal form, yet the text must give
        // back the same float.
        EXPECT_EQ(back.inputs[i].event.location.x, f.inputs[i].event.location.x) << i;
        EXPECT_EQ(back.inputs[i].event.location.y, f.inputs[i].event.location.y) << i;
        EXPECT_EQ(back.inputs[i].event.key, f.inputs[i].event.key) << i;
    }
    EXPECT_EQ(back.checks.size(), 2u);
    EXPECT_EQ(back.end.frame, 900u);
    EXPECT_EQ(back.end.value, 0x8000000000000001ull);
}

TEST(ReplayFileTest, BrokenFilesAreRefusedWithTheLineAtFault) {
    const std::string good = sample().toText();
    // Changes the first match only. If the sample no longer contains the text, find gives npos and
    // replace throws, so an outdated case cannot pass unnoticed.
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "line 1: not a replay file"},
        {replaced("zuna-replay 1", "zuna-replay 2"),
         "line 1: a replay of version 2, this build reads up to 1"},
        {good.substr(0, good.find("end ")), "the file has no end line (cut short?)"},
        {good + "check 1000 00\n", "line 19: nothing may follow the end"},
        {replaced("start battle 3 2", "start battle 17 2"), "line 2: start needs"},
        {replaced("god 1", "god yes"), "line 3: god needs 0 or 1"},
        {replaced("c-seed 4000000000", "c-seed 4294967296"), "line 4: c-seed needs"},
        {replaced("saved zuna.db ", "saved ../zuna.db "), "line 7: saved needs a plain file name"},
        {replaced("saved zuna.db AAEC//4=", "saved zuna.db AAEC//4"), "line 7: saved needs"},
        {replaced("touch-moved 0 9 360.100006", "touch-moved 0 9 nan"), "line 11: touch-moved needs"},
        {replaced("key-pressed 7 escape", "key-pressed 7 hyper"),
         "line 13: key-pressed needs a frame and a key"},
        {replaced("touch-ended 301", "touch-ended 5"), "line 16: inputs must come in frame order"},
        {replaced("check 600", "check 200"), "line 17: checks must come in frame order"},
        {replaced("end 900", "end 301"), "inputs and checks must come before the end frame"},
        {replaced("god 1", "gold 1"), "line 3: unknown item gold"},
        // An hour of frames at most.
        {replaced("end 900", "end 216001"), "the run lasts 216001 frames, more than the 216000 of an hour"},
        {replaced("end 900", "end 18446744073709551615"), "the run lasts 18446744073709551615 frames"},
    };
    for (const auto& c : cases) {
        ReplayFile f;
        std::string error;
        EXPECT_FALSE(ReplayFile::fromText(c.text, f, error)) << c.error;
        // Only the beginning of the message is compared, so an expected text may stop before its
        // details.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
    }
}

TEST(Base64Test, RoundTripsEveryLengthAndRefusesMalformedText) {
    std::vector<std::uint8_t> bytes;
    // Lengths 0 to 6 cover no padding, one sign and two signs, each at least twice. A byte is
    // added after the comparison, so n is the length being tested.
    for (int n = 0; n < 7; ++n) {
        std::vector<std::uint8_t> back;
        ASSERT_TRUE(decodeBase64(encodeBase64(bytes), back)) << n;
        EXPECT_EQ(back, bytes) << n;
        bytes.push_back(static_cast<std::uint8_t>(250 + n));
    }
    // Fixed texts catch an encoder and decoder that agree with each other on a wrong alphabet.
    EXPECT_EQ(encodeBase64({'M', 'a', 'n'}), "TWFu");
    EXPECT_EQ(encodeBase64({'M'}), "TQ==");
    std::vector<std::uint8_t> out;
    // These fail on a length that is no multiple of four, on padding that is misplaced or leaves
    // too few bits for a byte, and on signs outside the alphabet such as a space or "-".
    for (const char* bad : {"TWF", "TQ=A", "T===", "TW=u", "TWFu TQ==", "TQ==TWFu", "TW-u"})
        EXPECT_FALSE(decodeBase64(bad, out)) << bad;
}
