// The banner of a pack the server defines: its title, rewards and price, and the button that buys it. Every pack
// banner is this one class over a row of the family's table (BannerKind): which pack, why it sells, whether a
// purchase can use it up.
//
//     const BannerKind economy{.name = "BannerEconomyClass", .wrapper = typeid(WrapperEconomyClass), ...};
//     BannerSO::Named(BannerSO::kLists).Banners[economy.wrapper] = BannerBase::Template(economy, BannerFrom::Home);
#pragma once

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "common_ui/rewards/ui_reward.h"
#include "engine/base/immortal.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/pool.h"
#include "shop/packs/wrapper_pack.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

/// Where a banner is shown. It decides the banner's size and how a completed purchase is shown.
enum class BannerFrom { Shop = 0, Home = 1, PopupBuyBooster = 2, PopupContinue = 3, PopupAddSlot = 4 };

/// On every banner's node. The lists overwrite it when they spawn a banner; a template carries its own.
class SetBannerOpenFrom : public Component {
public:
    explicit SetBannerOpenFrom(lanehop::BannerFrom from = lanehop::BannerFrom::Home) : BannerFrom(from) {}
    void SetFrom(lanehop::BannerFrom bFrom) { BannerFrom = bFrom; }

    lanehop::BannerFrom BannerFrom;
};

/// What a popup that hosts banners may ask of them.
class IBannerPack {
public:
    using RewardAnimation = Callback<void(UIReward&)>;

    virtual ~IBannerPack() = default;
    /// Shows one reward of a purchase made at home arriving; none by default, and then nothing flies.
    virtual const RewardAnimation& AnimClaimHome() const = 0;
    virtual void SetAnimClaimHome(RewardAnimation animation) = 0;
};

/// A row of the family of pack banners: all that tells one from another.
struct BannerKind {
    std::string name;                        // of the banner's node: "BannerEconomyClass"
    std::type_index wrapper = typeid(void);  // the pack's wrapper
    std::string why;                         // a Why_SourceSink, the reason of its purchases
    std::string title;                       // "Economy Class"
    kit::Tone tone = kit::Orange;            // of the title's ribbon
    Color card = kWhite;                     // the colour of the card
    Sprite emblem;                           // the picture on the left
    /// Never withdrawn after a purchase.
    bool unlimited = false;
    /// Unless unlimited, the pack is withdrawn after a purchase once this holds. None: never.
    Callback<bool()> conditionLimited;
    /// An in-level purchase also sorts the passengers and closes the popups.
    bool bonusRevival = false;
    /// Runs after a purchase's own notice has opened: a family's announcement.
    Action onClaim;
    /// The product shown and bought, when the pack bends the server's. None: the server's.
    Callback<std::string()> customProductID;
    /// Whether a purchase now also doubles the win gold for the day; it shows a mark on the gold. None: never.
    Callback<bool()> doubleGold;
};

/// The templates of the banners by their pack's wrapper, as a named asset. The app fills them.
struct BannerSO {
    /// The lists' and carousels' templates; and those of the carousel inside level popups, which carry their place.
    static constexpr char kLists[] = "BannerSO", kPopups[] = "BannerPopupSO";
    static BannerSO& Named(std::string_view name);

    OrderedMap<std::type_index, Prefab> Banners;
};

/// The shop page's gold counter, which a purchase on the page counts up. The page fills it in while it stands;
/// without it the gold only floats up from the banner.
struct ShopGoldCounter {
    static ShopGoldCounter& Instance() { return Immortal<ShopGoldCounter>(); }

    /// Shows the player's gold at once.
    Action doImmediatelyGold;
    /// Flies coins from that canvas point, and counts up.
    Callback<void(Vec3)> doCollectGold;
};

class BannerBase : public ui::Widget<BannerBase>, public IBannerPack {
public:
    static constexpr Vec2 kSize{1000, 400};
    /// The slots of the rewards a banner shows, by index. Other kinds are granted but not shown.
    static constexpr std::string_view kRewardSlots[] = {"Gold", "Slot",  "Sort",          "Shuffle",
                                                        "Vip",  "Merge", "UnlimitedLive", "SlotBooster"};

    explicit BannerBase(BannerKind kind) : kind_(std::move(kind)) {}
    /// The banner shown at that place until a list says otherwise.
    static Prefab Template(BannerKind kind, BannerFrom from);

    const BannerKind& Kind() const { return kind_; }
    /// The pack, as registered when the banner was made; null if it was not, or has been withdrawn since.
    IPack* Pack() const;
    BannerFrom Place() const { return bannerFrom_; }

    /// The buy button.
    void OnClickBuyPack();
    /// When a purchase that this banner asked for has been granted: the success notice, whose closing plays the
    /// claim where the banner stands.
    void ClaimReward();

    const RewardAnimation& AnimClaimHome() const override { return animClaimHome_; }
    void SetAnimClaimHome(RewardAnimation animation) override { animClaimHome_ = std::move(animation); }

    /// By slot, in the order of kRewardSlots. A slot that has shown no reward is hidden for good.
    std::vector<UIReward*> uiRewards;
    ui::Text* t_Price = nullptr;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    Routine ReadPlace();
    void BuildLook();
    void LayOutRewards();
    /// Fills the banner from its pack.
    void SetPack();
    void ShowSaving();

    // The claims (banner_claims.cpp), by place. The rewards are granted by then; these only show them.
    void AnimationClaim();
    static Routine ShopClaim(Handle<BannerBase> banner, std::vector<Handle<UIReward>> widgets);
    static Routine ShopInLevelClaim(Handle<BannerBase> banner, std::vector<Handle<UIReward>> widgets);
    static Routine HomeClaim(Handle<BannerBase> banner, std::vector<Handle<UIReward>> widgets);
    static Routine InLevelClaim(Handle<BannerBase> banner, std::vector<Handle<UIReward>> widgets);
    /// Takes a pack that a purchase has used up off sale; whether it did.
    bool Withdraw(bool inLevel);

    BannerKind kind_;
    Handle<Object> wrapper_;
    std::pair<std::string, RewardList> data_;
    BannerFrom bannerFrom_ = BannerFrom::Home;
    RewardAnimation animClaimHome_;
    ui::Node* rewardGrid_ = nullptr;
    ui::Node* saving_ = nullptr;
    ui::Text* savingText_ = nullptr;
    ui::Node* doubleGold_ = nullptr;  // only on a banner whose kind can double the gold
    std::vector<ui::Node*> tiles_;    // by slot, each the tile of uiRewards[i]
};

}  // namespace lanehop
