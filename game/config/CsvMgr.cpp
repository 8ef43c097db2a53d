/*
 * Fills every registered balance table while the manager is constructed: a file is read, decrypted
 * and cut into lines and fields, and each row goes to its table through CsvTableBase. The tables
 * must be registered before FindAllCsv runs, because loading walks the registered names and finds
 * each table by name. line_ and fields_ are scratch buffers shared by all parsing on an instance,
 * so two threads must not parse with the same one at once.
 */
#include "game/config/CsvMgr.h"

#include "engine/base/Log.h"
#include "game/config/DecryptUtil.h"

CsvMgr* CsvMgr::GetInst() {
    static CsvMgr instance;
    return &instance;
}

CsvMgr::CsvMgr() : line_(kLineBufferSize) {
    registerTable("CardAtkPConfig", &cardAtkPConfig_);
    registerTable("BuyList", &buyList_);
    registerTable("RoleUpgrade", &roleUpgrade_);
    registerTable("RewardGoodsList", &rewardGoodsList_);
    registerTable("GameTaskConfig", &gameTaskConfig_);
    registerTable("EnemyPlanetype", &enemyPlanetype_);
    registerTable("ShopList", &shopList_);
    registerTable("BulletConfig", &bulletConfig_);
    registerTable("BossProConfig", &bossProConfig_);
    FindAllCsv();
}

// Stores a plain pointer to a member table; the manager cannot be copied, so the pointer is good
// for as long as the manager lives. names_ keeps the load order, which the sorted map would lose.
void CsvMgr::registerTable(const std::string& name, CsvTableBase* table) {
    names_.push_back(name);
    tables_[name] = table;
}

// Running this again does not refresh rows already loaded: SetData drops an id the table holds, so
// only new ids are added.
void CsvMgr::FindAllCsv() {
    for (const auto& name : names_) LoadCsv(name);
}

void CsvMgr::LoadCsv(const std::string& name) {
    engine::Bytes data = engine::FileUtils::getInstance()->getDataFromFile(csvPath(name));
    if (DecryptUtil::needDecrypt()) data = DecryptUtil::decryptFile(data);
    if (data.empty()) {
        engine::logWarning("csv table %s: missing or not decryptable; the table stays empty",
                           csvPath(name).c_str());
        return;
    }
    parseCsvText(name, data);
}

void CsvMgr::parseCsvText(const std::string& name, const engine::Bytes& text) {
    auto table = tables_.find(name);
    if (table == tables_.end()) {
        engine::logWarning("csv: no table is named %s", name.c_str());
        return;
    }
    // Must come before text.back(), which is undefined on an empty buffer.
    if (text.empty()) return;
    // The line reader stops at a zero byte; make sure there is one.
    const engine::Bytes* source = &text;
    engine::Bytes terminated;
    if (text.back() != 0) {
        terminated = text;
        terminated.push_back(0);
        source = &terminated;
    }
    const char* pos = reinterpret_cast<const char*>(source->data());
    const char* end = pos + source->size() - 1;
    char* line = line_.data();
    // The first header row names the columns, for the warnings below.
    std::vector<std::string> columnNames;
    for (int header = 0; header < 2 && pos < end && *pos != '\0'; ++header) {
        pos = GetLineFromBuffer(line, pos, kLineBufferSize);
        if (header == 0) SplitString(line, ",", columnNames);
    }
    std::vector<CsvTableBase::HeldNumber> held;
    int lineNumber = 2;
    while (pos < end && *pos != '\0') {
        pos = GetLineFromBuffer(line, pos, kLineBufferSize);
        ++lineNumber;
        SplitString(line, ",", fields_);
        int columns = table->second->columnCount();
        if (static_cast<int>(fields_.size()) < columns) {
            engine::logWarning("%s line %d: %zu fields where %d are needed; line skipped",
                               csvPath(name).c_str(), lineNumber, fields_.size(), columns);
            continue;
        }
        // SetData appends to this list and returns early for a repeated id, so without the clear
        // the previous row's entries would be reported again.
        held.clear();
        table->second->SetData(fields_, &held);
        for (const auto& number : held) {
            const std::size_t column = static_cast<std::size_t>(number.column);
            const std::string field =
                column < columnNames.size() ? columnNames[column] : "column " + std::to_string(column);
            engine::logWarning("%s line %d: %s \"%s\" does not fit its field; %s is used",
                               csvPath(name).c_str(), lineNumber, field.c_str(), fields_[column].c_str(),
                               number.storedAs);
        }
    }
}

const char* CsvMgr::GetLineFromBuffer(char* dst, const char* src, int size) {
    int copied = 0;
    while (copied < size - 1 && *src != '\0' && *src != '\n') dst[copied++] = *src++;
    // After a cut the next character is no line feed, so src stays on the rest of the line; a line
    // of exactly 1023 characters still has its line feed consumed here.
    if (*src == '\n') ++src;
    dst[copied] = '\0';
    if (copied > 0 && dst[copied - 1] == '\r') dst[copied - 1] = '\0';
    return src;
}
