/*
 * Deals the scratch card, draws its tiles and pays out a win. A card is a list of twelve reward
 * ids kept in the record: the functions at the top deal and judge such lists, a tile draws one id
 * under its foil, and the card widget ties the two together. A tap goes from the tile to the card,
 * which records the index, looks for a triple and, on a win, grants the reward before any of the
 * show begins. What follows in the reward popup is display, apart from the extra grant behind its
 * ads action. The record must hold a whole card before tiles are bound, which StartDay sees to.
 */
#include "events/progress/daily_login/daily_reward_minigame.h"

#include <algorithm>
#include <map>

#include "engine/input/input_lock.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "events/progress/daily_login/popups_daily_login.h"
#include "events/progress/daily_login/wrapper_daily_login.h"
#include "home/screen/home_collect_resource.h"
#include "home/screen/home_tab_manager.h"
#include "player/records/record_bases.h"
#include "sdk/facade/vocabulary.h"
#include "toolkit/kit/kit.h"
#include "toolkit/kit/sparks.h"
#include "toolkit/popup/popup_ui_manager.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

constexpr float kTile = 180;
constexpr float kGap = 14;
constexpr int kColumns = 4;
constexpr float kShown = 150;  // a non-gold reward's picture
constexpr float kAppearDelaySeconds = 0.5f;

/// Gold tiles show a heap that grows with the amount.
struct GoldLook {
    int amount;
    float size;
    int icon;
};
// Looked up by exact amount, so a gold reward of another amount gets no heap. An amount of 60
// draws icon 3 at 130 * 0.8 = 104, and 300 draws icon 7 at 208.
constexpr GoldLook kGoldLooks[] = {{60, 130, 3}, {90, 180, 4}, {100, 230, 5}, {180, 250, 6}, {300, 260, 7}};

/// A gold heap's picture fits the tile's well: the table's size is that of a frame of 300.
constexpr float kGoldScale = 0.8f;

Sprite GoldSprite(int icon) { return Sprite("daily_login/gold" + std::to_string(icon)); }

// Must run after the widget has been given its reward, since it overrides the picture. Gold with
// no row in the table, and every other kind of reward, keeps the sprite it has and is only sized.
void Look(UIReward& widget, const IReward& reward) {
    if (dynamic_cast<const GoldReward*>(&reward)) {
        const auto look = std::ranges::find(kGoldLooks, reward.Amount(), &GoldLook::amount);
        if (look != std::end(kGoldLooks)) {
            widget.ImageReward->SetSprite(GoldSprite(look->icon));
            widget.ImageReward->Size(look->size * kGoldScale);
            return;
        }
    }
    widget.ImageReward->Size(kShown);
}

}  // namespace

// ---- The deal ----

std::shared_ptr<IReward> DailyCard::RewardOf(std::string_view id) {
    using enum BoosterReward::Enum;
    // Each call builds a new object, so the caller may keep or drop it freely. The gold amounts
    // here are the ones kGoldLooks has rows for; change one and its row must change too.
    if (id == "gold50") return std::make_shared<GoldReward>(60);
    if (id == "gold60") return std::make_shared<GoldReward>(90);
    if (id == "gold70") return std::make_shared<GoldReward>(100);
    if (id == "gold80") return std::make_shared<GoldReward>(180);
    if (id == "gold120") return std::make_shared<GoldReward>(300);
    if (id == "sortBooster") return std::make_shared<BoosterReward>(1, SortBooster);
    if (id == "vipBooster") return std::make_shared<BoosterReward>(1, VIPBooster);
    if (id == "shuffleBooster") return std::make_shared<BoosterReward>(1, ShuffleBooster);
    if (id == "mergeBooster") return std::make_shared<BoosterReward>(1, MergeBooster);
    if (id == "slotBooster") return std::make_shared<BoosterReward>(1, SlotBooster);
    if (id == "freeSlot10") return std::make_shared<SlotReward>(600);
    return nullptr;
}

// With weights 345, 210 and 150 the total is 705; a draw of 400 passes the first sum, 345, and
// stops at the second, 555, giving index 1. An empty list would give -1, so callers must pass at
// least one weight.
int DailyCard::PickByWeight(const std::vector<int>& weights, Rng& rng) {
    int total = 0;
    for (int weight : weights) total += weight;
    const float draw = rng.Range(0.f, static_cast<float>(total));
    float sum = 0;
    for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
        sum += static_cast<float>(weights[i]);
        if (sum >= draw) return i;
    }
    return static_cast<int>(weights.size()) - 1;
}

// Draws without putting back: a picked id leaves both lists, so the four kinds are distinct and
// later draws run over a smaller total. The eleven weights add up to 1000; once sortBooster is
// taken first, the next draw is out of 965. The other id of kFirstRandom stays in the lists and
// can still come up.
std::vector<std::string> DailyCard::Deal(Rng& rng) {
    std::vector<std::string> ids;
    std::vector<int> weights;
    for (const Row& row : kRewards) {
        ids.emplace_back(row.id);
        weights.push_back(row.weight);
    }
    std::vector<std::string> picked{std::string(rng.Pick(kFirstRandom))};
    // One index serves both lists, so they must be erased in step or the weights would shift to
    // the wrong ids. Each id of kFirstRandom has to be a row of kRewards, or there would be
    // nothing to erase here.
    const auto first = std::ranges::find(ids, picked.front()) - ids.begin();
    ids.erase(ids.begin() + first);
    weights.erase(weights.begin() + first);
    while (static_cast<int>(picked.size()) < kKinds) {
        const int index = PickByWeight(weights, rng);
        picked.push_back(ids[index]);
        ids.erase(ids.begin() + index);
        weights.erase(weights.begin() + index);
    }

    std::vector<std::pair<std::uint64_t, std::string>> keyed;
    // Every copy gets a random key and the card is read off in key order. The sort is stable, so
    // even two equal keys come out the same way each time and one seed gives one card.
    Rng shuffle(rng.Next());
    for (const std::string& id : picked)
        for (int copy = 0; copy < 3; ++copy) keyed.emplace_back(shuffle.Next(), id);
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
    std::vector<std::string> card;
    for (auto& [key, id] : keyed) card.push_back(std::move(id));
    return card;
}

// Twelve ids that each occur three times can only be four kinds, so the number of kinds needs no
// test of its own. An empty record fails on the size.
bool DailyCard::IsWhole(const std::vector<std::string>& ids) {
    if (static_cast<int>(ids.size()) != kTiles) return false;
    return std::ranges::all_of(ids,
                               [&](const std::string& id) { return RewardOf(id) && std::ranges::count(ids, id) == 3; });
}

// If the uncovered tiles hold a, b, a, b, a in that order, the counts are a 3 and b 2, and a wins.
// Indexes outside the card are skipped. An index listed twice would count twice, so each tile may
// be recorded only once.
std::string DailyCard::WonId(const std::vector<std::string>& ids, const std::vector<int>& scratched) {
    std::vector<std::pair<std::string, int>> counts;  // in order of the first scratched tile
    for (int index : scratched) {
        if (index < 0 || index >= static_cast<int>(ids.size())) continue;
        auto entry = std::ranges::find(counts, ids[index], &std::pair<std::string, int>::first);
        if (entry == counts.end()) entry = counts.insert(counts.end(), {ids[index], 0});
        ++entry->second;
    }
    const auto won = std::ranges::find(counts, 3, &std::pair<std::string, int>::second);
    return won == counts.end() ? std::string() : won->first;
}

// ---- A tile ----

void DailyRewardMinigameElement::OnCreated() {
    Element::OnCreated();
    ui::Node& node = static_cast<ui::Node&>(GetNode());
    ui::AddImage(node, "kit/tile").Stretch();
    _uiReward = &ui::AddNode(node, "Reward").Size(UIReward::kSize).Scaled(0.78f).At(0, 8).Add<UIReward>();
    claimedIcon = &kit::Picture(node, Icon::Check, 64).Anchor(ui::TopRight).At(-24, -24).GetNode();
    claimedIcon->SetActive(false);

    scratchLayer = &ui::AddNode(node, "Tile" + std::to_string(index_)).Stretch();
    cover_ = &ui::AddImage(*scratchLayer, "daily_login/tile").Stretch();
    scratchButton = &scratchLayer->Add<ui::Button>();
    scratchButton->OnClick.Add(Bind(&DailyRewardMinigameElement::Scratch));

    // The flying foil is an image of its own because the real cover is hidden the moment the tile
    // is scratched, while this one still has half a second to go.
    tear_ = &ui::AddImage(node, "daily_login/tile").Size(kTile).GetNode();
    tear_->SetActive(false);
    appear_ = &ui::AddParticles(node, kit::StarBurst(14, 110));
    appear_->GetNode().SetActive(false);
}

// The shine is not resumed by the tile itself; the card's StartDay starts it again through
// SetScratchState when the card is next enabled.
void DailyRewardMinigameElement::OnDisabled() { ieShiny.Stop(); }

// A null reward leaves the tile as it was. Look comes last so that the heap picture and size
// replace what Set put there.
void DailyRewardMinigameElement::SetData(std::shared_ptr<IReward> reward) {
    if (!reward) return;
    _uiReward->Set(reward);
    _uiReward->SetText();
    Look(*_uiReward, *reward);
}

// Reads interactable_ to decide on the shine, so SetScratchButtonState has to be called first, as
// UpdateElementStates does. The old shine is stopped before a new one starts, otherwise repeated
// redraws would leave several running on one cover.
void DailyRewardMinigameElement::SetScratchState(bool isScratch) {
    covered_ = !isScratch;
    scratchLayer->SetActive(covered_);
    // Its amount would show past the cover's edge.
    _uiReward->GetNode().SetActive(!covered_);
    ieShiny.Stop();
    if (covered_ && interactable_) ieShiny = StartRoutine(IEShiny(1));
}

// Shows the tick at rest. The scale is put back to full because DoAnimTick starts it from zero.
DailyRewardMinigameElement& DailyRewardMinigameElement::SetRewardState(bool isClaimed) {
    claimedIcon->SetActive(isClaimed);
    claimedIcon->SetLocalScale(1.f);
    return *this;
}

// Changes only the flag, the button and the grey of the cover; a running shine notices the flag
// after its current wait.
void DailyRewardMinigameElement::SetScratchButtonState(bool isInteractable) {
    interactable_ = isInteractable;
    scratchButton->SetInteractable(isInteractable);
    cover_->Grey(!isInteractable);
}

// The flags are read again after each wait, so the shine also ends by itself once the tile is
// uncovered or the card is won.
Routine DailyRewardMinigameElement::IEShiny(float wait) {
    co_await WaitSeconds(wait);
    while (covered_ && interactable_) {
        cover_->PlayShine(1);
        co_await WaitSeconds(3);
    }
}

// The tile uncovers itself before it tells the card, so a second tap fails the test above and the
// same index is not recorded twice.
void DailyRewardMinigameElement::Scratch() {
    if (!covered_ || !interactable_) return;
    SetScratchState(true);
    if (Manager) Manager->ScratchReward(*this);
    StartRoutine(CoTear());
    StartRoutine(CoAppear());
}

Routine DailyRewardMinigameElement::CoTear() {
    // The foil curls off above every other tile.
    tear_->SetActive(true);
    // Scale, place and alpha are reset at the start and the rotation at the end, so the same foil
    // can be torn again on a later card. All four tweens last 0.5 s, so waiting for the fade waits
    // for the others as well.
    tear_->SetLocalScale(1.f);
    tear_->SetLocalPosition(Vec3(0));
    tear_->Get<ui::Image>()->SetAlpha(1);
    tear_->SetAsLastSibling();
    Tween::LocalMove(tear_, {40, 90, 0}, 0.5f).Ease(Ease::OutQuad);
    Tween::RotateZ(tear_, -24, 0.5f);
    Tween::Scale(tear_, 1.25f, 0.5f).Ease(Ease::OutQuad);
    co_await Tween::Fade(tear_->Get<ui::Image>(), 0, 0.5f);
    tear_->SetActive(false);
    tear_->SetLocalRotation(Vec3(0));
}

Routine DailyRewardMinigameElement::CoAppear() {
    // Half a second after the tear, on the real clock, the prize under it sparkles into view.
    co_await WaitRealSeconds(kAppearDelaySeconds);
    appear_->GetNode().SetAsLastSibling();
    appear_->GetNode().SetActive(true);
    appear_->Emitter().Play();
    Tween::PunchScale(_uiReward->GetNode(), Vec3(0.15f), 0.3f);
}

// The pop takes 0.2 s, less than the 0.3 s ClaimScratchReward leaves between tiles, so one tick
// has landed before the next begins.
void DailyRewardMinigameElement::DoAnimTick() {
    claimedIcon->SetActive(true);
    claimedIcon->SetLocalScale(0.f);
    Tween::Scale(claimedIcon, 1.f, 0.2f).Ease(Ease::OutBack);
}

// ---- The card ----

DailyRewardMinigame& DailyRewardMinigame::AddTo(Node& parent) {
    // Four columns give 4 * 180 + 3 * 14 = 762 across, and twelve tiles then fill three rows, 3 *
    // 180 + 2 * 14 = 568 high. The row count is written out here and must follow kTiles and
    // kColumns.
    const float width = kColumns * kTile + (kColumns - 1) * kGap;
    const float height = 3 * kTile + 2 * kGap;
    return ui::AddNode(parent, "ScratchCard").Size(width, height).Add<DailyRewardMinigame>();
}

// Can be null, and each user below tests it before touching the record.
WrapperDailyLogin* DailyRewardMinigame::Wrapper() const { return GameDataCenter::Get<WrapperDailyLogin>(); }

void DailyRewardMinigame::OnCreated() {
    Element::OnCreated();
    ui::Layout& grid = ui::AddGrid(GetNode(), kColumns, Vec2(kGap));
    // The number a tile gets here is its place in the stored id list and the number recorded when
    // it is scratched, so it must not change afterwards.
    for (int i = 0; i < DailyCard::kTiles; ++i) {
        auto& tile = ui::AddNode(grid).Size(kTile).Add<DailyRewardMinigameElement>(i);
        tile.SetManager(*this);
        tiles_.push_back(&tile);
    }
}

void DailyRewardMinigame::OnEnabled() { StartDay(); }

// Runs on every enable. On a new day the old state is cleared before the new card is stored; on
// the same day the stored card is kept, and only one that is not whole is dealt again.
void DailyRewardMinigame::StartDay() {
    WrapperDailyLogin* wrapper = Wrapper();
    if (!wrapper) return;
    if (wrapper->IsNewDay()) {
        // Yesterday's unfinished card goes.
        wrapper->ResetCacheData();
        wrapper->SetLastLoginDay(WrapperDailyLogin::Today());
        wrapper->ResetAdsGold();
        CreateNewMinigame();
    }
    if (!DailyCard::IsWhole(wrapper->Data().cache.currentMinigameRewardIDs)) CreateNewMinigame();
    // Taken after any dealing, so it is the list that stays. IsWhole has passed or a fresh deal
    // has been stored, which is what lets the tiles index it without a range test.
    const auto& ids = wrapper->Data().cache.currentMinigameRewardIDs;
    for (DailyRewardMinigameElement* tile : tiles_) tile->SetData(DailyCard::RewardOf(ids[tile->Index()]));
    UpdateElementStates();
}

void DailyRewardMinigame::CreateNewMinigame() {
    // A generator of the card's own, so that dealing a card never changes what the game's other draws come out as:
    // one card a day and player, whenever in the day it is dealt.
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
    const auto day = static_cast<std::uint64_t>(WrapperTime::CurrentDay());
    // The day is raised by one so that day zero does not turn the product into zero. The user code
    // goes through 32 unsigned bits first, so a negative code does not fill the upper half with
    // its sign.
    Rng dealer((day + 1) * kMix ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(CurrentUserCode())));
    if (WrapperDailyLogin* wrapper = Wrapper()) wrapper->SetCurrentMiniGameRewardIDs(DailyCard::Deal(dealer));
}

// Draws everything from the record and keeps nothing, so it may be called at any time. A won card
// locks all its tiles, and the three that hold the won id get the tick.
void DailyRewardMinigame::UpdateElementStates() {
    const WrapperDailyLogin* wrapper = Wrapper();
    if (!wrapper) return;
    const DailyLoginData& data = wrapper->Data();
    const auto& ids = data.cache.currentMinigameRewardIDs;
    const bool won = wrapper->IsCardWon();
    for (DailyRewardMinigameElement* tile : tiles_) {
        const int i = tile->Index();
        tile->SetScratchButtonState(!won);
        tile->SetScratchState(std::ranges::find(data.cache.claimedMinigameIndexes, i) !=
                              data.cache.claimedMinigameIndexes.end());
        const bool winning =
            won && i < static_cast<int>(ids.size()) && ids[i] == data.cache.lastClaimedMinigameRewardID;
        tile->SetRewardState(winning);
    }
}

// The index is recorded before the search for a triple, because that search reads the recorded
// list. After a win further tiles are neither recorded nor heard.
void DailyRewardMinigame::ScratchReward(DailyRewardMinigameElement& tile) {
    WrapperDailyLogin* wrapper = Wrapper();
    if (!wrapper || wrapper->IsCardWon()) return;
    wrapper->AddClaimedMiniGameIndexes(tile.Index());
    UpdateDataAfterScratch();
    SoundManager::Play(SoundNames::kTearPaper);
}

// The test for a won card is repeated because this method is public, and a second pass would grant
// the reward again.
void DailyRewardMinigame::UpdateDataAfterScratch() {
    WrapperDailyLogin* wrapper = Wrapper();
    if (!wrapper || wrapper->IsCardWon()) return;
    const DailyLoginCache& cache = wrapper->Data().cache;
    const std::string id = DailyCard::WonId(cache.currentMinigameRewardIDs, cache.claimedMinigameIndexes);
    if (id.empty()) return;
    // The win, its point and its grant land in one frame.
    wrapper->SetLastClaimedMiniGameRewardID(id);
    wrapper->SetLastClaimedMiniGameDay(WrapperDailyLogin::Today());
    wrapper->AddCurrentProgress(1);
    // Dereferenced without a test: the id comes from the stored card, and StartDay binds only
    // cards whose ids are all known.
    BaseCollector::Claim(*DailyCard::RewardOf(id), {Why_SourceSink::DailyRewardMinigame, ""});
    WrapperDailyLogin::CommitGrant();
    // Not the card's own: a day change that closes the daily popup must not strand the reward popup.
    PopupUIManager::Instance().StartRoutine(ClaimScratchReward(id));
}

// The id is taken by value because the routine outlives the caller's string. The first wait of one
// second covers the last tile's tear, 0.5 s, and the 0.3 s punch of its prize after that.
Routine DailyRewardMinigame::ClaimScratchReward(std::string rewardID) {
    if (WrapperDailyLogin* wrapper = Wrapper()) wrapper->SetCoolDownAdsGold();
    PopupDailyLoginReward& popup = PopupDailyLoginReward::Get();
    // However the sequence ends, input comes back and a shown reward popup can be claimed.
    struct Finish {
        InputLock lock;
        // The body runs before the lock member is released, so the button is already up when input
        // returns. This is also where the button is shown when the routine ends normally.
        ~Finish() {
            PopupDailyLoginReward& popup = PopupDailyLoginReward::Get();
            if (popup.IsShowing()) popup.ShowButton();
        }
    } finish;
    co_await WaitSeconds(1);

    std::vector<DailyRewardMinigameElement*> winning;
    if (const WrapperDailyLogin* wrapper = Wrapper()) {
        const auto& ids = wrapper->Data().cache.currentMinigameRewardIDs;
        for (DailyRewardMinigameElement* tile : tiles_)
            if (tile->Index() < static_cast<int>(ids.size()) && ids[tile->Index()] == rewardID) winning.push_back(tile);
    }
    SoundManager::Play(SoundNames::kMergeItem);
    for (DailyRewardMinigameElement* tile : winning) {
        tile->DoAnimTick();
        co_await WaitSeconds(0.3f);
    }
    co_await WaitSeconds(0.1f);

    Handle<DailyRewardMinigame> card = *this;
    // Runs when the player claims, and grants nothing, as the win was paid long before. The card,
    // the widget and the home screen may each be gone by then, so each is tested; without a home
    // screen the flight is skipped and the widget still returns to the pool. The point won is
    // drawn on the track only here.
    auto claim = [card](Handle<UIReward> shown) {
        PopupUIManager::Instance().StartRoutine([card, shown]() -> Routine {
            if (shown) shown->GetNode().SetParent(PopupUIManager::Instance().StackPopupTrans());
            if (card) card->UpdateElementStates();
            if (auto* home = HomeTabManager::TryInstance(); home && shown)
                co_await home->HomeCollectResource->CoClaimOneReward(shown, false);
            if (shown) Pool::Despawn(shown->GetNode());
            PopupDailyLogin& daily = PopupDailyLogin::Get();
            if (daily.Progressing) daily.Progressing->OnUpdateProgress();
            daily.AnimationSwitch();
        });
    };
    popup.Open({});
    std::vector<Handle<UIReward>> flown;
    for (DailyRewardMinigameElement* tile : winning) {
        UIReward& widget = Pool::Named(Pool::kGeneral).Spawn<UIReward>(UIReward::Template(), popup.GetNode());
        widget.Set(tile->Reward().RewardData);
        widget.SetText();
        // Set alone does not give the gold heap chosen by Look, so the picture is copied from the
        // tile.
        widget.ImageReward->SetSprite(tile->Reward().ImageReward->GetSprite());
        widget.ImageReward->Size(kShown);
        widget.GetNode().SetPosition(tile->Reward().GetNode().Position());
        // It sets off at the size it had on its tile.
        const Vec3 parentScale = popup.GetNode().WorldScale();
        // A local scale is multiplied by the parent's, so the parent's is divided out: a tile at
        // world scale 0.78 under a popup at 0.5 needs 1.56.
        widget.GetNode().SetLocalScale(tile->Reward().GetNode().WorldScale() / parentScale);
        Tween::LocalMove(widget.GetNode(), Vec3(0), 0.4f);
        Tween::Scale(widget.GetNode(), 2.f, 0.4f);
        flown.emplace_back(widget);
        co_await WaitSeconds(0.02f);
    }
    co_await WaitSeconds(0.7f);

    // The copies now lie on top of each other at the centre, so all but the last go back to the
    // pool. Written as i + 1 < size because size - 1 would wrap round on an empty list.
    for (std::size_t i = 0; i + 1 < flown.size(); ++i)
        if (flown[i]) Pool::Despawn(flown[i]->GetNode());
    const Handle<UIReward> shown = flown.empty() ? Handle<UIReward>() : flown.back();
    popup.SetReward({shown});
    // Pays the same reward once more, on top of the grant made at the win. Both actions are set
    // before the routine ends, since its end shows the button.
    popup.AdsAction = popup.Bind([rewardID] {
        if (auto reward = DailyCard::RewardOf(rewardID))
            BaseCollector::Claim(*reward, {Why_SourceSink::DailyRewardMinigame, ""});
        WrapperDailyLogin::CommitGrant();
    });
    popup.ClaimAction = Bind([claim, shown] { claim(shown); });
}

}  // namespace lanehop
