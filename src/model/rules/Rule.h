#pragma once

#include "core/numbers/BigNumberModel.h"

namespace vantor {

/// The price, requirement or bonus of a line of shop upgrades, from one step on. Its entries repeat in a cycle.
///
///     Price_SCUpgrade_1;250 K;SC                an amount and its currency
///     Price_SCUpgrade_Loop_2;*500;+1 M;^2       operations on the previous step's value
///     Req_SCUpgrade_1;PRICE                     the requirement follows the price rule
///     Bonus_SCUpgrade_Loop_1;2;IncomeMul;50;ReduceTime;1;FameBonus
struct Rule {
    VANTOR_NESTED_ENUM(ERuleType, Req, Price, Bonus);
    VANTOR_NESTED_ENUM(EUpgradeType, SC, Fame, Boost1, Boost2, Boost3);
    VANTOR_NESTED_ENUM(EEquation, Mul, Add, Pow);
    /// Nothing, cash, gems, fame and platinum cards.
    VANTOR_NESTED_ENUM(EReqCurr, None, SC, HC, Fame, PC);
    VANTOR_NESTED_ENUM(EBonusType, Income, TimeReduce, Fame);

    struct ReqSingle {
        bool IsEquation = false;
        EEquation Equation = EEquation::Mul;
        /// The amount, or the equation's operand.
        std::string Val;
        EReqCurr ReqCurr = EReqCurr::None;
    };

    struct BonusSingle {
        int Val = 0;
        EBonusType Type = EBonusType::Income;
    };

    std::string FullRuleName;
    std::string SmallName;
    /// The first step to which the rule applies.
    int RuleOrder = 0;
    bool IsLoop = false;
    ERuleType RuleType = ERuleType::Price;
    EUpgradeType UpgradeType = EUpgradeType::SC;
    bool RequirementIsThatSameAsPrice = false;
    std::vector<ReqSingle> singles;
    std::vector<BonusSingle> bonuses;

    /// Throws, quoting the text, when it is malformed.
    static Rule FromString(std::string_view ruleDefString);

    /// An entry that names a currency puts it into `currency`. Both throw for a rule without entries.
    BigNumberModel ReqResult(const BigNumberModel& previousResult, EReqCurr& currency, int loopStep) const;
    std::pair<EBonusType, int> BonusResult(int loopStep) const;
};

} // namespace vantor
