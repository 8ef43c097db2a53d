#pragma once

// The six upgrade lines: what a new player starts with, which goods row sells each grade and the
// analytics key of a granted grade.
struct UpgradeLine {
    int type;
    int firstMaxGrade;  // the maximum written into a new database; later reads take the saved one
    int goodsBase;      // grade g is sold as goods goodsBase + g
    const char* eventPrefix;
};

constexpr int kUpgradeLineCount = 6;

// The line of a type 1 to 6, or null.
const UpgradeLine* findUpgradeLine(int type);
const UpgradeLine* upgradeLines();
