// What can still be read of a damaged preference store. SQLite reads what it can reach of the table, through the file
// as it is or, where the file's header is gone, through a header written anew. Rows that it cannot reach, behind a
// damaged page header or a lost schema, are looked for in the pages themselves, laid out as SQLite lays them.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/io/store_file.h"

namespace lanehop {

/// The keys and values found. SQLite reads scratch copies beside the file, with its log where it has one; the file
/// itself is left as it is. `known` are keys to look up one by one where the table cannot be walked through.
StoreValues ReadWhatSurvives(const std::filesystem::path& file, const StoreKeys& known);

/// The table's rows that lie whole in a store's bytes, outside its free pages, in pages of the size its header gives
/// (SQLite's default where the header is gone). A key found with two values is left out: one of them is old.
StoreValues FindRows(std::string_view bytes);

/// The table's rows that a store's log holds whole in the pages of its saves, for a log whose store is gone: each
/// page as its last save left it, the others unknown.
StoreValues RowsInLog(std::string_view log);

}  // namespace lanehop
