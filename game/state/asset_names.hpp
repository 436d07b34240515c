#pragma once
// Every sprite and sound the game's code names, each a constant of its own name: a misspelt
// name does not build, and start-up checks each against the sprite list and the sound bank
// (register_game), so that one missing from the assets stops the game at once with its name,
// not when the code that uses it first runs. A new sprite or sound the code names goes
// into its list here.
#include <string_view>

namespace game {

// clang-format off
#define SF_SPRITE_NAMES(X) \
  X(sAftermath) X(sAiHeavyMG) X(sAiTankMg) X(sAiTankTwinMg) X(sAiTurretBullet1) \
  X(sAiTurretBullet2) X(sAiTurretBullet3) X(sAnitTankGun) X(sBackArrow1) X(sBazooka) \
  X(sBazookaBullet) X(sBeginButton) X(sBinoculars) X(sBlood) X(sBuildBlock) X(sBuildTankButton) \
  X(sBuilding1) X(sBuilding2) X(sBunker2) X(sBunkerMG) X(sBuySupplies) X(sBuyTankButton) \
  X(sCreativeCommons) X(sCredits) X(sDirtRoad) X(sDiscord) X(sDoomsday) X(sDownArrow) \
  X(sEngageButton) X(sFatBoy) X(sFoundation) X(sFragments) X(sGarageBack) \
  X(sGrenade) X(sGrenadeExplode) X(sGrimReaper) X(sGui_Icons) X(sGullmereBanner) X(sHavoc) \
  X(sHeavyBunker) X(sHedgehog) X(sHellRaiser) X(sHvyMG) X(sLeaderboard) X(sMenuButton) \
  X(sMgMount) X(sMissile) X(sMissileExplosion) X(sObserve1) X(sObserve2) X(sOptionsButton) \
  X(sPauseKey) X(sPickUps) X(sPlayerGrenadeExplode) X(sPlayerRifleBullet) \
  X(sRateUsButton) X(sRifle1) X(sRifleBullet1) X(sRightArrow) X(sRocks) X(sSandbagMount) \
  X(sScorpion) X(sShrubs) X(sSoldier1) X(sSoldierStand) X(sSoldierWalk) X(sSpeedIndicator) \
  X(sStar) X(sStoreBack) X(sStoreButton) X(sStructureHit) X(sStructureHole) X(sSupplyTruck) \
  X(sTank1) X(sTank1TwinMg) X(sTank1mg) X(sTank2) X(sTank3) X(sTankGarageButton) \
  X(sTankHeavyMg) X(sTankPage2) X(sTankX) X(sTarnwick) X(sTent) X(sTheBeast) X(sTheButcher) \
  X(sThundrake) X(sTitle) X(sTouchKeys) X(sTower) X(sTracks) X(sTracksTruck) X(sTracks_fatboy) \
  X(sTracks_hellraiser) X(sTracks_tankx) X(sTracks_thebeast) X(sTracks_widowmaker) X(sTree) \
  X(sTurret1) X(sTurret2) X(sTurret3) X(sTurretAftermath) X(sTurretBullet1) X(sTurretBullet2) \
  X(sTurretBullet3) X(sTurretDoomsday) X(sTurretFatBoy) X(sTurretGrimReaper) X(sTurretHavoc) \
  X(sTurretHellRaiser) X(sTurretHowitzer) X(sTurretHowitzerHeavy) X(sTurretScorpion) \
  X(sTurretTankX) X(sTurretTheBeast) X(sTurretTheButcher) X(sTurretThundrake) \
  X(sTurretWidowmaker) X(sType48x48) X(sVideo) X(sWarFunds) X(sWheel) X(sWheelBack) \
  X(sWheelBase) X(sWheelBuySpins) X(sWheelIcon) X(sWheelPointer) X(sWheelSm) X(sWheelSpin) \
  X(sWidowmaker)

#define SF_SOUND_NAMES(X) \
  X(sndBazooka) X(sndBunkerExplosion) X(sndBunkerMG) X(sndButtonPress) X(sndHatch) \
  X(sndHitExplosion) X(sndMG) X(sndMissile) X(sndPickups) X(sndPurchase) X(sndRifle) \
  X(sndStarPickup) X(sndTankShot) X(sndTitleMusic) X(sndTrackedVehicle) X(sndTreeCrack) \
  X(sndWheeledVehicle) X(sndWinLevel) X(sndWinSpin) X(snd_dong) X(snd_heavymg) X(snd_wheelspin)
// clang-format on

#define SF_NAME_CONSTANT(n) inline constexpr const char* n = #n;
SF_SPRITE_NAMES(SF_NAME_CONSTANT)
SF_SOUND_NAMES(SF_NAME_CONSTANT)
#undef SF_NAME_CONSTANT

#define SF_NAME_ENTRY(n) #n,
inline constexpr std::string_view kSpriteNames[] = {SF_SPRITE_NAMES(SF_NAME_ENTRY)};
inline constexpr std::string_view kSoundNames[] = {SF_SOUND_NAMES(SF_NAME_ENTRY)};
#undef SF_NAME_ENTRY

}  // namespace game
