#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "game/config/CsvTables.h"

// The nine balance tables, decrypted and parsed once on first use and kept for the whole run.
class CsvMgr {
public:
    // The game's instance; the first call loads every table.
    static CsvMgr* GetInst();

    // Loads every table from the current Resources root (tests and tools build their own).
    CsvMgr();
    CsvMgr(const CsvMgr&) = delete;
    CsvMgr& operator=(const CsvMgr&) = delete;

    CsvCardAtkPConfig* GetCsvCardAtkPConfig() { return &cardAtkPConfig_; }
    CsvBuyList* GetCsvBuyList() { return &buyList_; }
    CsvRoleUpgrade* GetCsvRoleUpgrade() { return &roleUpgrade_; }
    CsvRewardGoodsList* GetCsvRewardGoodsList() { return &rewardGoodsList_; }
    CsvGameTaskConfig* GetCsvGameTaskConfig() { return &gameTaskConfig_; }
    CsvEnemyPlanetype* GetCsvEnemyPlanetype() { return &enemyPlanetype_; }
    CsvShopList* GetCsvShopList() { return &shopList_; }
    CsvBulletConfig* GetCsvBulletConfig() { return &bulletConfig_; }
    CsvBossProConfig* GetCsvBossProConfig() { return &bossProConfig_; }

    // Table names in load order.
    const std::vector<std::string>& tableNames() const { return names_; }
    static std::string csvPath(const std::string& name) { return "csv/" + name + ".csv"; }

    void FindAllCsv();
    // Reads "csv/<name>.csv", decrypts it and parses it into the named table. A file that is
    // missing or does not decrypt leaves the table empty.
    void LoadCsv(const std::string& name);
    // Parses decrypted table text: two header rows, then one record per line. Lines with fewer
    // fields than the table's columns are skipped with a log line.
    void parseCsvText(const std::string& name, const engine::Bytes& text);

    // Copies one line of a zero-terminated buffer into dst (size bytes, at most size - 1 copied):
    // up to a line feed, which is consumed, or a zero byte, which is not; a longer line is cut and
    // its rest is the next line. One trailing carriage return is dropped. Returns where the next
    // line starts.
    static const char* GetLineFromBuffer(char* dst, const char* src, int size);

private:
    static constexpr int kLineBufferSize = 1024;

    void registerTable(const std::string& name, CsvTableBase* table);

    CsvCardAtkPConfig cardAtkPConfig_;
    CsvBuyList buyList_;
    CsvRoleUpgrade roleUpgrade_;
    CsvRewardGoodsList rewardGoodsList_;
    CsvGameTaskConfig gameTaskConfig_;
    CsvEnemyPlanetype enemyPlanetype_;
    CsvShopList shopList_;
    CsvBulletConfig bulletConfig_;
    CsvBossProConfig bossProConfig_;

    std::vector<std::string> names_;
    std::map<std::string, CsvTableBase*> tables_;
    std::vector<std::string> fields_;
    std::vector<char> line_;
};
