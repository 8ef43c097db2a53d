/*
 * Checks how manifest entries turn a name pattern into file names and how they enter one shared
 * list. An entry is built from a pattern and, optionally, its indices; names() writes out the
 * listed ones, while at(), with() and filesAt() fill in a value the caller brings. Frames and
 * layout nodes also point back to the sheet or layout they were built from, so a test declares
 * that owner first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/config/AssetManifest.h"

namespace {

// Compares addresses, not contents: two entries with the same pattern are still different entries.
bool isRegistered(const assets::Entry& entry) {
    const auto& all = assets::registered();
    return std::find(all.begin(), all.end(), &entry) != all.end();
}

}  // namespace

TEST(AssetManifest, PatternsAreWrittenOutForEachIndex) {
    assets::Picture balls{"ammo/surround/surround_%d.png", assets::Indices::range(1, 3)};
    EXPECT_EQ(balls.names(),
              (std::vector<std::string>{"ammo/surround/surround_1.png", "ammo/surround/surround_2.png",
                                        "ammo/surround/surround_3.png"}));
    assets::Sheet sheet{"animation/FengHuang/FengHuang.plist"};
    assets::Frame phoenix{sheet, "FengHuang_%02d.png", {9, 10}};
    EXPECT_EQ(phoenix.names(), (std::vector<std::string>{"FengHuang_09.png", "FengHuang_10.png"}));
    EXPECT_EQ(phoenix.owner(), &sheet);
    assets::Armature family{"plane/armat/plane_%d/plane_%d", {7}};
    // The family lists only index 7, yet at() takes 12, since the list limits names() and not
    // at(). Both conversions in the path get the same number.
    EXPECT_EQ(family.at(12), "plane/armat/plane_12/plane_12");
    EXPECT_EQ(family.armatureNameAt(12), "plane_12");
    EXPECT_EQ(family.filesAt(7).description, "plane/armat/plane_7/plane_7.ExportJson");
    // The picture is the path plus "0.png", so the name ending in 70 still belongs to index 7.
    EXPECT_EQ(family.filesAt(7).picture, "plane/armat/plane_7/plane_70.png");
    EXPECT_EQ(assets::Frame("bullet_%d.png").with("12"), "bullet_12.png");
    EXPECT_EQ(assets::Frame("ProtectTailSec_%d.png").prefix(), "ProtectTailSec_");
}

TEST(AssetManifest, PlainNamesStandForThemselvesAndDataFamiliesForNothing) {
    assets::Sound sound{"Music/Music_Laser.ogg"};
    EXPECT_FALSE(sound.isPattern());
    EXPECT_EQ(sound.names(), std::vector<std::string>{"Music/Music_Laser.ogg"});
    EXPECT_EQ(sound.at(3), "Music/Music_Laser.ogg");
    assets::Frame byData{"plane_%d.png"};
    EXPECT_TRUE(byData.isPattern());
    EXPECT_TRUE(byData.names().empty());
    // A percent sign that starts no number conversion stays as it is.
    EXPECT_EQ(assets::Picture("100%/x_%d%s.png").at(4), "100%/x_4%s.png");
}

TEST(AssetManifest, EntriesAreRegisteredWhileTheyLive) {
    const assets::Entry* gone = nullptr;
    {
        assets::Layout layout{"ccsRes/ShopLayer.csb"};
        assets::LayoutNode node{layout, "ButtonClose"};
        EXPECT_TRUE(isRegistered(layout));
        EXPECT_TRUE(isRegistered(node));
        EXPECT_EQ(node.owner(), &layout);
        EXPECT_EQ(node.kind(), assets::Kind::LayoutNode);
        gone = &node;
    }
    // The node is destroyed by now, so its address may be compared but not followed.
    const auto& all = assets::registered();
    EXPECT_EQ(std::find(all.begin(), all.end(), gone), all.end());
}
