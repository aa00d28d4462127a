/*
 * Checks how rule texts are parsed and evaluated, and how a configuration chooses among several
 * rules of one kind. The first two tests call Rule directly; the third installs a document with
 * Use and asks CurrentConfig. A currency comes back through a reference argument, so it is read
 * after the call. Prices are tested apart from the rules, against plain balances.
 */
#include "support/DefinitionTest.h"

namespace vantor {
namespace {

using RuleTest = DefinitionTest;
using Currency = Rule::EReqCurr;
using Line = Rule::EUpgradeType;

TEST_F(RuleTest, EntriesWorkOnThePreviousValue)
{
    // Each case starts from the value 10: "*2,5" gives 25, "+1,5 K" gives 10 + 1500, and "^2.7"
    // gives 100 because the exponent counts as 2. In the loop the currency is no entry, so step 6
    // takes index (6 - 2) % 3 = 1, the plain 5.
    const struct {
        const char* text;
        int step;
        int result;
        Currency currency;
    } cases[] = {
        {"Price_SCUpgrade_1;250 K;SC", 1, 250000, Currency::SC},
        {"Price_SCUpgrade_1;7;Shells", 1, 7, Currency::PC},
        {"Price_SCUpgrade_1;*2,5", 1, 25, Currency::PC},
        {"Price_SCUpgrade_1;*lots", 1, 0, Currency::PC},
        {"Price_SCUpgrade_1;^2.7", 1, 100, Currency::PC},
        {"Price_SCUpgrade_1;+1,5 K", 1, 1510, Currency::PC},
        {"Req_FameUpgrade_Loop_2;*2;5;Fame;*4", 6, 5, Currency::Fame},
    };
    for (const auto& [text, step, result, expectedCurrency] : cases) {
        Currency currency = Currency::PC;
        EXPECT_EQ(Rule::FromString(text).ReqResult(Big(10), currency, step), Big(result)) << text;
        EXPECT_EQ(currency, expectedCurrency) << text;
    }
}

TEST_F(RuleTest, MalformedTextsThrowAndUnknownNamesAreLogged)
{
    // A plain amount such as "5" needs a currency after it, although "*2,5" above does without
    // one.
    for (const char* text : {"", "Price", "Price_SCUpgrade", "Price_SCUpgrade_Loop", "Price_SCUpgrade_x;1;SC",
                             "Price_SCUpgrade_1;5", "Price_SCUpgrade_1;*2;", "Bonus_SCUpgrade_1;2"})
        EXPECT_THROW(Rule::FromString(text), std::invalid_argument) << text;

    Currency currency{};
    EXPECT_THROW(Rule::FromString("Req_SCUpgrade_1;price").ReqResult({}, currency, 1), std::out_of_range);
    EXPECT_THROW(Rule::FromString("Bonus_SCUpgrade_1").BonusResult(1), std::out_of_range);

    EXPECT_EQ(Rule::FromString("Bonus_Hats_1;4;Magic").BonusResult(1), std::pair(Rule::EBonusType::Income, 4));
    EXPECT_TRUE(TakeError("Invalid upgrade Type"));
    EXPECT_TRUE(Logged("Invalid bonus name Magic"));
}

TEST_F(RuleTest, TheLastRuleThatHasBegunAnswers)
{
    ConfigData document = Document();
    // On level 4 the rules starting at 3 and 2 have both begun. The one listed later answers, not
    // the one with the higher start, so the result is 2 HC.
    document.upgrades = {"Req_SCUpgrade_1;PRICE", "Price_SCUpgrade_3;3;SC", "Price_SCUpgrade_2;2;HC",
                         "Price_SCUpgrade_9;9;SC"};
    Use(document);

    Currency currency{};
    EXPECT_EQ(CurrentConfig().GetBonusRequirement(0, 4, Line::SC, currency), 2);
    EXPECT_EQ(currency, Currency::HC);
    EXPECT_EQ(CurrentConfig().GetBonusPrice(Big(5), 1, Line::SC, currency), Big(0));
    EXPECT_TRUE(TakeError("Cannot find price rule type SC on level 1"));
    EXPECT_EQ(CurrentConfig().GetBonusPerk(1, Line::Fame), std::pair(Rule::EBonusType::Fame, 0));
    EXPECT_TRUE(TakeError("Cannot find bonus rule type Fame on level 1"));
}

TEST(PriceTest, IsAffordedInItsOwnCurrency)
{
    const Price cash{"1,5 K", ECurrency::SoftCurrency};
    EXPECT_TRUE(cash.PlayerHasEnoughToAfford({1500, 0}, 0));
    EXPECT_FALSE(cash.PlayerHasEnoughToAfford({1499, 0}, 9999));
    const Price gems{"30", ECurrency::HardCurrency};
    EXPECT_TRUE(gems.PlayerHasEnoughToAfford({}, 30));
    EXPECT_FALSE(gems.PlayerHasEnoughToAfford({9999, 0}, 29));
    EXPECT_TRUE((Price{"$4.99", ECurrency::RealCurrency}.PlayerHasEnoughToAfford({}, 0)));
}

} // namespace
} // namespace vantor
