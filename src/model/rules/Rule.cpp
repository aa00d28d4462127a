/*
 * Parses the text of an upgrade rule and works out the result of the rule for a given step.
 * `FromString` splits the text at semicolons: the first token is the head, with the type, line and
 * order, and the rest become either bonuses or entries, depending on the type. `ReqResult` and
 * `BonusResult` then pick from those lists through `EntryAt`, which counts steps from the rule's
 * order and wraps around. Broken structure throws, while some unknown words fall back to a
 * default.
 */
#include "model/rules/Rule.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace vantor {
namespace {

using Tokens = std::vector<std::string>;

constexpr char SEPARATOR_RULE = ';';
constexpr char SEPARATOR_RULE_NAME = '_';
constexpr std::string_view LOOP_NAME = "Loop";
constexpr std::string_view REQUIREMENT_AS_PRICE = "PRICE";

template <class Value>
using Word = std::pair<std::string_view, Value>;

constexpr Word<Rule::EUpgradeType> Lines[] = {{"SCUpgrade", Rule::EUpgradeType::SC},
                                              {"FameUpgrade", Rule::EUpgradeType::Fame},
                                              {"Boost1", Rule::EUpgradeType::Boost1},
                                              {"Boost2", Rule::EUpgradeType::Boost2},
                                              {"Boost3", Rule::EUpgradeType::Boost3}};
constexpr Word<Rule::EBonusType> Bonuses[] = {{"IncomeMul", Rule::EBonusType::Income},
                                              {"ReduceTime", Rule::EBonusType::TimeReduce},
                                              {"FameBonus", Rule::EBonusType::Fame}};
// `ParseEntries` compares only the first character of a token, so an operator has to be one
// character long.
constexpr Word<Rule::EEquation> Operators[] = {
    {"+", Rule::EEquation::Add}, {"*", Rule::EEquation::Mul}, {"^", Rule::EEquation::Pow}};

template <class Value, std::size_t Count>
std::optional<Value> Lookup(const Word<Value> (&words)[Count], std::string_view text)
{
    for (const auto& [word, value] : words)
        if (word == text)
            return value;
    return std::nullopt;
}

// The exception is caught in `FromString`, which adds the text of the whole rule to it.
const std::string& Required(const Tokens& tokens, std::size_t position, const char* what)
{
    if (position >= tokens.size())
        throw std::invalid_argument(fmt::format("{} is missing", what));
    return tokens[position];
}

Rule ParseHead(const std::string& head)
{
    const Tokens parts = Split(head, SEPARATOR_RULE_NAME);
    Rule rule{.FullRuleName = head, .SmallName = Required(parts, 1, "the line")};
    // Reading the first part needs no check, since the line above has already required the second.
    // An unknown type counts as `Price`.
    rule.RuleType = ParseEnum<Rule::ERuleType>(parts[0]).value_or(Rule::ERuleType::Price);
    if (const auto line = Lookup(Lines, Trim(rule.SmallName)))
        rule.UpgradeType = *line;
    else
        Log::Error("Invalid upgrade Type");

    // The word "Loop" pushes the order one place on: "Price_SCUpgrade_3" and
    // "Price_SCUpgrade_Loop_3" both have order 3, but only the second is a loop.
    rule.IsLoop = Required(parts, 2, "the order") == LOOP_NAME;
    const std::optional<int> order = ParseInt(Required(parts, rule.IsLoop ? 3 : 2, "the order"));
    if (!order)
        throw std::invalid_argument("the order is not an integer");
    rule.RuleOrder = *order;
    return rule;
}

std::vector<Rule::BonusSingle> ParseBonuses(const Tokens& tokens)
{
    std::vector<Rule::BonusSingle> bonuses;
    // Token 0 is the head. After it come pairs of value and name, so "3;IncomeMul" is an income
    // bonus of 3, and a value without a name throws.
    for (std::size_t i = 1; i < tokens.size(); i += 2) {
        const std::string& name = Required(tokens, i + 1, "a bonus name");
        const std::optional<Rule::EBonusType> type = Lookup(Bonuses, Trim(name));
        if (!type)
            Log::Warning("Invalid bonus name {}", name);
        bonuses.push_back({ParseInt(tokens[i]).value_or(0), type.value_or(Rule::EBonusType::Income)});
    }
    return bonuses;
}

std::vector<Rule::ReqSingle> ParseEntries(const Tokens& tokens)
{
    std::vector<Rule::ReqSingle> entries;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        // An empty token would match no operator and be taken for an amount, with the next token
        // consumed as its currency.
        if (token.empty())
            throw std::invalid_argument("an entry is empty");
        // An operator and its operand share one token: "*1,5" becomes `Mul` with "1.5". A plain
        // amount takes two, as in "100;SC", hence the extra increment below.
        if (const auto equation = Lookup(Operators, token.substr(0, 1))) {
            entries.push_back({true, *equation, ReplaceAll(token.substr(1), ",", ".")});
        } else {
            const auto currency = ParseEnum<Rule::EReqCurr>(Required(tokens, ++i, "a currency"));
            entries.push_back({.Val = token, .ReqCurr = currency.value_or(Rule::EReqCurr::None)});
        }
    }
    return entries;
}

Rule Parse(const Tokens& tokens)
{
    Rule rule = ParseHead(Required(tokens, 0, "the head"));
    // A requirement that consists of the word PRICE carries only the flag. It has no entries, so
    // `ReqResult` throws for it.
    if (rule.RuleType == Rule::ERuleType::Req && tokens.size() == 2)
        rule.RequirementIsThatSameAsPrice = tokens[1] == REQUIREMENT_AS_PRICE;
    else if (rule.RuleType == Rule::ERuleType::Bonus)
        rule.bonuses = ParseBonuses(tokens);
    else
        rule.singles = ParseEntries(tokens);
    return rule;
}

template <class Entry>
const Entry& EntryAt(const Rule& rule, const std::vector<Entry>& entries, int step)
{
    // Keeps the modulo below from dividing by zero and the difference from being negative.
    if (entries.empty() || step < rule.RuleOrder)
        throw std::out_of_range(fmt::format("The rule {} has no entry for step {}", rule.FullRuleName, step));
    // With order 3 and two entries, step 6 gives (6 - 3) % 2 = 1, the second entry. The
    // subtraction is done in 64 bits so that extreme values cannot overflow an int.
    return entries[(std::int64_t{step} - rule.RuleOrder) % entries.size()];
}

} // namespace

Rule Rule::FromString(std::string_view ruleDefString)
{
    try {
        return Parse(Split(ruleDefString, SEPARATOR_RULE));
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("Malformed rule '{}': {}", ruleDefString, error.what()));
    }
}

// `currency` keeps the caller's value unless the entry names one. Operators build on
// `previousResult`: 200 with "*1,5" gives 300. A plain amount replaces it.
BigNumberModel Rule::ReqResult(const BigNumberModel& previousResult, EReqCurr& currency, int loopStep) const
{
    const ReqSingle& entry = EntryAt(*this, singles, loopStep);
    if (entry.ReqCurr != EReqCurr::None)
        currency = entry.ReqCurr;
    if (!entry.IsEquation)
        return BigNumberModel(entry.Val);
    // The operand has been given a decimal point, and display text has a comma.
    if (entry.Equation == EEquation::Add)
        return previousResult + BigNumberModel(ReplaceAll(entry.Val, ".", ","));

    // An operand that cannot be read counts as 0. For a power it is then cast to an int, as the
    // exponent must be whole.
    const float operand = ParseFloat(entry.Val).value_or(0);
    return entry.Equation == EEquation::Mul ? previousResult * operand : previousResult ^ SaturatingCast<int>(operand);
}

// Only rules of type `Bonus` have this list filled by the parser; for others `EntryAt` throws.
std::pair<Rule::EBonusType, int> Rule::BonusResult(int loopStep) const
{
    const BonusSingle& bonus = EntryAt(*this, bonuses, loopStep);
    return {bonus.Type, bonus.Val};
}

} // namespace vantor
