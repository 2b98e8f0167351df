/*
 * Holds the game's shared objects in one State, each under its type and tag. By only remembers a
 * tag, and the next TakeKey uses it up, so By must come directly before the call it is meant for.
 */
#include "toolkit/context/game_data_center.h"

#include "engine/base/immortal.h"
#include "engine/base/ordered_map.h"
#include "toolkit/time/do_all_the_same_thing_one_time.h"

namespace lanehop::inline KivVesparToolkit {

struct GameDataCenter::State {
    OrderedMap<Key, std::shared_ptr<Object>> objects;
    std::string tagCache;
};

GameDataCenter& GameDataCenter::Instance() { return Immortal<GameDataCenter>(); }

GameDataCenter& GameDataCenter::Remove(std::type_index type) {
    const Key key = TakeKey(type);
    // The callback's copy of this pointer keeps the object alive after the erase, until its
    // pending save is flushed at the end of the frame.
    if (const auto removed = Find(key)) {
        Immortal<State>().objects.erase(key);
        // A feature's last save is debounced, and must not die with it.
        GlobalHost().After(EndOfFrame(), [removed] { DoAllTheSameThingOneTime::FlushOwnedBy(*removed); });
    }
    return Instance();
}

GameDataCenter& GameDataCenter::By(std::string tag) {
    Immortal<State>().tagCache = std::move(tag);
    return Instance();
}

void GameDataCenter::Reset() {
    // The state is emptied before any object dies, so a destructor that looks something up here
    // finds no half-destroyed neighbor. The objects are then released from the last to the first.
    auto objects = std::exchange(Immortal<State>(), {}).objects.Values();
    while (!objects.empty()) objects.pop_back();
}

GameDataCenter::Key GameDataCenter::TakeKey(std::type_index type) {
    return {type, std::exchange(Immortal<State>().tagCache, {})};
}

std::shared_ptr<Object> GameDataCenter::Find(const Key& key) {
    const auto* found = Immortal<State>().objects.Find(key);
    return found ? *found : nullptr;
}

Object& GameDataCenter::Store(Key key, std::shared_ptr<Object> object) {
    // Stored before OnInitialize runs, so an object that is looked up during its own start is
    // found. OnInitialize may also create others, as WrapperShop does.
    Immortal<State>().objects[key] = object;
    if (auto* initializable = dynamic_cast<IInitialize*>(object.get())) initializable->OnInitialize();
    return *object;
}

std::vector<Object*> GameDataCenter::Objects() {
    // The pointers own nothing and last only as long as the objects stay alive.
    std::vector<Object*> objects;
    for (const auto& [key, object] : Immortal<State>().objects) objects.push_back(object.get());
    return objects;
}

}  // namespace lanehop::inline KivVesparToolkit
