"""The templates of the two bases and the zombie base's look: the allies' vehicle (1001) with its turret driver,
smokes and rage effects; the zombies' base (1002) whose look "BaseZombie/ImgZBase0_1" the battle places under
its "Img" child. Feet at the origin; the vehicle faces right, the base left (it is the zombies')."""

import base_figures
import units
from battle_templates import attack_box, body_box, comp, hp_bar, points, unit_root
from hero_anims import write_json
from scene import obj, sprite

E = "Art/Battle/Effects/"
Z = "Art/Battle/ZBase/"


def world(p):
    x, y = units.to_world(p)
    return round(x, 4), round(y, 4)


def vehicle_anim():
    driver = comp("SpineAnimUnit1001Basic", idle="idle", die="die", hit="hit", run="run", attackRange1="attack1",
                  attackRage="skill1", eventNameAttack="attack", eventNameSkill="skill", skin="skin1",
                  skins=["skin1"], nameSkin="1", objTarget="mainHeight/rotate/Anim/Aim", smoke1="mainHeight/rotate/Anim/Smoke1",
                  smoke2="mainHeight/rotate/Anim/Smoke2", effectSkill="mainHeight/rotate/Anim/Rage1", effectSkill2="mainHeight/rotate/Anim/Rage2")
    smoke = lambda name, at, s: obj(name, (at[0], at[1], -0.1), [  # noqa: E731
        sprite(E + "dust", color={"r": 0.45, "g": 0.4, "b": 0.5, "a": 0.85}),
        comp("SpriteAnimator", controller="@Anim/Battle/Vehicle/smoke")],
        scale=(s, s, 1))
    gx, gy = world((214, -362))
    rage = lambda name, dx: obj(name, (gx + dx, gy, -0.12), [  # noqa: E731
        sprite(E + "flash3"), comp("SpriteAnimator", controller="@Anim/Battle/Vehicle/rage")])
    children = [obj("Aim", (3, 1, 0)), smoke("Smoke1", world((-120, -300)), 1.2), smoke("Smoke2", world((120, -310)), 1.6),
                rage("Rage1", 0.1), rage("Rage2", -0.2)]
    anim = obj("Anim", (0, 0, 0), [comp("SkeletonAnimator", skeleton="@Anim/Battle/Vehicle/vehicle", skin="skin1",
                                        animation="idle"), comp("SkeletonRenderer"), driver], children)
    return obj("mainHeight", (0, 0, 0), [], [obj("rotate", (0, 0, 0), [], [anim])])


def vehicle_template():
    shadow = obj("Shadow", (0, 0, 0.5), [sprite(E + "shadow")], scale=(3.2, 1.8, 1))
    gx, gy = world((214, -362))
    children = [shadow, body_box((2.8, 1.5), 0.8), attack_box(), vehicle_anim(), hp_bar(True, 2.2)] + \
        points((gx, gy), (gx - 0.6, gy))
    # The wagon's rage burst is a skill: it needs the skill controller.
    return unit_root("U1001", 1001, True, children, "mainHeight", "mainHeight/rotate/Anim", skills=True)


def zbase_template():
    look_anim = [comp("SpriteAnimator", controller="@Anim/Battle/ZBase/zbase"),
                 comp("Animation2dUnit", idle="idle", die="die", hit="hit", run="idle", disobey="", appear="",
                      charge="", idle_onMount="idle")]
    shadow = obj("Shadow", (0, 0, 0.5), [sprite(E + "shadow")], scale=(3.0, 1.6, 1))
    # A base does not lift or tilt: its lift and tilt parts hold nothing.
    lift = obj("mainHeight", (0, 0, 0), [], [obj("rotate", (0, 0, 0))])
    children = [shadow, lift, obj("Img", (0, 0, 0), look_anim), body_box((2.2, 1.8), 0.9), attack_box(),
                hp_bar(False, 2.2)] + points((-0.5, 1.0), (0, 1.0))
    root = unit_root("U1002", 1002, False, children, "mainHeight", "Img")
    root["components"].append(comp("EffectHitU1002", actionUnit=".", animator="Img", colorNhay={"r": 1, "g": 0.5,
                                                                                               "b": 0.5, "a": 1}))
    return root


def zbase_look():
    pieces = [obj("Walls", (0, 0, 0), [sprite(Z + "walls")]),
              obj("Board1", (-0.7, 1.9, -0.02), [sprite(Z + "board1")]),
              obj("Board2", (0.6, 0.35, -0.02), [sprite(Z + "board2")]),
              obj("Skulls", (-1.0, 0, -0.03), [sprite(Z + "skulls")]),
              obj("Barrel", (1.05, 0, -0.03), [sprite(Z + "barrel")]),
              obj("Flag", (0, 0, 0.01), [comp("SkeletonAnimator", skeleton="@Anim/Battle/ZBaseFlag/zbaseflag",
                                                skin="skin1", animation="idle"), comp("SkeletonRenderer"),
                                           comp("FlagBaseZombie", skeletonAnimation="Flag")])]
    return obj("ImgZBase0_1", (0, 0, 0), [comp("SpriteBase1002", arrSprite=["Walls", "Board1", "Board2"],
                                                flag="Flag", trSwitchParent=["Board1", "Board2"],
                                                arrChange=["Skulls", "Barrel"])], pieces)


def write_sprites():
    return base_figures.write_sprites()


def write_all():
    base_figures.write_anims()
    write_json("resources/Unit/U1001.template.json", vehicle_template())
    write_json("resources/Unit/U1002.template.json", zbase_template())
    write_json("resources/BaseZombie/ImgZBase0_1.template.json", zbase_look())
