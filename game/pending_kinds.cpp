/*
 * Passes groups of names to one small helper that defines each as an empty kind, without sprite,
 * depth or handlers; the grouping serves the reader and makes no difference to how a kind is
 * defined.
 */
#include "game/pending_kinds.hpp"

namespace game {

void register_pending_kinds(eng::World& w) {
  // Holds the world by reference, which works because the helper is used only within this call.
  // Each name gets its own define, in the order listed.
  auto bare = [&w](std::initializer_list<const char*> names) {
    for (const char* n : names) w.define(eng::Kind(n));
  };
  // Enemy fire.
  bare({"oAiHeavyMG", "oAiTankMg", "oAiTankTwinMg", "oAiTurretBullet1", "oAiTurretBullet2", "oAiTurretBullet3",
        "oBazookaBullet", "oBunkerMG", "oGrenade1", "oGrenadeExplode", "oRifleBullet1"});
  // Emplacements and enemy turrets.
  bare({"oAntiTankGun", "oBunker", "oHeavyBunker", "oMgMount", "oTower", "oTurret_ai"});
  // Infantry remains.
  bare({"oDeadSoldier1", "oBlood"});
  // The crewman's weapons.
  bare({"oPlayerGrenade", "oPlayerGrenadeExplode", "oPlayerRifleBullet"});
  // Tents, buildings, build blocks.
  bare({"oBuilding1", "oBuilding2", "oTent", "oFoundation", "oPlacement", "oBuildBlockHit"});
  // Services, shop, wheel, credits.
  bare({"obj_googleservices", "obj_leaderboard", "obj_supply_store", "oBuySupplies", "oStoreButton", "oVideo",
        "oWheel", "oWheelBack", "oWheelBuySpins", "oWheelIcon", "oWheelPointer", "oWheelSpin", "oSpeedIndicator",
        "oCredits", "oBackArrow1", "oCreativeCommons", "oDiscord", "oRateUsButton", "oTarnwick",
        "obj_Gullmere_banner"});
}

}  // namespace game
