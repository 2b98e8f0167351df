/*
 * Builds a bubble with a face and one clip per mood when the node is created, then reuses them
 * each time the pooled node is played. SetManager must come before Tween, which registers with the
 * manager at once, picks the face and runs the pop, the act and the shrinking. The end of the
 * sequence and the disabling of the owner both pass through Withdraw, and a null `Owner` marks
 * that this has been done.
 */
#include "core/feedback/behavior_emoji.h"

#include "core/board/dimensions.h"
#include "core/feedback/manager_emoji.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"

namespace lanehop {

namespace {

// In the owner's frame, where -z is up.
constexpr float kLowZ = -0.75f, kHighZ = -1.1f;
constexpr float kScale = 0.5f;
constexpr float kPopSeconds = 0.3f;
constexpr float kActSeconds = 1.6f;

/// How a face moves: it rocks by `degrees` and swells by `swell`, to and fro that many times.
struct Act {
    const char* name;
    const char* symbol;
    int beats;
    float degrees, swell;
};

/// By Mood.
constexpr Act kActs[] = {{"angry", "😡", 12, 11, 0.05f}, {"love", "😍", 6, 0, 0.14f}, {"sad", "😢", 3, 9, 0},
                         {"smile", "😄", 4, 14, 0.04f},  {"yawn", "🥱", 2, 7, 0.16f}, {"sad_2", "😭", 8, 3, 0.08f}};

Clip ClipOf(const Act& act) {
    Keyframes<float> rock{{0, 0}}, swell{{0, 1}};
    for (int beat = 1; beat <= act.beats; ++beat) {
        const float time = kActSeconds * static_cast<float>(beat) / static_cast<float>(act.beats);
        // Odd beats go one way, even beats the other, and the last returns to rest, so the clip
        // ends in the pose it began with. "sad", with 3 beats of 9 degrees, is at +9 after 0.53 s,
        // -9 after 1.07 s and 0 after 1.6 s.
        const float side = beat == act.beats ? 0 : beat % 2 == 1 ? 1 : -1;
        rock.push_back({time, side * act.degrees});
        swell.push_back({time, 1 + side * act.swell});
    }
    // The path must match the names of the nodes that OnCreated adds.
    return Clip(act.name, kActSeconds).RotationZ("Card/Face", rock).Scale("Card/Face", swell);
}

SpriteRenderer& AddLayer(Node& node, Sprite sprite, Vec2 size, int order) {
    auto& layer = node.Add<SpriteRenderer>(sprite, size);
    layer.space = LayerSpace::WorldOnTop;
    layer.order = order;
    return layer;
}

}  // namespace

void Behavior_Emoji::OnCreated() {
    Node& card = GetNode().AddChild("Card");
    // 90 - 24 = 66 degrees, which fits the camera's tilt as long as the node itself is held
    // unrotated in the world.
    card.SetLocalEuler({90 - Board::kCameraTiltDegrees, 0, 0});
    AddLayer(card, Sprite("feedback/bubble"), {1.2f, 1.38f}, 10);
    Node& face = card.AddChild("Face");
    face.SetLocalPosition({0, 0.1f, 0});
    face_ = &AddLayer(face, {}, Vec2(0.88f), 11);

    anim_ = &GetNode().Add<Animator>();
    for (const Act& act : kActs) anim_->Add(ClipOf(act));
}

Behavior_Emoji& Behavior_Emoji::SetOwner(Behavior_Base& owner) {
    Owner = owner;
    return *this;
}

Behavior_Emoji& Behavior_Emoji::SetManager(Manager_Emoji& manager) {
    manager_ = manager;
    return *this;
}

Behavior_Emoji& Behavior_Emoji::Tween(Mood mood, std::string tagID) {
    // Stored before registering, as Withdraw later takes the emoji out under the same tag.
    TagID = std::move(tagID);
    manager_->AddEmoji(*this, TagID);

    Node& node = GetNode();
    node.SetRotation(kNoRotation);
    node.SetLocalPosition({0, 0, kLowZ});
    node.SetLocalScale(kScale);
    const Act& act = kActs[static_cast<int>(mood)];
    face_->sprite = Sprite::Emoji(act.symbol);
    anim_->Play(act.name);

    // The owner may turn meanwhile, so the world rotation is reset at every update. The whole runs
    // 0.3 + 1.6 + 0.3 = 2.2 s.
    emojiSequence_ = Tween::Sequence(this)
                         .Append(Tween::LocalMoveZ(node, kHighZ, kPopSeconds).Ease(Ease::OutBack))
                         .Interval(anim_->Length(act.name))
                         .Append(Tween::Scale(node, 0.f, kPopSeconds).Ease(Ease::InBack))
                         .Join(Tween::LocalMoveZ(node, kLowZ, kPopSeconds).Ease(Ease::InBack))
                         .OnUpdate(Bind([this] { GetNode().SetRotation(kNoRotation); }))
                         .OnComplete(Bind(&Behavior_Emoji::ForceStopEmoji));
    return *this;
}

void Behavior_Emoji::ForceStopEmoji() {
    // Clears `Owner` first, so that OnDisabled returns early when the despawn disables this node.
    Withdraw();
    Pool::Despawn(GetNode());
}

void Behavior_Emoji::OnDisabled() {
    if (!Owner) return;
    // Its owner has gone back into a pool. The tree cannot change in the middle of that, so it follows a frame later.
    Withdraw();
    if (!manager_) return;
    // The manager runs the wait, since this object is disabled. By the next frame the emoji may be
    // gone, or in use again with a new owner, and then it must be left alone.
    manager_->After(NextFrame(), [self = Handle(this)] {
        if (self && !self->Owner) Pool::Despawn(self->GetNode());
    });
}

void Behavior_Emoji::Withdraw() {
    emojiSequence_.Kill();
    // Hides it for the frame in which it may still hang under its old owner.
    GetNode().SetLocalScale(0);
    Owner = nullptr;
    if (manager_) manager_->RemoveEmoji(*this, TagID);
}

}  // namespace lanehop
