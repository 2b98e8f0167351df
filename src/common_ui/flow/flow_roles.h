// The moments at which a feature can ask to show itself. A registered feature takes part by implementing the moment's
// interface and by having a row in FlowPriorityManager. Conditions are asked before anything shows, and show nothing.
#pragma once

namespace lanehop {

class IShowPopup {
public:
    virtual ~IShowPopup() = default;
    /// When it was queued, it ends with exactly one QueueActionShow::HandOver, whether or not it showed anything.
    virtual void ActionShowPopup() = 0;
};

class IShowPopupStartLevel : public virtual IShowPopup {
public:
    virtual bool ConditionStartLevelPopup() = 0;
};
/// The first group at a level's start, and the second; the offers follow them.
class IShowTutorialStartLevel : public IShowPopupStartLevel {};
class IShowBonusStartLevel : public IShowPopupStartLevel {};

class IShowPopupBackHome : public virtual IShowPopup {
public:
    /// Times a day.
    virtual int ShowLimitedCount() const { return 3; }
    virtual bool ConditionBackHomePopup() = 0;
};
/// Comes first, uncounted, and needs no row.
class IForceShowPopupBackHome : public IShowPopupBackHome {};

class IShowPopupLogin : public virtual IShowPopup {
public:
    virtual bool ConditionLoginPopup() = 0;
};

/// Needs no row either.
class IShowPopupOutOfSpace : public virtual IShowPopup {
public:
    virtual bool ConditionOutOfSpacePopup() = 0;
};

}  // namespace lanehop
