/*
 * Runs CommandLine on made-up argument lists and checks what it stores, what it refuses and what
 * its help tells the user. The helpers turn words into an argv; a test then looks at the result,
 * the filled object or the error text. Parsing accepts an output path without looking at the disk:
 * whether its folder exists is a second question, put to the parsed object through
 * outputFoldersExist.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace {

// Parses the words as the program's arguments.
bool parse(std::vector<std::string> words, CommandLine& cl, std::string& error) {
    // The first slot of argv is the program's own name. It has to go in before the pointers are
    // taken, because the insert moves the strings. The list gets no closing null pointer, so the
    // count alone marks its end.
    words.insert(words.begin(), "zuna");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    return cl.parse(static_cast<int>(argv.size()), argv.data(), error);
}

// A fresh CommandLine for each call keeps the options of one case out of the next.
bool parses(const std::vector<std::string>& words) {
    CommandLine cl;
    std::string error;
    return parse(words, cl, error);
}

}  // namespace

TEST(CommandLineTest, NumbersArePlainDecimals) {
    // A lenient C conversion such as strtod would take nan, 0x1p0 or a leading space. Other cases
    // break a bound: 4294967296 is 2 to the 32nd, one past the largest seed, and the drag with
    // frames 5,5 ends no later than it starts.
    const std::vector<std::vector<std::string>> refused = {
        {"--start", "battle", "--level", "0x10"},
        {"--start", "battle", "--level", " 3"},
        {"--start", "battle", "--level", "3 "},
        {"--start", "battle", "--level", "1e0"},
        {"--start", "battle", "--level", "+3"},
        {"--start", "battle", "--level", "3.0"},
        {"--start", "battle", "--level", ""},
        {"--start", "battle", "--role", "-1"},
        {"--frames", "0"},
        {"--frames", "99999999999999999999999"},
        {"--frames", "1e3"},
        {"--scale", "nan"},
        {"--scale", "inf"},
        {"--scale", "1e0"},
        {"--scale", "0x1p0"},
        {"--scale", " 1"},
        {"--scale", "0.05"},
        {"--scale", "4.5"},
        {"--scale", "."},
        {"--scale", "1..5"},
        {"--seed", "4294967296"},
        {"--seed", "-0"},
        {"--drag", "nan,inf,1,1,0,5"},
        {"--drag", "1,1,1,1e1,0,5"},
        {"--drag", "1,1,2,2,0"},
        {"--drag", "1,1,2,2,0,5,6"},
        {"--drag", "1,1,2,2,5,5"},
        {"--drag", "1,1,2,2,-1,5"},
        {"--drag", "1, 1,2,2,0,5"},
        {"--drag", "20000,1,2,2,0,5"},
    };
    for (const auto& words : refused) {
        std::string joined;
        // The brackets make empty words and stray spaces visible in a failure message, as in
        // [--level][ 3].
        for (const auto& w : words) joined += "[" + w + "]";
        EXPECT_FALSE(parses(words)) << joined;
    }
}

TEST(CommandLineTest, ReadsTheValuesItAccepts) {
    CommandLine cl;
    std::string error;
    ASSERT_TRUE(
        parse({"--start", "battle", "--level", "16", "--role", "3", "--frames", "120", "--scale", "0.5",
               "--seed", "4294967295", "--drag", "-10.5,0,719.75,1280,0,60", "--drag", "1,2,3,4,7,8"},
              cl, error))
        << error;
    EXPECT_EQ(cl.level, 16);
    EXPECT_EQ(cl.role, 3);
    EXPECT_EQ(cl.frames, 120u);
    EXPECT_FLOAT_EQ(cl.scale, 0.5f);
    EXPECT_EQ(cl.seed, 4294967295u);
    // Repeated --drag options add up in the order given. The count is asserted because the lines
    // below index into the list.
    ASSERT_EQ(cl.drags.size(), 2u);
    EXPECT_FLOAT_EQ(cl.drags[0].fromX, -10.5f);
    EXPECT_FLOAT_EQ(cl.drags[0].toX, 719.75f);
    EXPECT_FLOAT_EQ(cl.drags[0].toY, 1280.f);
    EXPECT_EQ(cl.drags[0].endFrame, 60u);
    EXPECT_EQ(cl.drags[1].startFrame, 7u);
}

TEST(CommandLineTest, ARefusedValueIsNamedInTheError) {
    CommandLine cl;
    std::string error;
    EXPECT_FALSE(parse({"--scale", "nan"}, cl, error));
    EXPECT_NE(error.find("--scale"), std::string::npos) << error;
    EXPECT_NE(error.find("\"nan\""), std::string::npos) << error;
}

TEST(CommandLineTest, HelpSaysWhereDragCoordinatesStart) {
    const std::string help = CommandLine::usage();
    EXPECT_NE(help.find("design coordinates"), std::string::npos) << help;
    // The line break and the indent are part of the match, so wrapping this passage of the help
    // differently fails the test.
    EXPECT_NE(help.find("origin at the\n                      bottom left"), std::string::npos) << help;
    for (const char* option :
         {"--headless", "--frames N", "--drag X1,Y1,X2,Y2,F1,F2", "--replay FILE", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(CommandLineTest, OutputsMustGoIntoFoldersThatExist) {
    char pattern[] = "/tmp/zuna-cl-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    for (const char* option : {"--report", "--screenshot", "--record"}) {
        CommandLine cl;
        std::string error;
        // Parsing succeeds although the folder is missing; the refusal comes from
        // outputFoldersExist, whose error names the folder and not the file.
        ASSERT_TRUE(parse({option, dir + "/missing/deeper/out"}, cl, error)) << error;
        EXPECT_FALSE(cl.outputFoldersExist(error)) << option;
        EXPECT_NE(error.find(dir + "/missing/deeper does not exist"), std::string::npos) << error;

        CommandLine fine;
        ASSERT_TRUE(parse({option, dir + "/out"}, fine, error)) << error;
        EXPECT_TRUE(fine.outputFoldersExist(error)) << error;
    }
    // The check must only look: it may not create the folders it misses.
    EXPECT_FALSE(std::filesystem::exists(dir + "/missing"));
    CommandLine bare;
    std::string error;
    // A bare file name has no folder part, so there is nothing that could be missing.
    ASSERT_TRUE(parse({"--report", "r.json"}, bare, error));
    EXPECT_TRUE(bare.outputFoldersExist(error)) << error;
    std::filesystem::remove_all(dir);
}

// --key takes a key of the game and two frames, as strictly as the other numbers; the help names
// every key it takes.
TEST(CommandLineTest, KeysAreHeldFromFrameToFrame) {
    for (const char* refused : {"right", "right,1", "right,1,2,3", "right,5,5", "right,6,5", "right,-1,5",
                                "right, 1,5", "right,1e1,20", "Right,1,5", "f1,1,5", ",1,5", "right,,5"})
        EXPECT_FALSE(parses({"--key", refused})) << refused;
    // "up,1,2" is accepted on its own further down, so it is the pairing with --replay that is
    // refused here.
    EXPECT_FALSE(parses({"--replay", "a.replay", "--key", "up,1,2"}));

    CommandLine cl;
    std::string error;
    ASSERT_TRUE(parse(
        {"--key", "right,60,120", "--key", "shift,0,18446744073709551615", "--key", "escape,3,4"}, cl, error))
        << error;
    ASSERT_EQ(cl.keys.size(), 3u);
    EXPECT_EQ(cl.keys[0].control, Control::Right);
    EXPECT_EQ(cl.keys[0].startFrame, 60u);
    EXPECT_EQ(cl.keys[0].endFrame, 120u);
    EXPECT_EQ(cl.keys[1].control, Control::Focus);
    // The largest 64-bit number is a valid end frame, so the parser must not go through a signed
    // or floating type.
    EXPECT_EQ(cl.keys[1].endFrame, 18446744073709551615u);
    EXPECT_EQ(cl.keys[2].control, Control::Back);

    const std::string help = CommandLine::usage();
    for (const char* key : {"up", "down", "left", "right", "w", "s", "a", "d", "shift", "right-shift", "x",
                            "z", "p", "escape", "backspace"}) {
        EXPECT_TRUE(parses({"--key", std::string(key) + ",1,2"})) << key;
        // The space before and the comma or space after keep a key from being found inside a
        // longer one: "right" is not matched by "right-shift".
        const bool named = help.find(std::string(" ") + key + ",") != std::string::npos ||
                           help.find(std::string(" ") + key + " ") != std::string::npos;
        EXPECT_TRUE(named) << key;
    }
}
