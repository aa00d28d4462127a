/*
 * Links an image message's buttons to what they do in the game. A request at the decision point
 * leads to OnRecievedResources, which stores the message; a derived kind then binds actions to it
 * and calls ShowImage to queue it. When a button is pressed, its value selects the actions to run,
 * and these may grant purchases or free loot from the message's parameters.
 */
#include "services/messages/DeltaBasePopup.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "services/messages/DeltaPopupsManager.h"
#include "services/messages/RemoteMessage.h"
#include "shop/catalogue/Shop.h"
#include "shop/daily/DailyRewardCommands.h"
#include "shop/loot/LootTablesManager.h"
#include "shop/offers/SpecialOffersManager.h"

namespace vantor {

void DeltaBasePopup::SendRequestToDelta()
{
    DeltaDNAManager::Instance().ReportImageDecisionPoint(
        decisionPoint, nullptr, Guard([this](const ImageMessage& message) { OnRecievedResources(message); }));
}

void DeltaBasePopup::OnRecievedResources(const ImageMessage& message)
{
    // Each answer makes a new object, so actions bound to the previous message do not carry over
    // and must be bound again. A previous message still in the queue is kept alive by the queue's
    // own pointer.
    imageMessage = std::make_shared<RemoteMessage>(message);
}

void DeltaBasePopup::ShowImage() const
{
    DeltaPopupsManager::Instance().ShowImageWhenNoPopup(imageMessage);
}

void DeltaBasePopup::AddAction(std::string actionName, std::function<void()> action)
{
    // Requires a stored message. Every call adds a watcher of its own, so a button value that
    // contains two bound names runs both actions. This also means that a name contained in another
    // one would answer to both.
    imageMessage->Watch(imageMessage->Actioned, Guard([actionName, action](const MessageButton& button) {
                            Log::Info("Image Message actioned by {} with command {} type {}", button.id, button.value,
                                      button.type);
                            if (button.value.find(actionName) != std::string::npos)
                                action();
                        }));
}

void DeltaBasePopup::AddClosingAction(std::string actionName, std::function<void()> action)
{
    AddAction(std::move(actionName), [this, action = std::move(action)] {
        imageMessage->Close();
        action();
    });
}

std::function<void()> DeltaBasePopup::Purchase(const Json& parameters)
{
    const std::string item = ParameterText(parameters["item"]);
    // A name that parses as a shop item but is no gem pack falls through to the offers. The grant
    // is returned rather than run, so the caller can test for an unknown item, which gives an
    // empty function.
    if (const auto pack = ParseEnum<EShopItemType>(item); pack && ShopItem{{.itemType = *pack}}.IsGemPack())
        return [pack = *pack] { Shop().CollectGemPack(pack); };
    if (const auto offer = ParseEnum<ESpecialOfferMainType>(item))
        return [offer = *offer] { SpecialOffersManager::Instance().ClaimSpecialOffer(offer); };
    if (item == "FastForward")
        return [] { FastForwardClaimDailyRewardsCommand().Execute(); };
    return nullptr;
}

void DeltaBasePopup::StartTransaction()
{
    const auto purchase = Purchase(imageMessage->parameters);
    // Checked before anything is granted, so an unknown item leaves the player's state as it was.
    if (!purchase)
        throw std::runtime_error("An image message names the unknown item " +
                                 ParameterText(imageMessage->parameters["item"]));
    purchase();
}

void DeltaBasePopup::ClaimFreeItems() const
{
    const Json& parameters = imageMessage->parameters;
    const Json& oneOfEach = parameters["lootTableGiveOneOfEach"];
    // The number of tries is required only when the flag is false. The flag must be a real
    // boolean: the text "true" is logged as an error and grants nothing.
    if (!oneOfEach.IsBool() || !parameters.Has("lootTableName") ||
        !(oneOfEach.AsBool() || parameters.Has("lootTableTriesNumber")))
        return Log::Error("Error reading parameters of delta image message for free loot");

    const std::string table = ParameterText(parameters["lootTableName"]);
    if (oneOfEach.AsBool())
        return LootTablesManager::Instance().CollectOneOfEachFromLootTable(table);
    // A value of 3, as number or text, draws from the table three times. Text that is no number
    // counts as 0, and like a negative number grants nothing.
    for (int tries = ParseInt(ParameterText(parameters["lootTableTriesNumber"])).value_or(0); tries > 0; --tries)
        LootTablesManager::Instance().CollectLootTableItemBonus(table);
}

} // namespace vantor
