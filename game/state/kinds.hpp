#pragma once
// Every entity kind of the game, named by a constant the compiler checks: a misspelt kind does
// not build. The world reserves the kinds' ids in this order before any is defined (see
// reserve_game_kinds), so a constant is its kind's id and no kind is looked up by name while the
// game runs. The list follows the order in which the subsystems define their kinds.
#include <array>
#include <string_view>

#include "engine/world.hpp"

// clang-format off
#define STEELFRONT_KINDS(X)                                                                       \
  /* services */                                                                                  \
  X(obj_googleservices) X(oVideo) X(oBoard) X(oRewardReel)                                        \
  /* world: families of fire, structure groups, buildings, terrain, debris */                     \
  X(oPlayerShots) X(oEnemyShots) X(oStatics) X(oWeaponStatics) X(oPlacement) X(oBuilding1)        \
  X(oBuilding2) X(oTent) X(oFoundation) X(oBuildBlock) X(oBuildBlockHit) X(oDirtRoad) X(oTree)    \
  X(oTreeBorders) X(oTreeDown) X(oHedgehog) X(oHedgehogDown) X(oRocks) X(oShrubs)                 \
  X(oStructureHit) X(oFragments) X(oStructureHole)                                                \
  /* enemy forces and their fire */                                                               \
  X(oEnemies) X(oSoldier1) X(oDeadSoldier1) X(oBlood) X(oAiTurretBullet1) X(oAiTurretBullet2)     \
  X(oAiTurretBullet3) X(oAiHeavyMG) X(oAiTankTwinMg) X(oAiTankMg) X(oRifleBullet1)                \
  X(oBazookaBullet) X(oBunkerMG) X(oGrenade1) X(oGrenadeExplode) X(oTurret_ai) X(oBunker)         \
  X(oHeavyBunker) X(oMgMount) X(oAntiTankGun) X(oTower) X(oTank_ai)                               \
  /* player forces */                                                                             \
  X(oTank1) X(oTracks) X(oTurret1) X(oTurretBullet1) X(oTurretBullet2) X(oTurretHowitzer)         \
  X(oTankHeavyMg) X(oTank1TwinMg) X(oTank1mg) X(oTurretBullet3) X(oMissile)                       \
  X(oMissileExplosion) X(oPlayerSoldier) X(oPlayerRifleBullet) X(oPlayerGrenade)                  \
  X(oPlayerGrenadeExplode)                                                                        \
  /* battle */                                                                                    \
  X(oController) X(oNewLevel) X(oEngageButton) X(oNextLevel) X(oGameOver) X(oOutOfFuel)           \
  X(oOutOfAmmo) X(oPause) X(oSpawnSupplyTruck) X(oSupplyTruck) X(oTracksTruck) X(oPickUps)        \
  X(oStar) X(oSpawnFunds) X(oWarFunds) X(oHint)                                                   \
  /* war market */                                                                                \
  X(oBuyGui) X(oBuyBox) X(oRightArrow) X(o128x64) X(oDownArrow) X(oNotEnoughFunds)                \
  X(oMarketGui) X(oBuildTankMessage) X(oBuildTankButton) X(oBeginButton) X(oNoArmor)              \
  X(oTankBuild) X(oBuyTankButton) X(oStoreBack) X(oGarageGui) X(oGarageBox) X(o128x64_garage)     \
  X(oTankGarageButton) X(oGarageBack) X(oStoreButton) X(obj_supply_store) X(oBuySupplies)         \
  /* prize wheel */                                                                               \
  X(oWheelIcon) X(oWheel) X(oWheelPointer) X(oWheelSpin) X(oWheelBuySpins) X(oWheelBack)          \
  X(oSpeedIndicator)                                                                              \
  /* title, menus, credits, options */                                                            \
  X(oTitle) X(oMenuButton) X(obj_leaderboard) X(oCredits) X(oBackArrow1) X(oCreativeCommons)      \
  X(oTarnwick) X(oDiscord) X(oRateUsButton) X(obj_Gullmere_banner) X(oOptions)                    \
  X(oOptionsButton)
// clang-format on

namespace game {

// A kind of the game; it converts to the engine's id of that kind.
enum GameKind : eng::KindId {
#define STEELFRONT_KIND_ID(name) name,
  STEELFRONT_KINDS(STEELFRONT_KIND_ID)
#undef STEELFRONT_KIND_ID
      kGameKindCount
};

inline constexpr std::array<std::string_view, kGameKindCount> kGameKindNames{
#define STEELFRONT_KIND_NAME(name) #name,
    STEELFRONT_KINDS(STEELFRONT_KIND_NAME)
#undef STEELFRONT_KIND_NAME
};

// Before the subsystems define their kinds.
inline void reserve_game_kinds(eng::World& w) { w.reserve_kinds(kGameKindNames); }

}  // namespace game
