#include "game/persistence/SqlStatement.h"

#include "engine/base/Log.h"

SqlStatement::SqlStatement(sqlite3* db, const std::string& sql) : db_(db), sql_(sql) {
    if (!db_) return;
    int rc = sqlite3_prepare_v2(db_, sql_.c_str(), static_cast<int>(sql_.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) fail(rc);
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(stmt_);
}

void SqlStatement::fail(int rc) {
    if (failed()) return;
    error_ = rc & 0xff;
    errorText_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
}

SqlStatement& SqlStatement::bind(int value) {
    if (!stmt_) return *this;
    int rc = sqlite3_bind_int(stmt_, nextParameter_++, value);
    if (rc != SQLITE_OK) fail(rc);
    return *this;
}

SqlStatement& SqlStatement::bind(const std::vector<int>& values) {
    for (int value : values) bind(value);
    return *this;
}

bool SqlStatement::run() {
    if (!stmt_) return false;
    int rc = sqlite3_step(stmt_);
    while (rc == SQLITE_ROW) rc = sqlite3_step(stmt_);
    if (rc != SQLITE_DONE) {
        fail(rc);
        return false;
    }
    return true;
}

bool SqlStatement::nextRow() {
    if (!stmt_) return false;
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) fail(rc);
    return false;
}

int SqlStatement::columnInt(int column) const {
    return stmt_ ? sqlite3_column_int(stmt_, column) : 0;
}

std::string SqlStatement::columnText(int column) const {
    const unsigned char* text = stmt_ ? sqlite3_column_text(stmt_, column) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

namespace {

bool reportFailure(const SqlStatement& statement) {
    if (!statement.failed()) return true;
    engine::logWarning("sqlite: \"%s\" failed: %s", statement.sql().c_str(), statement.errorText().c_str());
    return false;
}

}  // namespace

bool sqlRun(sqlite3* db, const std::string& sql, const std::vector<int>& values) {
    SqlStatement statement(db, sql);
    statement.bind(values).run();
    return !statement.skipped() && reportFailure(statement);
}

bool sqlRun(sqlite3* db, const std::string& sql, std::initializer_list<int> values) {
    return sqlRun(db, sql, std::vector<int>(values));
}

bool sqlEachRow(sqlite3* db, const std::string& sql, const std::function<void(const SqlStatement&)>& onRow) {
    SqlStatement statement(db, sql);
    while (statement.nextRow()) onRow(statement);
    return !statement.skipped() && reportFailure(statement);
}

std::string sqlPlaceholderRows(int rows, int columns) {
    std::string row = "(";
    for (int c = 0; c < columns; ++c) row += c ? ", ?" : "?";
    row += ")";
    std::string text;
    for (int r = 0; r < rows; ++r) text += (r ? ", " : "") + row;
    return text;
}
