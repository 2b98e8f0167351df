// The registry of long-lived feature objects, found by their type. Scene changes do not touch it.
//
//     GameDataCenter::GetOrCreate<WrapperLive>().Refill();
//     for (IPackBanner* banner : GameDataCenter::All<IPackBanner>()) ...
//
// What it hands out is good until the end of the frame. Keep an object for longer by Handle, or by Share.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/object.h"

namespace lanehop::inline KivVesparToolkit {

class IInitialize {
public:
    virtual ~IInitialize() = default;
    /// Runs once, when the registry has made and stored the object: asking for it from in here finds it.
    virtual void OnInitialize() = 0;
};

/// An object is stored under the exact type it was asked for by, and a tag that is empty unless By gave one.
class GameDataCenter {
public:
    static GameDataCenter& Instance();

    /// Null when there is none.
    template <std::derived_from<Object> T>
    static T* Get() {
        return static_cast<T*>(Get(typeid(T)));
    }
    static Object* Get(std::type_index type) { return Find(TakeKey(type)).get(); }

    /// If OnInitialize throws, the object stays stored and is not initialised again.
    template <std::derived_from<Object> T>
    static T& GetOrCreate() {
        Key key = TakeKey(typeid(T));
        if (const auto found = Find(key)) return static_cast<T&>(*found);
        return static_cast<T&>(Store(std::move(key), std::make_shared<T>()));
    }

    /// As Get, for a holder that goes on using the object after its feature has ended and removed it.
    template <std::derived_from<Object> T>
    static std::shared_ptr<T> Share() {
        return std::static_pointer_cast<T>(Find(TakeKey(typeid(T))));
    }

    /// Forgets the object at once, but keeps it alive to the end of the frame, so it may remove itself in mid-call.
    /// Debounced work that it is still waiting for is done then.
    template <std::derived_from<Object> T>
    static GameDataCenter& Remove() {
        return Remove(typeid(T));
    }
    static GameDataCenter& Remove(std::type_index type);

    /// Every stored object that is a T (as a rule an interface), oldest first. A copy: the registry may change.
    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> all;
        for (Object* object : Objects())
            if (T* match = dynamic_cast<T*>(object)) all.push_back(match);
        return all;
    }

    /// The tag for the next Get, GetOrCreate, Share or Remove only.
    static GameDataCenter& By(std::string tag);

    /// Drops every object, newest first, as the end of the process would.
    static void Reset();

private:
    using Key = std::pair<std::type_index, std::string>;
    struct State;

    static Key TakeKey(std::type_index type);
    static std::shared_ptr<Object> Find(const Key& key);
    static Object& Store(Key key, std::shared_ptr<Object> object);
    static std::vector<Object*> Objects();
};

}  // namespace lanehop::inline KivVesparToolkit
