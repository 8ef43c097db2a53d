#pragma once

#include <map>

#include "game/config/CsvMgr.h"

// The role, card and task records as the tables ship them, put back when this goes: the
// progression systems keep their live state in those records, which outlive a test's store.
class ShippedRecords {
public:
    ShippedRecords() {
        CsvMgr* tables = CsvMgr::GetInst();
        for (const auto& [id, role] : tables->GetCsvRoleUpgrade()->GetAll()) roles_[id] = *role;
        for (const auto& [id, card] : tables->GetCsvCardAtkPConfig()->GetAll()) cards_[id] = *card;
        for (const auto& [id, task] : tables->GetCsvGameTaskConfig()->GetAll()) tasks_[id] = *task;
    }
    ~ShippedRecords() { restore(); }
    ShippedRecords(const ShippedRecords&) = delete;
    ShippedRecords& operator=(const ShippedRecords&) = delete;

    void restore() const {
        CsvMgr* tables = CsvMgr::GetInst();
        for (const auto& [id, role] : roles_) *tables->GetCsvRoleUpgrade()->GetByID(id) = role;
        for (const auto& [id, card] : cards_) *tables->GetCsvCardAtkPConfig()->GetByID(id) = card;
        for (const auto& [id, task] : tasks_) *tables->GetCsvGameTaskConfig()->GetByID(id) = task;
    }

private:
    std::map<int, csvRoleUpgrade_s> roles_;
    std::map<int, csvCardAtkPConfig_s> cards_;
    std::map<int, csvGameTaskConfig_s> tasks_;
};
