// What the condition editors show on the main window: the count badges and
// the "aktiv" switches of their groups.

#include "mainwindow/Huvf.h"

namespace vindra {

// Maps each condition group to its "aktiv" switch. The final nullptr is reached only for a value
// that no case matches.
CheckBox* TVindra::ConditionSwitch(ConditionGroup group) const {
    switch (group) {
    case ConditionGroup::Letter: return CBADvlk;
    case ConditionGroup::Goal: return CBMalsk;
    case ConditionGroup::Team: return CBlagvlk;
    case ConditionGroup::Match: return CBMvlk;
    case ConditionGroup::Digit: return CBNr;
    case ConditionGroup::Group: return CBMarkering;
    case ConditionGroup::Result: return CBSperr;
    }
    return nullptr;
}

// The count badge of a group; the digit, group and result editors have none.
Label* TVindra::ConditionBadge(ConditionGroup group) const {
    switch (group) {
    case ConditionGroup::Letter: return LNABCDVillkor;
    case ConditionGroup::Goal: return LNMalvillkor;
    case ConditionGroup::Team: return LNLagvillkor;
    case ConditionGroup::Match: return LNMatchvillkor;
    case ConditionGroup::Digit:
    case ConditionGroup::Group:
    case ConditionGroup::Result: break;
    }
    return nullptr;
}

// Shows a badge only when the count is positive. The switch is ticked and enabled exactly when
// count > 0, so a negative count acts like zero.
void TVindra::ShowConditionCount(ConditionGroup group, int count) {
    Label* badge = ConditionBadge(group);
    if (badge) {
        badge->setVisible(count > 0);
        badge->SetCaption(QString::number(count));
    }
    CheckBox* cb = ConditionSwitch(group);
    cb->SetChecked(count > 0);
    cb->setEnabled(count > 0);
}

// Groups without a badge return here and leave their switch untouched. Any nonzero count, even a
// negative one, enables the switch but keeps its tick as it was.
void TVindra::ShowLoadedConditionCount(ConditionGroup group, int count) {
    Label* badge = ConditionBadge(group);
    if (!badge) return;
    badge->SetCaption(QString::number(count));
    badge->setVisible(count != 0);
    CheckBox* cb = ConditionSwitch(group);
    if (count == 0) {
        cb->SetChecked(false);
        cb->setEnabled(false);
    } else {
        cb->setEnabled(true);
    }
}

// Groups in use get a ticked, enabled switch. Other groups go back to the unticked, disabled start
// state.
void TVindra::ShowConditionsInUse(ConditionGroup group, bool inUse) {
    CheckBox* cb = ConditionSwitch(group);
    if (inUse) {
        cb->setEnabled(true);
        cb->SetChecked(true);
    } else {
        cb->SetChecked(false);
        cb->setEnabled(false);
    }
}

}  // namespace vindra
