/*
 * Shows the support gifts read from the cloud and sends the differences back on Commit. The list
 * asks GiftTools for the gifts, and the answer fills both the rows and `saved`, the record of what
 * the cloud holds. Applying or deleting a row only queues its old gift in `giftsToDelete`. Commit
 * then deletes the queued gifts and writes those that `saved` lacks. With A and B stored, editing
 * B into B2 and adding C leads to one delete, B, and two writes, B2 and C.
 */
#include "devtools/editors/definitions/ConfigTools.h"
#include "devtools/editors/frame/ParentEditorBase.h"
#include "devtools/editors/gifts/GiftTools.h"
#include "engine/scene/Bindings.h"
#include "model/cloud/Connector.h"
#include "model/cloud/GiftsDynamoConnector.h"

#include <algorithm>

namespace vantor {

class EditorForGifts final : public EditorFor<GiftsModel> {
public:
    bool ValidateLocal() override
    {
        // A definition without loot tables offers none, and a gift without one could never be claimed.
        return All({Cell("UserID").ValidateField(Validate::UserID), Cell("GiftType").ValidateField(),
                    Cell("LootTableName").ValidateField([](std::string_view table) { return !table.empty(); })});
    }

    /// An edit makes a new gift, with a transaction of its own.
    GiftsModel GetModifiedObject() const override
    {
        GiftsModel gift = EditorFor::GetModifiedObject();
        // The ID comes from the clock, so two calls can give different gifts for the same cells.
        // That is why IsModified compares without it.
        gift.TransactionID = GiftTools::GetNewTransactionId();
        return gift;
    }

private:
    bool IsModified() const override { return !GetModifiedObject().EqualsDisregardTransactionID(EditedObject()); }

    void ShowRecord() override
    {
        EditorCell& tables = Cell("LootTableName");
        // The options go in before the record is shown, so that the stored table can be found
        // among them. If the cell then holds another value, the chosen config lacks that table.
        tables.SetOptions(IdsOf(ChoosenConfig().lootTableParameters.LootTables));
        EditorFor::ShowRecord();
        if (tables.Value() != EditedObject().LootTableName)
            Log::Error("Loot table for a gift is missing: {}. Please choose the latest config and make sure it has all "
                       "required loot tables.",
                       EditedObject().LootTableName);
    }

    Offer OfferFor(bool modified, bool valid) const override
    {
        // Cloning needs no edit, because CloneOf copies the stored gift and not what is typed.
        return {.apply = modified && valid, .clone = valid, .remove = true};
    }
};

/// The support gifts of all players. Unlike the other editors' uploads, this one's goes straight to the cloud.
class ParentEditorForGiftsList final : public ParentEditorBase<EditorForGifts, GiftsModel> {
public:
    void Commit() override
    {
        // An import can bring back a gift that was to go.
        std::erase_if(giftsToDelete, [this](const GiftsModel& gift) { return std::ranges::count(*dataList, gift); });
        for (const GiftsModel& gift : giftsToDelete)
            Delete(gift);
        // Since Save adds to `saved`, a second Commit does not write the same gift twice.
        for (const GiftsModel& gift : *dataList)
            if (!std::ranges::count(saved, gift))
                Save(gift);
    }

    void Expose(Bindings& bindings) override
    {
        ParentEditor::Expose(bindings);
        EXPOSE_METHODS(CreateGift);
    }

private:
    void InitDefaultList() override
    {
        // Listening starts before the request, so the answer cannot be missed.
        Watch(GiftTools::Instance().GiftListLoaded, [this](const std::vector<GiftsModel>& gifts) {
            listed = true;
            saved = gifts;
            Show(gifts);
        });
        GiftTools::Instance().ListServerGifts(*this);
    }

    void CreateGift()
    {
        // Nothing can be added before a list has arrived. A failed request is only logged and
        // raises no event, so it leaves this closed.
        if (!listed)
            return;
        GiftTools::Instance().CreateEmptyGift();
        Append(GiftTools::Instance().ChoosenGift);
    }

    GiftsModel CloneOf(const EditorForGifts& editor) const override
    {
        return GiftTools::CloneGift(editor.EditedObject());
    }

    void HandleApplyRequest(EditorForGifts& editor) override
    {
        // Queued before the base handler runs, while the editor still holds the old gift. The
        // edited one has a new transaction and would otherwise join the old one in the cloud, not
        // replace it.
        giftsToDelete.push_back(editor.EditedObject());
        ParentEditorBase::HandleApplyRequest(editor);
    }

    void HandleDeleteRequest(EditorForGifts& editor) override
    {
        giftsToDelete.push_back(editor.EditedObject());
        Log::Info("Succeed remove item from list: True");
        ParentEditorBase::HandleDeleteRequest(editor);
    }

    void Delete(const GiftsModel& gift)
    {
        std::erase(saved, gift);
        GiftsDynamoConnector::Instance().DeleteOneSupportGift(
            gift, [] { Log::Info("Delete success"); }, LogCloudError);
    }

    void Save(const GiftsModel& gift)
    {
        // A skipped gift is not put into `saved`, so a later Commit looks at it again once its
        // user is corrected.
        if (!Validate::UserID(gift.UserID))
            return Log::Warning("Skipped a gift for the invalid user '{}'", gift.UserID);
        Log::Warning("Will save gift for user'{}'", gift.UserID);
        // Recorded before the cloud answers, so that a Commit in the meantime does not send the
        // gift again. A failure takes it out, and the next Commit retries.
        saved.push_back(gift);
        // Guarded because it touches this editor, which may be gone when the answer comes. The
        // error is logged either way.
        const auto retryLater = Guard([this, gift] { std::erase(saved, gift); });
        Connector::I()->DB().Save(gift, LogSaveSuccess, [retryLater](const CloudError& error) {
            LogCloudError(error);
            retryLater();
        });
    }

    std::vector<GiftsModel> giftsToDelete;
    /// These are never written again: their players may have claimed them since.
    std::vector<GiftsModel> saved;
    bool listed = false;
};

VANTOR_COMPONENT(EditorForGifts);
VANTOR_COMPONENT(ParentEditorForGiftsList);

} // namespace vantor
