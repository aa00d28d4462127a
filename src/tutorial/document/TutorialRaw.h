#pragma once

#include "engine/base/Enum.h"
#include "engine/serial/Record.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The records of a tutorial document. Every text in them is a key of the language table.

namespace vantor {

VANTOR_ENUM(ETutorialType, Story, Normal, Popup, ExpandPopup, NewVipPopup, ChangeMapAsset, AddFamePoints);
VANTOR_ENUM(ECharacters, Me, Mentor, Vip);
VANTOR_ENUM(ETutorialPopupImage, None, Example1, Example2, Staff, StaffShortageCleared, ReplaceBussines,
            BuildingMakeOver, PlatinumCard);
VANTOR_ENUM(ERequirementsType, Base, SoftCurrency, ConstructionLvl, StaffLvl, ConstructionMode, NormalMode, StaffMode,
            BuildMode, CanCollectCash, CanUpgrade, BuildingNumber, PartyTime, ShootingDay, AllPopupClosed,
            RebuildBuilding, CanReset, Reset, UnlockVIP, CashUpgrade, FameUpgrade, OpenCase, OpenFame, MakeoverLevel,
            Wait, NewVIPPopupClosed, Fame);

struct TutorialRequirementData {
    ERequirementsType Type = ERequirementsType::Base;
    std::vector<std::string> Parameters;
    bool IsAnimationReq = false;
    std::string ComponentIDToAnimation;
    VANTOR_FIELDS(Type, Parameters, IsAnimationReq, ComponentIDToAnimation)

    bool operator==(const TutorialRequirementData&) const = default;
};

struct TutorialDialogData {
    ECharacters WhoSay = ECharacters::Me;
    std::string DialogText;
    VANTOR_FIELDS(WhoSay, DialogText)

    bool operator==(const TutorialDialogData&) const = default;
};

struct TutorialPopupData {
    std::string HeaderLockit;
    std::string SubHeaderLockit;
    std::string ButtonLockit;
    ETutorialPopupImage Image = ETutorialPopupImage::None;
    VANTOR_FIELDS(HeaderLockit, SubHeaderLockit, ButtonLockit, Image)

    std::function<void()> OnCloseAction;
};

struct ExpandTutorialPopupData {
    std::string HeaderLockit;
    std::string LeftTextLockit;
    std::string CenterTextLockit;
    std::string RightTextLockit;
    /// Is given the player's fame, and the fame that the next move needs.
    std::string BottomFormatedTextLockit;
    std::string ButtonLockit;
    VANTOR_FIELDS(HeaderLockit, LeftTextLockit, CenterTextLockit, RightTextLockit, BottomFormatedTextLockit,
                  ButtonLockit)

    std::function<void()> OnCloseAction;
};

struct TutorialStepData {
    std::string StepName;
    /// Empty at the end of the chain.
    std::string NextStepName;
    std::vector<std::string> ComponentsToShow;
    ETutorialType Type = ETutorialType::Normal;
    /// The caption of a normal step's bar, or of a story's button.
    std::string ButtonOrBarText;
    bool HideProgressBar = false;
    bool IsTutorialEnd = false;
    bool IsArrow = false;
    bool IsFinger = false;
    /// What finishes the step, what all its highlights wait for, and what each of them waits for.
    std::optional<TutorialRequirementData> ReqToDone;
    std::optional<TutorialRequirementData> ReqToAnyAnim;
    std::vector<TutorialRequirementData> ReqToAnimList;
    std::vector<TutorialDialogData> Dialogs;
    std::optional<TutorialPopupData> popupData;
    std::optional<ExpandTutorialPopupData> expandPopupData;
    VANTOR_FIELDS(StepName, NextStepName, ComponentsToShow, Type, ButtonOrBarText, HideProgressBar, IsTutorialEnd,
                  IsArrow, IsFinger, ReqToDone, ReqToAnyAnim, ReqToAnimList, Dialogs, popupData, expandPopupData)

    /// Whether it has the records that its kind needs.
    bool IsComplete() const;
    /// The end flag, the kind of highlight and the popups take no part.
    bool operator==(const TutorialStepData& other) const;
};

struct TutorialRaw {
    static constexpr const char* TableName = "Tutorials";

    std::string ID;
    std::vector<TutorialStepData> Steps;
    VANTOR_FIELDS(ID, Steps)

    bool operator==(const TutorialRaw&) const = default;
};

} // namespace vantor
