// The table of the server's messages, by event name. It starts with the session's own; app/ adds the game's.
#pragma once

#include <concepts>
#include <map>
#include <memory>

#include "engine/base/immortal.h"
#include "net/message.h"

namespace lanehop {

class VClientManager {
public:
    static VClientManager& Instance() { return Immortal<VClientManager>(); }
    VClientManager();

    /// Of two classes with one event name, the later handles it.
    template <std::derived_from<SCMessage>... Messages>
    void Register() {
        ((evt2Type_[Messages().GetEvent()] = {&ReadAs<Messages>, Messages().LongestText()}), ...);
    }

    /// The whole message, before it has had any effect. Throws JsonError for an unknown event, an unfit payload, a
    /// text longer than its kind carries, or one that breaks the record rules.
    std::unique_ptr<SCMessage> Read(std::string_view event, const Json& payload) const;

    /// What the records in the server's messages must keep to, beyond their types. Kept by reference.
    void SetRecordRules(const RecordRules& rules) { rules_ = &rules; }

private:
    template <class Message>
    static std::unique_ptr<SCMessage> ReadAs(const Json& payload) {
        return std::make_unique<Message>(FromJsonValue<Message>(payload));
    }

    struct Kind {
        std::unique_ptr<SCMessage> (*read)(const Json&);
        std::size_t longestText;
    };
    std::map<std::string, Kind, std::less<>> evt2Type_;
    const RecordRules* rules_ = &kNoRules;
    static inline const RecordRules kNoRules;
};

}  // namespace lanehop
