#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/config/StringUtil.h"

// What the table manager needs of any table: how many columns a row must have, and how to take
// one row in.
class CsvTableBase {
public:
    // A column whose number did not fit its field, and what was stored instead.
    struct HeldNumber {
        int column;
        const char* storedAs;
    };

    virtual ~CsvTableBase() = default;
    virtual int columnCount() const = 0;
    // Numbers that do not fit their fields are held (see StringToIntInRange and its kin) and,
    // when `held` is given, listed there.
    virtual void SetData(const std::vector<std::string>& fields, std::vector<HeldNumber>* held = nullptr) = 0;
};

// How one column is converted into its record field.
template <typename Record>
struct CsvColumn {
    enum class Kind { Int, Float, FloatTruncated, String };
    Kind kind;
    int Record::*intField = nullptr;
    float Record::*floatField = nullptr;
    std::string Record::*stringField = nullptr;

    static CsvColumn integer(int Record::*f) { return {Kind::Int, f, nullptr, nullptr}; }
    static CsvColumn real(float Record::*f) { return {Kind::Float, nullptr, f, nullptr}; }
    // A number that may be written with a fraction but is kept as an integer ("2.9" -> 2).
    static CsvColumn truncated(int Record::*f) { return {Kind::FloatTruncated, f, nullptr, nullptr}; }
    static CsvColumn text(std::string Record::*f) { return {Kind::String, nullptr, nullptr, f}; }

    // Null, or what was stored in place of a number that does not fit the field.
    const char* read(const std::string& field, Record& record) const {
        switch (kind) {
            case Kind::Int:
                return StringToIntInRange(field, record.*intField) ? nullptr : "the nearest int";
            case Kind::Float:
                return StringToFiniteFloat(field, record.*floatField) ? nullptr : "0";
            case Kind::FloatTruncated:
                return StringToTruncatedIntInRange(field, record.*intField) ? nullptr : "the nearest int";
            case Kind::String:
                record.*stringField = field;
                return nullptr;
        }
        return nullptr;
    }
};

// An id-ordered table that owns its records. Column 0 is the integer id; the first row of an id
// wins and later rows with the same id are dropped. Records never move, so callers may keep
// pointers and write through them.
template <typename Record>
class CsvTable : public CsvTableBase {
public:
    using Column = CsvColumn<Record>;

    explicit CsvTable(std::vector<CsvColumn<Record>> columns) : columns_(std::move(columns)) {}
    ~CsvTable() override {
        for (auto& kv : records_) delete kv.second;
    }
    CsvTable(const CsvTable&) = delete;
    CsvTable& operator=(const CsvTable&) = delete;

    Record* GetByID(int id) const {
        auto it = records_.find(id);
        return it == records_.end() ? nullptr : it->second;
    }
    const std::map<int, Record*>& GetAll() const { return records_; }

    int columnCount() const override { return static_cast<int>(columns_.size()); }

    // Fields beyond the last column are ignored; missing ones leave their defaults.
    void SetData(const std::vector<std::string>& fields, std::vector<HeldNumber>* held = nullptr) override {
        if (fields.empty()) return;
        int id = StringToInt(fields[0]);
        if (records_.count(id)) return;
        auto* record = new Record();
        for (std::size_t column = 0; column < columns_.size() && column < fields.size(); ++column) {
            const char* storedAs = columns_[column].read(fields[column], *record);
            if (storedAs && held) held->push_back({static_cast<int>(column), storedAs});
        }
        record->id = id;
        records_.emplace(id, record);
    }

private:
    std::vector<CsvColumn<Record>> columns_;
    std::map<int, Record*> records_;
};
