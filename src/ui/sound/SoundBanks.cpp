/*
 * Finds the clip that belongs to an enum value. Expose lists the clip fields of a bank, and
 * ClipList keeps pointers to them in that order, so the number of an enum value serves as the
 * index. The order in Expose must therefore follow the enum wherever ClipList is used.
 * BackgroundSounds compares values instead, and FullscreenAnimationSounds shifts the index by one.
 */
#include "ui/sound/SoundBanks.h"

#include "engine/scene/Bindings.h"

namespace vantor {
// A copied bank lists its own.
AudioClip ClipList::At(Component& bank, int index, const AudioClip& fallback)
{
    // The pointers lead to fields inside the bank. A copied bank also copies this list, which
    // still points into the original, and the differing address makes it list its own fields.
    if (listed != &bank) {
        clips.clear();
        for (const Field& field : Bindings(bank).fields)
            clips.push_back(field.As<AudioClip>());
        listed = &bank;
    }
    // The fallback covers only an index outside the list. A listed clip that is empty is returned
    // empty.
    return index >= 0 && index < std::ssize(clips) ? *clips[index] : fallback;
}

VANTOR_COMPONENT(CommonSounds);
VANTOR_COMPONENT(BackgroundSounds);
VANTOR_COMPONENT(CollectibleSounds);
VANTOR_COMPONENT(PartyTimeSounds);
VANTOR_COMPONENT(FullscreenAnimationSounds);

void CommonSounds::Expose(Bindings& bindings)
{
    // The place in this list decides which clip an enum value gets: ButtonClickSound has index 5
    // in both. Inserting a field here alone would shift the sounds after it.
    EXPOSE_FIELDS(AddingPointsToBuildingSound, BlueprintsGatheringSound, BrandDealSound, BuildingLevelUpByPointsSound,
                  BuildingReplaceSound, ButtonClickSound, BuyingUpgradeSound, CashDropSound, ClubActivatingSound,
                  CommunicatorSound, DoubleUpBonusActivation, DoubleUpWindowEntry, EnterMakeoverSectionSound,
                  EnterStaffSectionSound, ErrorSound, FameGatheringSound, GenericMechanicSound,
                  HardCurrencyGatheringSound, IncomeAutomatedSound, ItemDropFromChestSound, NewBuildingReceivedSound,
                  NewVipReceivedSound, NothificationSound, OpenSectionOfMenuSound, PartyTimePopupSound,
                  PurchaseChestSound, PurchaseForHardCurrencySound, ShootingDayReadySound, SpecialOfferAppearSound,
                  VipCardGatheringSound, VipLevelUp, XpGathering, ShootingDayOpenPopupSound,
                  EnterBuildNewBuildingPopupSound);
}

void BackgroundSounds::Expose(Bindings& bindings)
{
    // The casual music in second place has no enum value, so these positions do not match
    // EBackgroundSounds.
    EXPOSE_FIELDS(MusVelmoraIncBGMElectronic, MusVelmoraIncBGMCasual, AMBAmbientSoundsOnTheMap, SfxSeaWaveSounds);
}

void CollectibleSounds::Expose(Bindings& bindings)
{
    // The order is that of ECollectibleSounds.
    EXPOSE_FIELDS(DroneAppearSound, DroneCameraFlashSound, DroneDisappearSound, DroneIdleSound, DroneTapSound,
                  PaparazziCameraFlashSound, PaparazziIdleSound, PaparazziOnScooterAppearSound,
                  PaparazziOnScooterDisappearSound, PaparazziOnScooterTapSound, PlaneAppearSound, PlaneDisappearSound,
                  PlaneIdle, PlaneTapSound, PeacockAppearSound, PeacockLoopSound, PeacockJumpSound);
}

void PartyTimeSounds::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(MusVelmoraIncPartyTime, AMBAmbientCrowdSound, CardDiscardSound, PhotoFlashSound, VoicesOfApproval,
                  VoicesOfDisapproval);
}

void FullscreenAnimationSounds::Expose(Bindings& bindings)
{
    // The order is that of EAudioClip without its leading None.
    EXPOSE_FIELDS(openShopClip, closeShopClip, openCardFromBoxClip, addBlueprintsClip, newBuildingClip,
                  buildingLevelUpClip);
}

AudioClip CommonSounds::GetSound(ECommonSounds sound)
{
    // Any value beyond the listed clips gives XpGathering.
    return clips.At(*this, static_cast<int>(sound), XpGathering);
}

AudioClip BackgroundSounds::GetSound(EBackgroundSounds sound) const
{
    // The value for the music, and any unknown one, ends at GetMusic.
    return sound == EBackgroundSounds::SfxSeaWaveSounds           ? SfxSeaWaveSounds
           : sound == EBackgroundSounds::AMBAmbientSoundsOnTheMap ? AMBAmbientSoundsOnTheMap
                                                                  : GetMusic();
}

AudioClip CollectibleSounds::GetSound(ECollectibleSounds sound)
{
    return clips.At(*this, static_cast<int>(sound), PlaneTapSound);
}

AudioClip PartyTimeSounds::GetSound(EPartyTimeSounds sound)
{
    return clips.At(*this, static_cast<int>(sound), AMBAmbientCrowdSound);
}

AudioClip FullscreenAnimationSounds::Get(EAudioClip clip)
{
    // None is 0 and becomes -1, which is outside the list and gives an empty clip. BoxSceneOpen is
    // 1 and becomes 0, the place of openShopClip.
    return clips.At(*this, static_cast<int>(clip) - 1, {});
}

} // namespace vantor
