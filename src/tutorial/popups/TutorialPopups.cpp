// The tutorial's two popups. However one is closed, its step hears of it.

#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "events/reset/MapReset.h"
#include "model/ModelManager.h"
#include "tutorial/document/TutorialRaw.h"
#include "ui/BasePopupPresenter.h"
#include "ui/UIBasicActions.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"

#include <algorithm>

namespace vantor {

// Carries the step's close action for both popups: TryOpenFor stores it and OnHide runs it.
class LessonPopup : public BasePopupPresenter {
protected:
    bool TryOpenFor(std::function<void()> closeAction)
    {
        // When the popup cannot open, the action is dropped and the caller has to leave the texts
        // alone.
        if (!TryOpen())
            return false;
        // Stored only after a successful opening, so a refused request does not replace the action
        // already held.
        onClose = std::move(closeAction);
        PlaySound(ECommonSounds::OpenSectionOfMenuSound);
        return true;
    }

private:
    void OnHide() override
    {
        // Calling an empty std::function throws, so a popup without an action skips this. The
        // action runs before Close.
        if (onClose)
            onClose();
        Close();
    }

    std::function<void()> onClose;
};

// Links a picture's name in the document to the node that shows it.
struct TutorialImageGameObjectPair {
    ETutorialPopupImage Image = ETutorialPopupImage::None;
    Ref<Node> Object;
    VANTOR_FIELDS(Image, Object)
};

/// A short message with one picture.
class TutorialPopupPresenter final : public PopupOf<EPopupsType::TutorialPopup, LessonPopup> {
public:
    void FillPopup(const TutorialPopupData& data)
    {
        // Nothing is filled in unless the popup has opened, so a refused call leaves the present
        // texts and picture as they are.
        if (!TryOpenFor(data.OnCloseAction))
            return;
        header->Set(GetTextOrReturnKeyFromLockit(data.HeaderLockit));
        subHeader->Set(GetTextOrReturnKeyFromLockit(data.SubHeaderLockit));
        button->Set(GetTextOrReturnKeyFromLockit(data.ButtonLockit));
        InitImage(data.Image);
    }

    void Expose(Bindings& bindings) override
    {
        // The override replaces the base's version, so the base's own bindings have to be asked
        // for here.
        BasePopupPresenter::Expose(bindings);
        EXPOSE_FIELDS(header, subHeader, button, tutorialImages);
    }

private:
    void InitImage(ETutorialPopupImage image) const
    {
        // The first entry for the picture wins. Without an entry the search gives the end, and all
        // the listed nodes are switched off.
        const auto shown = std::ranges::find(tutorialImages, image, &TutorialImageGameObjectPair::Image);
        // Nodes are compared, not picture names, because two names may share a node: if Example1
        // and Example2 both use one, asking for Example1 keeps it on when the loop reaches
        // Example2. Entries without a node are skipped.
        for (const TutorialImageGameObjectPair& pair : tutorialImages)
            if (pair.Object)
                pair.Object->SetActive(shown != tutorialImages.end() && pair.Object == shown->Object);
    }

    Ref<Text> header;
    Ref<Text> subHeader;
    Ref<Text> button;
    std::vector<TutorialImageGameObjectPair> tutorialImages;
};

/// Explains the move to another city in three columns, over the fame that the player has and needs.
class ExpandTutorialPopupPresenter final : public PopupOf<EPopupsType::ExpandTutorialPopup, LessonPopup> {
public:
    void FillPopup(const ExpandTutorialPopupData& data)
    {
        if (!TryOpenFor(data.OnCloseAction))
            return;
        headerText->Set(GetTextOrReturnKeyFromLockit(data.HeaderLockit));
        leftText->Set(GetTextOrReturnKeyFromLockit(data.LeftTextLockit));
        centerText->Set(GetTextOrReturnKeyFromLockit(data.CenterTextLockit));
        rightText->Set(GetTextOrReturnKeyFromLockit(data.RightTextLockit));
        buttonText->Set(GetTextOrReturnKeyFromLockit(data.ButtonLockit));
        // The fame held and the fame needed are read once, at opening, so the text does not follow
        // later changes.
        const IModel& model = CurrentModel();
        const BigNumberModel needed = FameNeededForReset(model);
        // The order of the arguments matters to the language text: the fame held comes first, then
        // the fame needed.
        bottomText->Set(GetFormattedTextOrReturnKeyFromLockit(data.BottomFormatedTextLockit,
                                                              model.Clients.Value().ToString(), needed.ToString()));
    }

    void Expose(Bindings& bindings) override
    {
        BasePopupPresenter::Expose(bindings);
        EXPOSE_FIELDS(headerText, leftText, centerText, rightText, bottomText, buttonText);
    }

private:
    Ref<Text> headerText;
    Ref<Text> leftText;
    Ref<Text> centerText;
    Ref<Text> rightText;
    Ref<Text> bottomText;
    Ref<Text> buttonText;
};

VANTOR_COMPONENT(TutorialPopupPresenter);
VANTOR_COMPONENT(ExpandTutorialPopupPresenter);

// The type of the record picks the overload, and with it the presenter whose FillPopup takes that
// record.
void UIBasicActions::ShowTutorialPopup(const TutorialPopupData& tutorialData)
{
    Open<TutorialPopupPresenter>(tutorialData);
}

void UIBasicActions::ShowTutorialPopup(const ExpandTutorialPopupData& tutorialData)
{
    Open<ExpandTutorialPopupPresenter>(tutorialData);
}

} // namespace vantor
