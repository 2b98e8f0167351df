// As much of SQLite as the store needs. Failures throw std::runtime_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lanehop::backend {

class Database {
public:
    using Argument = std::variant<std::int64_t, std::string_view>;
    /// Each column as its bytes, or as a number.
    struct Cell {
        std::string text;
        std::int64_t number = 0;
    };
    using Row = std::vector<Cell>;

    /// An empty path opens a database in memory.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement, with an argument for each "?". Each text is prepared once.
    std::vector<Row> Run(const char* statement, std::initializer_list<Argument> arguments = {});
    /// Keeps all of the work's changes, or none if it throws.
    void Transaction(const std::function<void()>& work);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt* Prepared(const char* statement);
    void Check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::map<std::string, Statement, std::less<>> prepared_;  // closed before the connection
};

}  // namespace lanehop::backend
