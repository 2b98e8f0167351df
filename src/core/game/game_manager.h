// The heart of a level scene: its state and clock, the registry of its managers, and the order in which it starts.
#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "core/game/level_presenter.h"
#include "core/game/manager.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/node.h"

namespace lanehop {

class Camera;

enum class GameState { Playing, Win, Lose, Editor };

class GameManager : public Component {
public:
    /// Null outside a level scene.
    static GameManager* Instance();

    /// The scene's manager of exactly that class. Null when this level has none, and outside a level scene.
    template <std::derived_from<IManager> T>
    static T* Get() {
        return static_cast<T*>(Find(typeid(T)));
    }
    /// Whether a level scene is open and in the state `Playing`.
    static bool IsPlaying();
    /// The scene's presenter, or else one that shows nothing.
    static LevelPresenter& Presenter();
    /// The board camera.
    static lanehop::Camera& Camera();

    // ---- Mechanics ----

    /// Gives the scene's manager of a mechanic, attaching it first if need be.
    using MetaFactory = IManagerMeta& (*)();
    /// Every mechanic of the game by entity key. It outlives scenes.
    static OrderedMap<std::string, MetaFactory>& DictionaryMeta();

    /// Fills the table. A level prepares and loads its mechanics in this order.
    template <std::derived_from<IManagerMeta>... Mechanics>
    static void InitDictMetaOnStart() {
        DictionaryMeta() = {
            {std::string(Mechanics().Key()), []() -> IManagerMeta& { return AddMeta<Mechanics>(); }}...};
    }

    /// The mechanic's manager, attached on first use. Only inside a level scene.
    template <std::derived_from<IManagerMeta> T>
    static T& AddMeta() {
        if (T* attached = Get<T>()) return *attached;
        T& meta = Instance()->GetNode().template Add<T>();
        Instance()->Register(meta);
        return meta;
    }
    /// The mechanics of this level, in the order they were attached.
    static std::vector<IManagerMeta*> GetAllMeta();

    // ---- Starting a level scene ----

    /// Registers the managers on this node and builds the board. The level is shown over the following frames.
    /// Called once, when the scene's interface and any further managers are in place.
    void StartUp(Handle<LevelPresenter> presenter = nullptr);

    lanehop::GameState GameState = GameState::Playing;
    /// Seconds of game time spent in this scene.
    float timeDuration = 0;
    int RevivalCount = 0;
    int OutOfSpaceCount = 0;

private:
    void OnCreated() override;
    void OnUpdate() override;

    static IManager* Find(std::type_index type);
    void Register(IManager& manager);
    Routine ShowLevel();

    OrderedMap<std::type_index, IManager*> managers_;
    Handle<LevelPresenter> presenter_;
};

}  // namespace lanehop
