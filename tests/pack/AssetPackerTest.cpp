/*
 * Runs AssetPacker over real files in a scratch folder and checks both its Report and what it
 * leaves on disk. Tests write sources under two roots, pack them into one output folder, then
 * change a source, an output or the key and pack again. The packer is built afresh for each run,
 * so whatever a later run knows about an earlier one has to come from disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/config/Xxtea.h"
#include "tools/pack/AssetPacker.h"

namespace fs = std::filesystem;

namespace {

const char* const kKey = "k3y-0f-9c";

class AssetPackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to
        // a literal.
        char pattern[] = "/tmp/zuna-pack-XXXXXX";
        dir_ = mkdtemp(pattern);
        hand_ = dir_ / "data";
        generated_ = dir_ / "generated";
        // Only named here, not created, so a test can tell whether packing made the folder.
        out_ = dir_ / "Resources";
    }
    void TearDown() override { fs::remove_all(dir_); }

    static void write(const fs::path& file, const std::string& content) {
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before pack() reads it.
        std::ofstream(file, std::ios::binary) << content;
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Returns a marker text on failure, so a comparison shows the problem instead of crashing. The
    // plaintext comes back one byte longer than the source, hence the dropped last byte.
    static std::string decrypted(const fs::path& file, const char* key = kKey) {
        std::string cipher = read(file);
        xxtea::Bytes plain;
        if (!xxtea::decrypt(reinterpret_cast<const std::uint8_t*>(cipher.data()), cipher.size(),
                            xxtea::keyFromString(key), plain)) {
            return "<not decryptable>";
        }
        return std::string(plain.begin(), plain.end() - 1);
    }

    // The font lies outside both roots. When a test doesn't write it, the run gets a warning, not
    // an error, and the font isn't counted as packed.
    AssetPacker::Report pack(const char* key = kKey) {
        AssetPacker packer(key, out_.string());
        packer.addRoot(hand_.string());
        packer.addRoot(generated_.string());
        packer.addExtra((dir_ / "font.ttc").string(), "fonts/wqy-microhei.ttc");
        return packer.run();
    }

    fs::path dir_, hand_, generated_, out_;
};

}  // namespace

TEST_F(AssetPackerTest, EncryptsExactlyWhatTheGameReadsEncrypted) {
    write(hand_ / "csv/BuyList.csv", "id,name\nh\n101,x\n");
    write(hand_ / "level_config/level_1.json.enemy", "{\"list\": []}");
    write(hand_ / "level_config/barrage.json", "{}");
    write(hand_ / "strings.xml", "<plist/>");
    // Same extension as BuyList.csv but outside csv/, so the folder matters and not only the
    // ending.
    write(hand_ / "notes.csv", "outside csv/ stays plain");
    write(hand_ / ".gitkeep", "");
    write(generated_ / "Bg/bg1.jpg", "jpeg bytes");
    write(generated_ / "ammo/SelfBullet.png", "png bytes");
    write(generated_ / "ammo/SelfBullet.plist", "<plist/>");
    write(generated_ / "Music/Music_Bg_Play.ogg", "ogg bytes");
    write(dir_ / "font.ttc", "font bytes");

    AssetPacker::Report report = pack();
    EXPECT_TRUE(report.errors.empty());
    // Nine files from the roots plus the font; .gitkeep is left out. The five encrypted are the
    // csv, the two under level_config, the jpg and the png.
    EXPECT_EQ(report.packed, 10);
    EXPECT_EQ(report.encrypted, 5);
    EXPECT_EQ(decrypted(out_ / "csv/BuyList.csv"), "id,name\nh\n101,x\n");
    EXPECT_EQ(decrypted(out_ / "level_config/level_1.json.enemy"), "{\"list\": []}");
    EXPECT_EQ(decrypted(out_ / "level_config/barrage.json"), "{}");
    EXPECT_EQ(decrypted(out_ / "Bg/bg1.jpg"), "jpeg bytes");
    EXPECT_EQ(decrypted(out_ / "ammo/SelfBullet.png"), "png bytes");
    EXPECT_EQ(read(out_ / "strings.xml"), "<plist/>");
    EXPECT_EQ(read(out_ / "notes.csv"), "outside csv/ stays plain");
    EXPECT_EQ(read(out_ / "ammo/SelfBullet.plist"), "<plist/>");
    EXPECT_EQ(read(out_ / "Music/Music_Bg_Play.ogg"), "ogg bytes");
    EXPECT_EQ(read(out_ / "fonts/wqy-microhei.ttc"), "font bytes");
    EXPECT_FALSE(fs::exists(out_ / ".gitkeep"));
    EXPECT_FALSE(fs::exists(out_ / AssetPacker::kManifestSuffix));  // the manifest stays outside
}

TEST_F(AssetPackerTest, RedoesOnlyWhatChanged) {
    write(hand_ / "csv/BuyList.csv", "a");
    write(hand_ / "csv/ShopList.csv", "b");
    write(generated_ / "x.png", "c");
    ASSERT_EQ(pack().packed, 3);

    AssetPacker::Report again = pack();
    EXPECT_EQ(again.packed, 0);
    EXPECT_EQ(again.upToDate, 3);

    // The length changes too, from 1 byte to 13, so the test doesn't depend on two quick writes
    // getting different file times.
    write(hand_ / "csv/ShopList.csv", "b, now longer");
    AssetPacker::Report one = pack();
    EXPECT_EQ(one.packed, 1);
    EXPECT_EQ(decrypted(out_ / "csv/ShopList.csv"), "b, now longer");

    fs::remove(out_ / "x.png");  // a lost output is made again
    EXPECT_EQ(pack().packed, 1);

    // No source changed, yet a new key makes all three outputs stale.
    AssetPacker::Report rekeyed = pack("another-k");
    EXPECT_EQ(rekeyed.packed, 3);
    EXPECT_EQ(decrypted(out_ / "csv/BuyList.csv", "another-k"), "a");
}

TEST_F(AssetPackerTest, RemovesWhatItMadeFromSourcesThatAreGone) {
    write(hand_ / "level_config/level_9.json.track", "{}");
    write(hand_ / "csv/BuyList.csv", "a");
    // Put in the output folder before the first run, so the packer has no record of making it and
    // must leave it alone.
    write(out_ / "made-by-someone-else.txt", "kept");
    pack();
    fs::remove_all(hand_ / "level_config");
    AssetPacker::Report report = pack();
    // Counts the file only; the folder it leaves empty goes as well.
    EXPECT_EQ(report.removed, 1);
    EXPECT_FALSE(fs::exists(out_ / "level_config"));
    EXPECT_TRUE(fs::exists(out_ / "csv/BuyList.csv"));
    EXPECT_TRUE(fs::exists(out_ / "made-by-someone-else.txt"));
}

TEST_F(AssetPackerTest, APathFromBothRootsIsAnErrorAndWritesNothing) {
    write(hand_ / "Bg/bg1.jpg", "drawn by hand");
    write(generated_ / "Bg/bg1.jpg", "generated");
    // This file has no conflict, yet it isn't written either: one clash stops the whole run before
    // any output.
    write(hand_ / "strings.xml", "x");
    AssetPacker::Report report = pack();
    // Fatal on a mismatch, because the next line indexes the first error.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("Bg/bg1.jpg comes from both"), std::string::npos);
    EXPECT_FALSE(fs::exists(out_));
    EXPECT_EQ(report.warnings.size(), 1u);  // and the font is missing
}
