/*
 * Groups audio clips into banks, each a component with public clip fields and a getter that takes
 * an enum value. All but BackgroundSounds look a clip up through a ClipList, by the position of
 * the value among the fields that Expose lists. A new sound in such a bank therefore needs the
 * same place in the enum and in Expose. The getters return clips by value, so a caller holds no
 * reference into a bank.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

// Each bank is the root of a template that names its clips.
namespace vantor {

// Position links a value to its field, not spelling: ShootingDayOpenPopup finds
// ShootingDayOpenPopupSound because both stand second to last.
VANTOR_ENUM(ECommonSounds, AddingPointsToBuildingSound, BlueprintsGatheringSound, BrandDealSound,
            BuildingLevelUpByPointsSound, BuildingReplaceSound, ButtonClickSound, BuyingUpgradeSound, CashDropSound,
            ClubActivatingSound, CommunicatorSound, DoubleUpBonusActivation, DoubleUpWindowEntry,
            EnterMakeoverSectionSound, EnterStaffSectionSound, ErrorSound, FameGatheringSound, GenericMechanicSound,
            HardCurrencyGatheringSound, IncomeAutomatedSound, ItemDropFromChestSound, NewBuildingReceivedSound,
            NewVipReceivedSound, NothificationSound, OpenSectionOfMenuSound, PartyTimePopupSound, PurchaseChestSound,
            PurchaseForHardCurrencySound, ShootingDayReadySound, SpecialOfferAppearSound, VipCardGatheringSound,
            VipLevelUp, XpGathering, ShootingDayOpenPopup, EnterBuildNewBuildingPopup);
// Three values face four fields in the bank, so a value cannot be used as an index here.
VANTOR_ENUM(EBackgroundSounds, MusVelmoraIncBGMElectronic, AMBAmbientSoundsOnTheMap, SfxSeaWaveSounds);
// PeacockApperSound is spelled unlike its field, and still finds it because both stand third from
// the end.
VANTOR_ENUM(ECollectibleSounds, DroneAppearSound, DroneCameraFlashSound, DroneDisappearSound, DroneIdleSound,
            DroneTapSound, PaparazziCameraFlashSound, PaparazziIdleSound, PaparazziOnScooterAppearSound,
            PaparazziOnScooterDisappearSound, PaparazziOnScooterTapSound, PlaneAppearSound, PlaneDisappearSound,
            PlaneIdle, PlaneTapSound, PeacockApperSound, PeacockLoopSound, PeacockJumpSound);
VANTOR_ENUM(EPartyTimeSounds, MusVelmoraIncPartyTime, AMBAmbientCrowdSound, CardDiscardSound, PhotoFlashSound,
            VoicesOfApproval, VoicesOfDisapproval);
// None takes the number 0, which puts each clip's value one ahead of its field. Get subtracts that
// one again.
VANTOR_ENUM(EAudioClip, None, BoxSceneOpen, BoxSceneClose, OpenCardFromShop, AddingBlueprints, NewBuilding,
            BuildingLevelUp);

/// A bank's clips in the order of its enum, listed on first use.
class ClipList {
public:
    // The bank should be the one that owns this list, since a different bank makes it list
    // everything anew. An index outside the list, negative ones included, gives the fallback.
    AudioClip At(Component& bank, int index, const AudioClip& fallback);

private:
    // Only compared with the address of the bank at hand and never read through, so a copied list
    // may still hold the address of the original.
    const Component* listed = nullptr;
    // Pointers rather than copies, so a clip assigned to a field later is found too. They hold
    // only as long as the bank stays where it is.
    std::vector<const AudioClip*> clips;
};

class CommonSounds final : public Component {
public:
    // The lookup follows the order in Expose, not the order of this declaration.
    AudioClip AddingPointsToBuildingSound, BlueprintsGatheringSound, BrandDealSound, BuildingLevelUpByPointsSound,
        BuildingReplaceSound, ButtonClickSound, BuyingUpgradeSound, CashDropSound, ClubActivatingSound,
        CommunicatorSound, DoubleUpBonusActivation, DoubleUpWindowEntry, EnterMakeoverSectionSound,
        EnterStaffSectionSound, ErrorSound, FameGatheringSound, GenericMechanicSound, HardCurrencyGatheringSound,
        IncomeAutomatedSound, ItemDropFromChestSound, NewBuildingReceivedSound, NewVipReceivedSound, NothificationSound,
        OpenSectionOfMenuSound, PartyTimePopupSound, PurchaseChestSound, PurchaseForHardCurrencySound,
        ShootingDayReadySound, SpecialOfferAppearSound, VipCardGatheringSound, VipLevelUp, XpGathering,
        ShootingDayOpenPopupSound, EnterBuildNewBuildingPopupSound;

    // Not const, because the first call fills the list.
    AudioClip GetSound(ECommonSounds sound);
    void Expose(Bindings& bindings) override;

private:
    ClipList clips;
};

class BackgroundSounds final : public Component {
public:
    AudioClip MusVelmoraIncBGMElectronic, MusVelmoraIncBGMCasual, AMBAmbientSoundsOnTheMap, SfxSeaWaveSounds;

    // SoundManager also uses this to test whether there is any music to start again.
    AudioClip GetMusic() const { return MusVelmoraIncBGMElectronic; }
    AudioClip GetSound(EBackgroundSounds sound) const;
    void Expose(Bindings& bindings) override;
};

class CollectibleSounds final : public Component {
public:
    AudioClip DroneAppearSound, DroneCameraFlashSound, DroneDisappearSound, DroneIdleSound, DroneTapSound,
        PaparazziCameraFlashSound, PaparazziIdleSound, PaparazziOnScooterAppearSound, PaparazziOnScooterDisappearSound,
        PaparazziOnScooterTapSound, PlaneAppearSound, PlaneDisappearSound, PlaneIdle, PlaneTapSound, PeacockAppearSound,
        PeacockLoopSound, PeacockJumpSound;

    // A value outside the list gives PlaneTapSound.
    AudioClip GetSound(ECollectibleSounds sound);
    void Expose(Bindings& bindings) override;

private:
    ClipList clips;
};

class PartyTimeSounds final : public Component {
public:
    AudioClip MusVelmoraIncPartyTime, AMBAmbientCrowdSound, CardDiscardSound, PhotoFlashSound, VoicesOfApproval,
        VoicesOfDisapproval;

    // A value outside the list gives AMBAmbientCrowdSound. The music and ambiences of a party are
    // read from the fields directly, without this getter.
    AudioClip GetSound(EPartyTimeSounds sound);
    void Expose(Bindings& bindings) override;

private:
    ClipList clips;
};

class FullscreenAnimationSounds final : public Component {
public:
    AudioClip openShopClip, closeShopClip, openCardFromBoxClip, addBlueprintsClip, newBuildingClip, buildingLevelUpClip;

    // Unlike the getters with a substitute clip, this gives an empty one for None or an unknown
    // value, so nothing is played.
    AudioClip Get(EAudioClip clip);
    void Expose(Bindings& bindings) override;

private:
    ClipList clips;
};

} // namespace vantor
