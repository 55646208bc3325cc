// Tag and layer names of the battle's physical objects, as the scene files spell them. Owned by the battle
// configuration.
#pragma once

namespace harrow {

class ConfigString {
public:
    ConfigString() = delete;

    static constexpr const char* tagZombie = "Zombie";
    static constexpr const char* tagAlly = "Ally";
    static constexpr const char* tagEnemy = "Enemy";
    static constexpr const char* tagBarrierAlly = "BarrierAlly";
    static constexpr const char* tagBarrierZombie = "BarrierZombie";
    static constexpr const char* tagBarrierEnemy = "BarrierEnemy";
    static constexpr const char* tagAttackZombie = "AttackZombie";
    static constexpr const char* tagAttackAlly = "AttackAlly";
    static constexpr const char* tagAttackEnemy = "AttackEnemy";
    // Lower case in the scene data.
    static constexpr const char* tagWild = "wild";
    static constexpr const char* tagSoul = "soul";
    static constexpr const char* layerAttackZombie = "AttackZombie";
    static constexpr const char* layerAttackAlly = "AttackAlly";
    static constexpr const char* layerAttackEnemy = "AttackEnemy";
    static constexpr const char* tagSurfaceArea = "SurfaceArea";
    static constexpr const char* tagBlockLand = "BlockLand";
};

}  // namespace harrow
