// The battle's fixed numbers (physics layers, game modes, battle states, draw depths, special unit ids, spawn
// tables) and the process-wide settings that the home screens, the battle scene and the editor share: the
// selected world and the two trial switches. Beside them the battle's small helpers: stage and path-grid
// loaders, direction and angle helpers. Owned by the battle configuration; the settings are written on the main
// thread only, and worker jobs read only the compile-time constants.
//
// Trial switches (the editor sets them before it loads the battle scene; nothing resets them):
//   gpTestWorld gpTestStage
//   false       false        normal play: the world run of worldIdSelect from the resources
//   false       true         stage trial: stage stageTryTest and its path grid from the desktop
//   true        true         world trial: world worldTryTest, its stages and grids from the desktop
//   true        false        the stage resource "Datas/Map/stage101"
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/config/info/info_stage.h"
#include "game/config/info/pathfinding_in_bg_data.h"

namespace harrow {
class UiMaterial;

class Config {
public:
    Config() = delete;

    // Physics layer numbers, not masks: a mask sets bit (1 << layer).
    static constexpr int LAYER_MASK_ZOMBIE = 9;
    static constexpr int LAYER_MASK_ENEMY = 10;
    static constexpr int LAYER_MASK_ALLY = 11;
    static constexpr int LAYER_MASK_BARRIER_ALLY = 12;
    static constexpr int LAYER_MASK_BARRIER_ZOMBIE = 13;
    static constexpr int LAYER_MASK_ATTACK_ENEMY = 14;
    static constexpr int LAYER_MASK_ATTACK_ALLY = 15;
    static constexpr int LAYER_MASK_ATTACK_ZOMBIE = 16;
    static constexpr int LAYER_MASK_SURFACE_AREA = 17;
    static constexpr int LAYER_MASK_BLOCK_LAND = 18;
    static constexpr int LAYER_MASK_BARRIER_ENEMY = 19;
    static constexpr int LAYER_MASK_WILD = 20;
    static constexpr int LAYER_MASK_SOUL = 21;
    static constexpr int LAYER_MASK_SOUL_ATTACK = 22;

    static constexpr int TYPE_CONDITION_CHECK_GET_PLAN = 1;
    static constexpr int TYPE_CONDITION_CHECK_GET_NEXT_ACTION = 2;
    static constexpr int TYPE_CONDITION_CHECK_END_ACTION = 3;
    static constexpr int TYPE_CONDITION_CHECK_END_PLAN = 4;
    static constexpr int TYPE_CONDITION_CHECK_FAST = 5;

    // Game modes of a stage's typeModeGame; 2 is not used.
    static constexpr int TYPE_MODE_DESTROY_BARRIER = 0;
    static constexpr int TYPE_MODE_BOSS = 1;
    static constexpr int TYPE_MODE_DESTROY_BARRIER_BONUS = 3;
    static constexpr int TYPE_MODE_SOLO_CLEAR_MAP = 4;
    static constexpr int TYPE_MODE_REST = 5;
    static constexpr int TYPE_MODE_SOLO_CLEAR_MAP_BOSS = 6;
    static constexpr int TYPE_MODE_DESTROY_BARRIER_PVP = 7;

    static constexpr int SLOT_ALLY_MODE_BOSS = 13;

    static constexpr int DIRECTION_ALL = 0;
    static constexpr int DIRECTION_LEFT = 1;
    static constexpr int DIRECTION_RIGHT = 2;

    static constexpr int STAGE_GAMEPLAY_PLAYING = 1;
    static constexpr int STAGE_GAMEPLAY_PAUSE = 2;
    static constexpr int STAGE_GAMEPLAY_FINISH = 3;
    static constexpr int STAGE_GAMEPLAY_CEASEFIRE = 4;

    static constexpr float maxFindTarget = 999.0f;
    static constexpr float kcRangeAttack = 0.0f;
    static constexpr float kcAccuracyMax = 1.0f;
    static constexpr float maxSpeedAtk = 0.05f;
    static constexpr float deltaZColl = 0.01f;
    static constexpr float zUpLayout = 0.05f;
    // The x of spawn positions 0 to 4.
    static constexpr float xSpawm = 9.18f;

    // Draw depths; larger is farther from the camera (stage backgrounds sit at 950).
    static constexpr float zUnit = 500.0f;
    static constexpr float tamZ = 500.0f;
    static constexpr float tamZBullet = 501.0f;
    static constexpr float zExplosionGround = 600.0f;
    static constexpr float zOnShadowGround = 650.0f;
    static constexpr float zShadow = 700.0f;
    static constexpr float zBlood = 750.0f;
    static constexpr float zAreaOther = 800.0f;
    static constexpr float zUnderArea = 850.0f;
    static constexpr float zGround = 875.0f;

    // The player's unit.
    static constexpr int ID_CB_UNIT_CILVILIAN = 3001;
    static constexpr int ID_CB_UNIT_WILD_BULL = 2001;
    // The allies' base vehicle and the zombies' base.
    static constexpr int ID_CB_BASE_ALLY = 1001;
    static constexpr int ID_CB_BASE_ZOMBIE = 1002;
    static constexpr int ID_CB_SKILL_BOOM = 10001;
    static constexpr int ID_CB_SKILL_MEDKIT = 10007;
    static constexpr int ID_CB_SKILL_BOOM_WATER = 10008;
    static constexpr int ID_CB_UNIT_DEVIL_KNIGHT = 23;
    static constexpr int ID_UNIT_SOUL_SKILL = 9000;

    static constexpr int PW_SPEED = 1;
    static constexpr int PW_POWER = 2;
    static constexpr int PW_QUICKEN = 3;
    static constexpr int PW_REGEN = 4;
    static constexpr int PW_PROTECT = 5;
    static constexpr int PW_FIRE_SPIRIT = 6;
    static constexpr int PW_CLEANSE = 7;
    static constexpr int PW_MAGNETIC = 8;
    static constexpr int PW_SUPPLY = 9;

    // ---- process-wide settings, never saved ----

    // While true, an ally's death does not start the end-of-stage check of the boss and PvP modes.
    static inline bool isAllySpawning = false;
    static inline bool isPlayFirstBattle = false;
    static inline bool gpTestWorld = false;
    static inline int worldTryTest = 1;
    static inline bool gpTestStage = false;
    static inline int stageTryTest = 101;
    // Normal play and a world trial play a world run; a stage trial and the stage resource play one stage alone.
    static bool PlaysRun() { return gpTestWorld == gpTestStage; }
    // The world the player chose at home; the one value the home side hands to the battle.
    static inline int worldIdSelect = 1;
    static inline int MIN_LEVEL_INTERSTITIAL = 5;
    // Seconds.
    static inline double TIME_INTERSTITIAL_OPENING = 180.0;
    static inline double TIME_INTERSTITIAL_AFTER_RV = 180.0;
    static inline double TIME_INTERSTITIAL_AFTER_INTERSTITIAL = 120.0;
    static inline int typeMenuInGameMode = 0;
    static inline uint8_t isJustWin = 0;
    // TYPE_MODE_ of the running stage, copied from the stage file at set-up.
    static inline int typeModeInGame = 0;
    static inline uint8_t isHardMode = 0;
    // Full width and height of the battle camera's view.
    static inline Vector2 cameraView{};
    // STAGE_GAMEPLAY_.
    static inline int stageGamePlay = 1;
    // 0 shows the armour-hit effect instead of blood.
    static inline uint8_t isOnBlood = 1;
    // Extra margin around a burning area in the fire checks.
    static inline float kcAllyWaitFire = 0.3f;
    // Seconds; threshold of the water surface's thunder reaction.
    static inline float timeMaxFrame = 0.1f;
    static inline int indexMaxIdStage = 117;
    static inline float scaleUnit = 1.0f;
    // Seconds before an event wave at which its warning shows.
    static inline int timeShowWarning = 20;
    static inline int idStageSelect = 116;
    static inline uint8_t isLoadHttp = 0;
    // x of the drag marker (placed at y -60) when a drag starts.
    static inline float xStartTargetPos = 0.0f;
    // Ally positions of the boss mode; position p uses entry p - 1. Entries 12 to 15 repeat 8 to 11.
    static inline std::array<Vector2, 16> posAllySpawnBossMod{{{-4.49f, -1.52f},
                                                               {-4.49f, -2.03f},
                                                               {-4.49f, -2.57f},
                                                               {-4.49f, -3.08f},
                                                               {-5.45f, -1.52f},
                                                               {-5.45f, -2.03f},
                                                               {-5.45f, -2.57f},
                                                               {-5.45f, -3.08f},
                                                               {-6.35f, -1.52f},
                                                               {-6.35f, -2.03f},
                                                               {-6.35f, -2.57f},
                                                               {-6.35f, -3.08f},
                                                               {-6.35f, -1.52f},
                                                               {-6.35f, -2.03f},
                                                               {-6.35f, -2.57f},
                                                               {-6.35f, -3.08f}}};
    // Spawn positions 10 to 17, used as they are.
    static inline std::array<Vector2, 8> posSpawn{{{1.89f, -2.03f},
                                                   {4.48f, -2.03f},
                                                   {-0.52f, -2.03f},
                                                   {-3.47f, -2.03f},
                                                   {0.2f, -2.75f},
                                                   {2.66f, -2.75f},
                                                   {4.54f, -2.6f},
                                                   {-8.27f, -2.6f}}};
    // y of spawn positions 0 to 4 (x is xSpawm), each with a random offset in [-0.2, 0.2].
    static inline std::array<float, 5> ySpawm{-3.07f, -2.64f, -2.23f, -1.84f, -1.45f};
    // x bands of spawn positions 5 to 9: 5 between entries 0 and 1, 6: 1 and 2, 7: 2 and 3, 8: 4 and 0,
    // 9: 5 and 4; y is drawn in [-60, 60].
    static inline std::array<float, 6> xPosRandom{0.91f, 3.64f, 6.37f, 8.98f, -1.89f, -4.87f};
    // A unit walking in has joined once its x lies in [-60, 9.01].
    static inline float xRightJoinBattle = 9.01f;
    // x bounds of target finding and of random food drops.
    static inline float xMinFindTarget = -7.88f;
    static inline float xMaxFindTarget = 7.36f;
    // Health ratio at or below which a resisting unit shows hit effects.
    static inline float tileMatKhang = 0.33f;
    static inline int maxRage = 100;
    // Energy stops regenerating here.
    static inline int maxEnergy = 100;
    // Allies become afraid when more zombies than this are alive.
    static inline int indexBeFear = 15;
    static inline float hesoDamFear = 0.5f;
    static inline Vector2 bg_1_spawn_1{-2.8f, -0.85f};
    static inline Vector2 bg_1_spawn_2{14.19f, 0.16f};
    static inline Vector2 bg_1_spawn_3{23.42f, -3.52f};
    // x distance ahead of a unit, in its facing, where a touch skill drops its bomb.
    static inline float rangeDropBoom = 6.5f;

    // ---- helpers ----

    // The desktop copy in a stage trial, else the stage resource; null, logged, when it cannot be read.
    static std::shared_ptr<InfoStage> LoadInfoStage(int idStage);
    // The desktop copy "\bracken_wise\DataStage\stage<id>.json"; null for an id of 0 or less or no such file.
    static std::shared_ptr<InfoStage> LoadStageLocal(int idStage);
    // The desktop path grid "\bracken_wise\Pathfinding_<id>.json", written first as a default grid when it is
    // missing; null for an id of 0 or less, or when the file cannot be written or read.
    static std::shared_ptr<PathfindingInBgData> LoadPathFinding(int idBg);
    // Analytics forwarders. needLogin is not passed on (false always is), and each answers false whatever the
    // service did with the event; a caller that needs the outcome asks the service itself.
    static bool LogEventFBRewardVideo(const std::string& pEventName, bool needLogin);
    static bool LogEvent(const std::string& pEventName, bool needLogin);
    static bool LogEvent(const std::string& pEventName, const std::string& pParamName, const std::string& value,
                         bool needLogin);
    static bool LogEvent(const std::string& pEventName, const std::string& pParamName, int64_t value, bool needLogin);
    static bool LogEvent(const std::string& pEventName, const std::string& pParamName, int value, bool needLogin);
    static bool LogEvent(const std::string& pEventName, const std::string& pParamName, float value, bool needLogin);
    static bool LogEvent(const std::string& pEventName, const std::vector<std::string>& pParamNames,
                         const std::vector<int>& pParamValues, bool needLogin);
    static bool LogEvent(const std::string& pEventName, const std::vector<std::string>& pParamNames,
                         const std::vector<std::string>& pParamValues, bool needLogin);
    // The grey material "Greyscale" of disabled art.
    static UiMaterial* GetGreyMat();

    // From start to end in the x-y plane, scaled to |x| + |y| = 1 (not to unit length); facing when equal.
    static Vector2 GetDirection(Vector3 posStart, Vector3 posEnd, bool isRight);
    // A taxicab-unit direction tilted by bonusX (the spread of a shot).
    static Vector2 GetDirectionByDirection(Vector2 direction, float bonusX, bool isRight);
    // Degrees in [0, 360); 0 for a vector too short to normalise.
    static float GetAngleFromVectorFloat(Vector3 dir);
    // As ConfigMethod::GetListRd.
    static std::optional<std::vector<int>> GetListRd(int length, int indexGet);
};

}  // namespace harrow
