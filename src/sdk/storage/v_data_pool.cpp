#include "sdk/storage/v_data_pool.h"

namespace lanehop {
namespace {

std::map<std::string, std::string> EntriesOf(const VFile& file) {
    std::map<std::string, std::string> entries;
    if (auto stored = file.Load<std::map<std::string, std::optional<std::string>>>())
        for (auto& [key, text] : *stored)
            if (text) entries.emplace(key, std::move(*text));
    return entries;
}

}  // namespace

VDataPool::VDataPool() : cache_(EntriesOf(file_)) {}

void VDataPool::SaveData() const {
    // The pool gains a few keys with every level, so the object is built without searching it for each.
    std::vector<Json::Member> members;
    for (auto& [key, text] : cache_.Snapshot()) members.push_back({key, std::move(text)});
    file_.Save(Json::Object(std::move(members)).Dump());
}

}  // namespace lanehop
